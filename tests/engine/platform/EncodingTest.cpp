/*
 * Checks Base64 and gzip against fixed texts and against their own output, including damaged
 * input. Decoding and unzipping answer an empty optional on failure, so a refusal needs no
 * exception.
 */
#include <gmock/gmock.h>

#include "engine/core/Random.h"
#include "engine/platform/Encoding.h"
#include "engine/platform/Gzip.h"

namespace vantorel {
namespace {

TEST(Base64, PadsEachLengthAndRefusesWhatIsMalformed) {
    const std::pair<std::string, std::string> cases[] = {
        {"", ""}, {"p", "cA=="}, {"pu", "cHU="}, {"putt", "cHV0dA=="}, {"\xFB\xFF\xBF", "+/+/"}};
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(EncodeBase64(bytes), text);
        // A trailing line break must not count as malformed.
        EXPECT_EQ(DecodeBase64(text + "\r\n"), bytes);
    }
    for (const char* text : {"cA=", "c===", "====", "cA==cA==", "cH*="}) {
        EXPECT_EQ(DecodeBase64(text), std::nullopt) << text;
    }
}

TEST(Gzip, ReadsWhatTheGzipToolWrites) {
    EXPECT_EQ(Gunzip(DecodeBase64("H4sIAAAAAAAAAysoLSkBAOzcegQEAAAA").value()), "putt");
}

TEST(Gzip, RoundTripsAndRefusesDamageAndBombs) {
    RandomStream random(1);
    for (const std::size_t size : {0, 1, 16 << 10, 100'000}) {
        std::string bytes(size, '\0');
        std::ranges::generate(bytes, [&] { return static_cast<char>(random.Next()); });
        std::string zipped = Gzip(bytes);
        EXPECT_TRUE(Gunzip(zipped, size) == bytes) << size;
        EXPECT_FALSE(Gunzip(zipped.substr(0, zipped.size() - 1))) << size;
        // The last byte is the top byte of the stored length. Flipping its lowest bit claims 16
        // MiB more than was packed.
        zipped.back() ^= 1;
        EXPECT_FALSE(Gunzip(zipped)) << size;
    }
    // The limit is one byte below the real size.
    EXPECT_FALSE(Gunzip(Gzip(std::string(100'000, 'x')), 99'999));
}

}  // namespace
}  // namespace vantorel
