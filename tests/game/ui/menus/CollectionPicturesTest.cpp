#include <map>

#include <nlohmann/json.hpp>

#include "engine/core/EnumNames.h"
#include "engine/render/gl/Bitmap.h"
#include "game/data/definitions/Catalogue.h"
#include "support/WorldTest.h"

namespace vantorel {
namespace {

using Kind = Enums::Customization;

/// A picture shrunk to a small square, so that pictures of any size compare.
using Thumbnail = std::vector<float>;

constexpr int THUMBNAIL_SIDE = 32;

/// On a scale of 0 to 255 a channel, averaged over the square: a copy scores 0, and two balls of one palette with
/// different prints a little over 5, for the frame that all balls share.
constexpr float LEAST_DIFFERENCE = 3;

/// A picture with fewer tones than these, or that covers less of its square, stands in for one.
constexpr int FEWEST_TONES = 4;
constexpr float LEAST_COVER = 0.15f;

/// The cards of every club and cosmetic, as baked: each has its own picture, and none looks like another of its kind.
class CollectionPicturesTest : public WorldTest {
protected:
    CollectionPicturesTest() {
        catalogue.Load();
        for (const nlohmann::json& page : content.ReadJson("atlas/index.json")) {
            for (const nlohmann::json& sprite : page["sprites"]) {
                places[sprite["name"].get<std::string>()] = {page["picture"].get<std::string>(), sprite["rect"]};
            }
        }
    }

    struct Place {
        std::string page;
        nlohmann::json rect;
    };

    const Bitmap& PageOf(const std::string& address) {
        auto page = pages.find(address);
        if (page == pages.end()) {
            page = pages.emplace(address, Bitmap::Load(address)).first;
        }
        return page->second;
    }

    /// Null when there is no such sprite.
    std::optional<Thumbnail> ThumbnailOf(const std::string& name, int& tones, float& cover) {
        const auto place = places.find(name);
        if (place == places.end()) {
            return std::nullopt;
        }
        const Bitmap& page = PageOf(place->second.page);
        const auto& rect = place->second.rect;
        const int left = rect[0];
        const int top = rect[1];
        const int width = rect[2];
        const int height = rect[3];
        Thumbnail thumbnail(THUMBNAIL_SIDE * THUMBNAIL_SIDE * 4, 0.0f);
        std::vector<int> counts(THUMBNAIL_SIDE * THUMBNAIL_SIDE, 0);
        std::set<int> seen;
        int covered = 0;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const Pixel& pixel = page.At(left + x, top + y);
                const int cell = y * THUMBNAIL_SIDE / height * THUMBNAIL_SIDE + x * THUMBNAIL_SIDE / width;
                for (const auto [channel, value] : {std::pair(0, pixel.r), {1, pixel.g}, {2, pixel.b}, {3, pixel.a}}) {
                    thumbnail[static_cast<std::size_t>(cell) * 4 + static_cast<std::size_t>(channel)] += value;
                }
                ++counts[static_cast<std::size_t>(cell)];
                if (pixel.a > Pixel::FULL / 2) {
                    ++covered;
                    seen.insert(pixel.r / 32 * 64 + pixel.g / 32 * 8 + pixel.b / 32);
                }
            }
        }
        for (std::size_t cell = 0; cell < counts.size(); ++cell) {
            for (std::size_t channel = 0; channel < 4; ++channel) {
                thumbnail[cell * 4 + channel] /= static_cast<float>(std::max(counts[cell], 1));
            }
        }
        tones = static_cast<int>(seen.size());
        cover = static_cast<float>(covered) / static_cast<float>(std::max(width * height, 1));
        return thumbnail;
    }

    static float Difference(const Thumbnail& one, const Thumbnail& other) {
        float sum = 0;
        for (std::size_t value = 0; value < one.size(); ++value) {
            sum += std::abs(one[value] - other[value]);
        }
        return sum / static_cast<float>(one.size());
    }

    /// Adds one picture to its kind's sheet, failing when it is missing, a stand-in or like another on the sheet.
    void AddToSheet(std::vector<std::pair<std::string, Thumbnail>>& sheet, const std::string& name,
                    const std::string& sprite) {
        int tones = 0;
        float cover = 0;
        const std::optional<Thumbnail> thumbnail = ThumbnailOf(sprite, tones, cover);
        if (!thumbnail) {
            ADD_FAILURE() << name << " has no picture";
            return;
        }
        EXPECT_GE(tones, FEWEST_TONES) << name;
        EXPECT_GE(cover, LEAST_COVER) << name;
        for (const auto& [other, picture] : sheet) {
            EXPECT_GT(Difference(*thumbnail, picture), LEAST_DIFFERENCE) << name << " looks like " << other;
        }
        sheet.emplace_back(name, *thumbnail);
    }

    Catalogue catalogue;
    std::map<std::string, Place, std::less<>> places;
    std::map<std::string, Bitmap, std::less<>> pages;
};

TEST_F(CollectionPicturesTest, EveryItemHasAPictureOfItsOwnThatIsNoStandIn) {
    for (const Kind kind : {Kind::Club, Kind::Ball, Kind::Trail, Kind::HoleEffect, Kind::Hat}) {
        std::vector<std::pair<std::string, Thumbnail>> sheet;
        for (const Customization* item : catalogue.customizations[static_cast<std::size_t>(kind)]) {
            AddToSheet(sheet, item->name, item->icon);
        }
        EXPECT_FALSE(sheet.empty()) << EnumName(kind);
    }
}

TEST_F(CollectionPicturesTest, EveryAvatarAndEmoteHasAPictureOfItsOwnThatIsNoStandIn) {
    std::vector<std::pair<std::string, Thumbnail>> avatars;
    for (const Avatar* avatar : catalogue.avatars) {
        AddToSheet(avatars, avatar->name, avatar->sprite);
    }
    EXPECT_FALSE(avatars.empty());
    std::vector<std::pair<std::string, Thumbnail>> emotes;
    for (const Emote* emote : catalogue.emotes) {
        AddToSheet(emotes, emote->name, emote->name);
    }
    EXPECT_FALSE(emotes.empty());
}

}  // namespace
}  // namespace vantorel
