#include <gmock/gmock.h>

#include "engine/core/Random.h"
#include "engine/platform/Encoding.h"
#include "engine/platform/Gzip.h"
#include "game/match/replay/ReplayCheck.h"
#include "support/ReplayWithEveryField.h"

namespace vantorel {
namespace {

TEST(ReplayCodecTest, TheJsonHasTheFormThatServersKnow) {
    EXPECT_EQ(ReplayCodec::ToJson(ReplayWithEveryField()),
              R"({"levelName":"forest_e1","shots":2,"timeToHole":7.1,"spawnPositionIndex":5,"frameSkipped":true,)"
              R"("moveEvents":[{"type":4,"time":0.5,"positions":[{"x":1.0,"y":0.2,"z":-3.0}],)"
              R"("rotations":[{"x":0.6,"y":0.0,"z":0.0,"w":0.8}]}],"emoteEvents":[{"type":0,"time":1.5,"emote":4}],)"
              R"("shootEvents":[{"type":5,"time":0.25}],"rewindEvents":[],)"
              R"("powerupEvents":[{"type":3,"time":2.5,"onOffState":true}],"idleEvents":[{"type":7,"time":3.5}],)"
              R"("club":1,"clubLevel":2,"clubParts":3,"ballSkin":4,"trail":5,"holeEffect":6,"hat":7,"avatar":8,)"
              R"("playerName":"Zoë","passPurchased":true,"trophies":9})");
}

TEST(ReplayCodecTest, EveryFormGivesEveryBitBack) {
    ReplayV1 replay = ReplayWithEveryField();
    RandomStream random(3);
    MoveEvent& move = replay.moveEvents.emplace_back(4.0f);
    for (int sample = 0; sample < 500; ++sample) {
        move.positions.push_back(random.OnUnitSphere() * std::pow(10.0f, random.Float(-9, 3)));
        move.rotations.push_back(AngleAxis(random.Float(0, 360), random.OnUnitSphere()));
    }
    EXPECT_TRUE(ReplayCodec::FromCompressedText(ReplayCodec::ToCompressedText(replay)) == replay);
    EXPECT_TRUE(ReplayCodec::FromFile("key", ReplayCodec::ToFile("key", replay)) == replay);
    EXPECT_THROW(ReplayCodec::FromFile("other", ReplayCodec::ToFile("key", replay)), ReplayError);
}

TEST(ReplayCodecTest, ARecordThatIsUnsafeToPlayIsRefused) {
    const std::pair<std::string, std::string> damages[] = {
        {R"("spawnPositionIndex":5)", R"("spawnPositionIndex":6)"},
        {R"("spawnPositionIndex":5)", R"("spawnPositionIndex":4294967297)"},
        {R"("shots":2)", R"("shots":11)"},
        {R"("shots":2)", R"("shots":1e30)"},
        {R"("hat":7)", R"("hat":-1)"},
        {"7.1", "1e99"},
        {"7.1", "null"},
        {"-3.0", "1e20"},
        {R"("moveEvents")", R"("unknown")"},
        {R"([{"x":1.0,"y":0.2,"z":-3.0}])", "[{},{}]"},
        {R"("moveEvents":[)", R"("moveEvents":[{},)"},
        {R"("x":0.6,"y":0.0,"z":0.0,"w":0.8)", R"("w":0)"},
        {R"("rewindEvents":[])", R"("rewindEvents":[3])"},
        {"Zoë", std::string(500, 'a')},
        {"9}", "9"},
    };
    for (const auto& [sound, damaged] : damages) {
        std::string json = ReplayCodec::ToJson(ReplayWithEveryField());
        json.replace(json.find(sound), sound.size(), damaged);
        EXPECT_THROW(ReplayCodec::FromJson(json), ReplayError) << damaged;
    }
    ReplayV1 replay = ReplayWithEveryField();
    replay.moveEvents.front().positions.front().y = std::nanf("");
    EXPECT_THROW(CheckReplay(replay), ReplayError);
}

TEST(ReplayCodecTest, ADamagedOrBloatedBodyIsRefused) {
    const std::string json = ReplayCodec::ToJson(ReplayWithEveryField());
    for (const std::string& body : {std::string("?"), EncodeBase64(json), EncodeBase64(Gzip(json).substr(0, 60)),
                                    EncodeBase64(Gzip(json + std::string(5 << 20, ' ')))}) {
        EXPECT_THROW(ReplayCodec::FromCompressedText(body), ReplayError);
    }
}

}  // namespace
}  // namespace vantorel
