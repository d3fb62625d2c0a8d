/*
 * Turns the JSON tables of a content folder into entries of the catalogue. Read takes the files in
 * a fixed order, and ReadTable hands each row to the method for its kind. The methods for the
 * collection make an entry through Add or AddEquipment, fill it and put it in the catalogue's
 * lists; a loading hint is stored by value instead. The palette is read first and serves every
 * later ReadLook. A mistake ends the whole read with an exception.
 */
#include "game/data/definitions/CatalogueReader.h"

#include <limits>

#include <nlohmann/json.hpp>

#include "engine/core/Strings.h"
#include "engine/scene/Content.h"
#include "engine/scene/Localization.h"

namespace vantorel {
namespace {

constexpr float USUAL_PREVIEW_FRAME_TIME = 0.5f;

// An empty string passes. With an elementCount of 5 the last letter taken is 'E'; the messages
// that name A to E are written by hand and do not follow the count.
bool AreElements(std::string_view letters) {
    return std::ranges::all_of(letters,
                               [](char letter) { return letter >= 'A' && letter < 'A' + Enums::elementCount; });
}

}  // namespace

void CatalogueReader::Read() {
    // ReadLook finds its colours here, so this comes before any table with looks.
    ReadPalette();
    // Each table comes after those whose entries it names.
    ReadTable("clubs", &CatalogueReader::ReadClub);
    ReadTable("balls", &CatalogueReader::ReadBall);
    ReadTable("trails", &CatalogueReader::ReadTrail);
    ReadTable("hole_effects", &CatalogueReader::ReadHoleEffect);
    ReadTable("hats", &CatalogueReader::ReadHat);
    ReadTable("emotes", &CatalogueReader::ReadEmote);
    ReadTable("avatars", &CatalogueReader::ReadAvatar);
    ReadTable("levels", &CatalogueReader::ReadLevel);
    ReadTable("loading_hints", &CatalogueReader::ReadLoadingHint);
    // From here on rewards are checked against the entries already read, so a hat or level that
    // they grant must exist by now.
    ReadTable("trophy_road", &CatalogueReader::ReadRank);
    ReadTable("gems_ladder", &CatalogueReader::ReadGemsStep);
    ReadTable("golden_treasure", &CatalogueReader::ReadTreasure);
    ReadTable("seasons", &CatalogueReader::ReadSeason);
}

void CatalogueReader::ReadPalette() {
    const std::string address = AddressOf("palette");
    const nlohmann::json colors = Content::I->ReadJson(address);
    for (const auto& [name, value] : colors.items()) {
        // A value that is not a string becomes nullopt too, so both mistakes get the same message
        // with the colour's name.
        const std::optional<Color> color = value.is_string() ? Color::Parse(value.get<std::string>()) : std::nullopt;
        if (!color) {
            throw ContentError(fmt::format("{}: \"{}\": expected a colour such as \"#2F8FE8\"", address, name));
        }
        palette[name] = *color;
    }
}

void CatalogueReader::ReadTable(std::string_view file, void (CatalogueReader::*read)(TableRow&)) {
    TableRow::ForEach(AddressOf(file), std::bind_front(read, this));
}

std::string CatalogueReader::AddressOf(std::string_view file) const {
    return fmt::format("{}/{}.json", folder, file);
}

template <class T>
T& CatalogueReader::AddEquipment(TableRow& row, Enums::Customization kind) {
    T& item = Add<T>(row);
    item.rarity = Parse<Enums::Rarity>(row, "rarity", row.Get<std::string>("rarity"));
    item.showAsLimited = row.Get("limited", false);
    item.maxUnlockPoints = row.Get("pieces", 1);
    item.icon = item.name;
    // A look is optional for equipment, while emotes and avatars read theirs without asking.
    if (row.Has("look")) {
        item.look = ReadLook(row);
    }
    // The kind is the index, so it must be below EQUIPMENT_KINDS. The joined list follows the
    // order of the tables: clubs, balls, trails, hole effects, hats.
    catalogue.customizations[static_cast<std::size_t>(kind)].push_back(&item);
    catalogue.allCustomizations.push_back(&item);
    return item;
}

void CatalogueReader::ReadClub(TableRow& row) {
    Club& club = AddEquipment<Club>(row, Enums::Customization::Club);
    club.rankToUnlock = club.showAsLimited ? 0 : row.Get<int>("rank");
    club.elements = row.Get<std::string>("elements");
    if (!AreElements(club.elements)) {
        row.Fail("\"elements\" takes the letters A to E");
    }
    club.upgradePoints = row.Get<int>("perLevel");
    club.elementPoints = row.Get<int>("bonus");
    // The copy does not check its target, so the row is asked for just as many numbers as maxStats
    // holds.
    std::ranges::copy(row.Numbers("maxStats", club.maxStats.size()), club.maxStats.begin());
}

void CatalogueReader::ReadBall(TableRow& row) {
    Ball& ball = AddEquipment<Ball>(row, Enums::Customization::Ball);
    ball.material = ball.name;
}

void CatalogueReader::ReadTrail(TableRow& row) {
    Trail& trail = AddEquipment<Trail>(row, Enums::Customization::Trail);
    trail.objectName = row.Get("object", trail.name);
}

void CatalogueReader::ReadHoleEffect(TableRow& row) {
    HoleEffect& effect = AddEquipment<HoleEffect>(row, Enums::Customization::HoleEffect);
    effect.objectName = row.Get("object", effect.name);
}

void CatalogueReader::ReadHat(TableRow& row) {
    Hat& hat = AddEquipment<Hat>(row, Enums::Customization::Hat);
    hat.objectName = row.Get("object", hat.name);
}

void CatalogueReader::ReadEmote(TableRow& row) {
    Emote& emote = Add<Emote>(row);
    emote.look = ReadLook(row);
    emote.group = emote.name;
    // The second word of the look serves twice, as its pattern and as the name of the animation.
    emote.animation = emote.look.pattern;
    emote.previewFrameTime = row.Get("preview", USUAL_PREVIEW_FRAME_TIME);
    emote.isDefault = row.Get("default", false);
    emote.isExclusive = row.Get("exclusive", false);
    catalogue.emotes.push_back(&emote);
}

void CatalogueReader::ReadAvatar(TableRow& row) {
    Avatar& avatar = Add<Avatar>(row);
    avatar.look = ReadLook(row);
    avatar.sprite = avatar.name;
    avatar.isDefault = row.Get("default", false);
    avatar.isExclusive = row.Get("exclusive", false);
    catalogue.avatars.push_back(&avatar);
}

void CatalogueReader::ReadLevel(TableRow& row) {
    Level& level = Add<Level>(row);
    const auto element = row.Get<std::string>("element");
    // AreElements alone would let through an empty text, on which front() is undefined, and a
    // longer one such as "AB".
    if (element.size() != 1 || !AreElements(element)) {
        row.Fail("\"element\" takes one letter from A to E");
    }
    level.element = element.front();
    level.sceneName = level.name;
    level.selectorImage = "level_" + level.name;
    level.inRank = row.Get<int>("inRank");
    level.outRank = row.Get("outRank", Level::NO_RANK);
    level.hasCourse = Content::I->Exists("courses/" + level.sceneName + ".xml");
    catalogue.allLevels.push_back(&level);
}

void CatalogueReader::ReadLoadingHint(TableRow& row) {
    catalogue.loadingHints.push_back({.inRank = row.Get<int>("inRank"),
                                      .outRank = row.Get("outRank", std::numeric_limits<int>::max()),
                                      .translationID = CheckTextId(row, row.Get<std::string>("text"))});
}

Look CatalogueReader::ReadLook(TableRow& row) const {
    constexpr std::size_t FIRST_COLOR = 2;
    const auto text = row.Get<std::string>("look");
    // The words are views into text, so text has to stay alive until the look has copied them.
    const std::vector<std::string_view> words = Words(text);
    // Three words are the least: "a b red" gives family a, pattern b and a palette of one colour.
    // Further colours keep their order, and repeats stay.
    if (words.size() <= FIRST_COLOR) {
        row.Fail("\"look\" needs a family, a pattern and at least one colour");
    }
    Look look{std::string(words[0]), std::string(words[1])};
    for (const std::string_view name : std::span(words).subspan(FIRST_COLOR)) {
        const auto color = palette.find(name);
        if (color == palette.end()) {
            row.Fail(fmt::format("there is no colour \"{}\"", name));
        }
        look.palette.push_back(color->second);
    }
    return look;
}

std::string CatalogueReader::CheckTextId(const TableRow& row, std::string id) {
    if (!Localization::I->Has(id)) {
        row.Fail(fmt::format("there is no text \"{}\"", id));
    }
    return id;
}

}  // namespace vantorel
