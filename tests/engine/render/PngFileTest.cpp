/*
 * Writes small PNG files of random pixels and checks that ReadPngHalved gives what decoding the
 * whole file and halving it step by step gives. RandomPng puts each file together from chunks, so
 * that the tests choose size, colour type, row filters and where the data is split. Damaged and
 * absent files must yield nothing.
 */
#include <random>

#include <gtest/gtest.h>
#include <zlib.h>

#include "engine/platform/Files.h"
#include "engine/render/gl/PngFile.h"
#include "support/TempFolder.h"

namespace vantorel {
namespace {

// The highest byte goes first, as PNG wants it: 20 becomes 0, 0, 0, 20.
void AppendBigEndian(std::string& bytes, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) {
        bytes.push_back(static_cast<char>(value >> shift));
    }
}

void AppendChunk(std::string& png, std::string_view type, std::string_view data) {
    // The length counts the data alone, while the checksum below also covers the type.
    AppendBigEndian(png, static_cast<std::uint32_t>(data.size()));
    const std::string typed = std::string(type) + std::string(data);
    png += typed;
    AppendBigEndian(png, crc32(0, reinterpret_cast<const Bytef*>(typed.data()), static_cast<uInt>(typed.size())));
}

/// Random bytes under filters taken in turn, so that every filter undoes something, in two pieces of data.
std::string RandomPng(int width, int height, int colourType, int channels, unsigned seed) {
    std::mt19937 random(seed);
    std::string rows;
    for (int y = 0; y < height; ++y) {
        // Each row starts with the number of its filter, and PNG has five, 0 to 4. Any bytes may
        // follow, since every filter can be undone on any data.
        rows.push_back(static_cast<char>(y % 5));
        for (int x = 0; x < width * channels; ++x) {
            rows.push_back(static_cast<char>(random()));
        }
    }
    // compress needs room for the worst case and writes the true size back into packedBytes, to
    // which the string is then cut.
    uLongf packedBytes = compressBound(rows.size());
    std::string packed(packedBytes, '\0');
    compress(reinterpret_cast<Bytef*>(packed.data()), &packedBytes, reinterpret_cast<const Bytef*>(rows.data()),
             rows.size());
    packed.resize(packedBytes);

    std::string header;
    AppendBigEndian(header, width);
    AppendBigEndian(header, height);
    header += {8, static_cast<char>(colourType), 0, 0, 0};
    std::string png = "\x89PNG\r\n\x1A\n";
    AppendChunk(png, "IHDR", header);
    // The explicit length keeps the zero byte and what follows it: 7 + 1 + 7 = 15.
    AppendChunk(png, "tEXt", std::string("Comment\0skipped", 15));
    // The cut falls at a third of the packed stream, heedless of rows, so a reader has to carry
    // its unpacking over from one chunk to the next.
    AppendChunk(png, "IDAT", packed.substr(0, packed.size() / 3));
    AppendChunk(png, "IDAT", packed.substr(packed.size() / 3));
    AppendChunk(png, "IEND", "");
    return png;
}

// The atlas reads its pages this way, so each level must come out as the whole picture decoded and then halved. Grey
// with alpha is no kind the bake writes, and takes the whole decode.
TEST(PngFileTest, ReadsAsTheWholeDecodeHalved) {
    const TempFolder folder;
    const struct {
        int width, height, colourType, channels;
    } cases[] = {{1, 1, 6, 4},  {7, 5, 6, 4},  {64, 40, 6, 4}, {33, 18, 2, 3},
                 {16, 9, 2, 3}, {11, 6, 0, 1}, {6, 6, 4, 2}};
    for (const auto& [width, height, colourType, channels] : cases) {
        const std::string png = RandomPng(width, height, colourType, channels, width * 31 + height);
        const std::filesystem::path path = folder.path / "page.png";
        ASSERT_TRUE(WriteFile(path, png));
        std::optional<Bitmap> expected = Bitmap::Decode(png);
        ASSERT_TRUE(expected);
        // The expected picture is halved once more after each turn, in step with halvings. The
        // smallest pictures reach a single pixel before the last turn and must still match.
        for (int halvings = 0; halvings < 4; ++halvings, *expected = expected->Halved()) {
            const std::optional<Bitmap> read = ReadPngHalved(path, halvings);
            ASSERT_TRUE(read) << width << " x " << height << " halved " << halvings;
            EXPECT_EQ(read->width, expected->width);
            EXPECT_EQ(read->height, expected->height);
            EXPECT_TRUE(read->pixels == expected->pixels) << width << " x " << height << " halved " << halvings;
        }
    }
}

TEST(PngFileTest, AFileCutShortOrMissingIsNoPicture) {
    const TempFolder folder;
    const std::string png = RandomPng(20, 20, 6, 4, 1);
    // The signature and header chunk take 8 + 25 = 33 bytes, so 30 ends inside the header. The
    // last 12 bytes are just the empty end chunk: even with all pixel data there, a file without
    // it is refused.
    for (const std::size_t kept : {std::size_t{0}, std::size_t{30}, png.size() / 2, png.size() - 12}) {
        ASSERT_TRUE(WriteFile(folder.path / "cut.png", png.substr(0, kept)));
        EXPECT_FALSE(ReadPngHalved(folder.path / "cut.png", 1)) << kept << " bytes";
    }
    EXPECT_FALSE(ReadPngHalved(folder.path / "missing.png", 0));
}

}  // namespace
}  // namespace vantorel
