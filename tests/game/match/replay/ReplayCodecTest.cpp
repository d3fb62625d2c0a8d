/*
 * Checks the forms in which the codec writes a replay: JSON, zipped text, a file bound to a key,
 * and a packed form that trades some precision of the samples for size. Sound records go through a
 * form and back and are compared, while damaged ones must end in a ReplayError and in no other
 * way. Damage is applied at each layer in turn: the JSON text, the base64 and zip around it, and
 * the streams inside a packed body. Before the hand-made packed bodies are damaged, the same
 * bodies are shown to be accepted whole.
 */
#include <gmock/gmock.h>

#include "engine/core/Random.h"
#include "engine/platform/Encoding.h"
#include "engine/platform/Gzip.h"
#include "engine/scene/Content.h"
#include "game/match/replay/ReplayCheck.h"
#include "support/ReplayWithEveryField.h"

namespace vantorel {
namespace {

// Compares the whole text, so a new order of fields, another number format or a left-out empty
// list such as rewindEvents would fail.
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
    // The time must not lie before that of the move already in the record, since events that go
    // back in time are refused.
    MoveEvent& move = replay.moveEvents.emplace_back(4.0f);
    for (int sample = 0; sample < 500; ++sample) {
        // Lengths run from a billionth to 1000, so that a form that writes too few digits loses
        // bits and fails the exact comparison.
        move.positions.push_back(random.OnUnitSphere() * std::pow(10.0f, random.Float(-9, 3)));
        move.rotations.push_back(AngleAxis(random.Float(0, 360), random.OnUnitSphere()));
    }
    EXPECT_TRUE(ReplayCodec::FromCompressedText(ReplayCodec::ToCompressedText(replay)) == replay);
    EXPECT_TRUE(ReplayCodec::FromFile("key", ReplayCodec::ToFile("key", replay)) == replay);
    // A file opens only with the key that it was written with.
    EXPECT_THROW(ReplayCodec::FromFile("other", ReplayCodec::ToFile("key", replay)), ReplayError);
}

TEST(ReplayCodecTest, ARecordThatIsUnsafeToPlayIsRefused) {
    // Each pair replaces a piece of sound JSON with a damaged one. 4294967297 is 2^32 + 1 and
    // would pass as spawn 1 if it were cut to 32 bits. "[{},{}]" gives two positions for one
    // rotation, and the added event at 0.125 comes after one at 0.25. The last pair drops the
    // closing brace.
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
        {R"("time":0.25})", R"("time":0.25},{"type":5,"time":0.125})"},
        {"Zoë", std::string(500, 'a')},
        {"9}", "9"},
    };
    for (const auto& [sound, damaged] : damages) {
        std::string json = ReplayCodec::ToJson(ReplayWithEveryField());
        // Replaces the first match only. If the sound piece is no longer in the text, replace
        // throws out_of_range and the test fails, so no pair can go stale unnoticed.
        json.replace(json.find(sound), sound.size(), damaged);
        EXPECT_THROW(ReplayCodec::FromJson(json), ReplayError) << damaged;
    }
    ReplayV1 replay = ReplayWithEveryField();
    // Times may repeat, though they may not go back.
    replay.idleEvents.push_back(replay.idleEvents.front());
    EXPECT_NO_THROW(CheckReplay(replay)) << "two events of one moment";
    replay.moveEvents.front().positions.front().y = std::nanf("");
    EXPECT_THROW(CheckReplay(replay), ReplayError);
}

TEST(ReplayCodecTest, ADamagedOrBloatedBodyIsRefused) {
    const std::string json = ReplayCodec::ToJson(ReplayWithEveryField());
    // In turn: no base64, base64 without a zip, a zip cut off after 60 bytes, and sound JSON
    // followed by 5 MiB of spaces. JSON allows spaces at its end, so the last one has to be
    // refused for its size.
    for (const std::string& body : {std::string("?"), EncodeBase64(json), EncodeBase64(Gzip(json).substr(0, 60)),
                                    EncodeBase64(Gzip(json + std::string(5 << 20, ' ')))}) {
        EXPECT_THROW(ReplayCodec::FromCompressedText(body), ReplayError);
    }
}

/// A round as the bake plays it, with the full precision of the recorder.
ReplayV1 RealRound() {
    const Content content;
    return ReplayCodec::FromFile("tutorial_0", content.Read("TutorialReplays/tutorial_0.bytes"));
}

// Keeps the moves and their times and empties only the samples, so that everything the packed form
// must keep exactly can be compared with ==.
ReplayV1 WithoutSamples(ReplayV1 replay) {
    for (MoveEvent& move : replay.moveEvents) {
        move.positions.clear();
        move.rotations.clear();
    }
    return replay;
}

TEST(ReplayCodecTest, APackedRoundKeepsItsWayAndAllElseExactly) {
    const ReplayV1 round = RealRound();
    const std::string packed = ReplayCodec::ToPackedText(round);
    const ReplayV1 back = ReplayCodec::FromCompressedText(packed);
    // The packed text must be under a fifth of the other: for 10000 characters, fewer than 2000.
    EXPECT_LT(packed.size() * 5, ReplayCodec::ToCompressedText(round).size());
    EXPECT_TRUE(WithoutSamples(back) == WithoutSamples(round));
    ASSERT_EQ(back.moveEvents.size(), round.moveEvents.size());
    int samples = 0;
    for (std::size_t move = 0; move < round.moveEvents.size(); ++move) {
        const MoveEvent& sent = round.moveEvents[move];
        const MoveEvent& got = back.moveEvents[move];
        ASSERT_EQ(got.positions.size(), sent.positions.size());
        for (std::size_t sample = 0; sample < sent.positions.size(); ++sample, ++samples) {
            for (int axis = 0; axis < 3; ++axis) {
                // The same bound holds for each sample, so rounding errors must not add up along a
                // move.
                ASSERT_NEAR(got.positions[sample][axis], sent.positions[sample][axis], 0.00026f) << sample;
            }
            for (int axis = 0; axis < 4; ++axis) {
                // Compared by component, so a rotation that comes back with all signs turned
                // fails, although it means the same turn.
                ASSERT_NEAR(got.rotations[sample][axis], sent.rotations[sample][axis], 1e-4f) << sample;
            }
        }
    }
    // Makes sure that the loops above compared something.
    EXPECT_GT(samples, 300);
    // Packing what was unpacked finds the same grid.
    EXPECT_EQ(ReplayCodec::FromPacked(ReplayCodec::ToPacked(back)).moveEvents.front().positions,
              back.moveEvents.front().positions);
}

/// A packed body around the streams that it unzips to: the record's fields, then the positions, the choices of model
/// and the turns of the samples.
std::string Packed(const std::array<std::string, 4>& streams) {
    // Each stream is preceded by its length in a single byte, which suits only short streams like
    // those in the tests below.
    std::string whole;
    for (const std::string& stream : streams) {
        whole += static_cast<char>(stream.size());
        whole += stream;
    }
    return std::string(ReplayCodec::PACKED_MAGIC) + static_cast<char>(ReplayCodec::PACKED_VERSION) + Gzip(whole);
}

TEST(ReplayCodecTest, ADamagedPackedBodyIsRefused) {
    using namespace std::string_literals;
    // Its fields up to the moves, then one move of one sample, no other event and the last fields.
    const std::string head = "\x01x\x02\0\0\0\0\x02\0"s;
    // The suffix s keeps the zero bytes; a plain literal would end at the first one.
    const std::string move = "\x01\x08\0\0\0\0\x01"s;
    const std::string rotation = "\0\0\0\0\0\0\0\0\0\0\0\0\0\0\x80\x3f"s;
    const std::string tail(16, '\0');
    const std::string place = "\x02\x02\x02";
    // The undamaged body must pass, so that each refusal below comes from its damage alone. The
    // body with two samples gets the same proof further down.
    ASSERT_NO_THROW(ReplayCodec::FromPacked(Packed({head + move + rotation + tail, place, "", ""})));
    const std::string endless(11, '\xff');
    const std::string huge = "\xff\xff\xff\xff\xff\xff\xff\xff\x7f";
    const std::string moveHead = move.substr(0, 6);
    const std::string twoSamples = head + moveHead + "\x02" + rotation + tail;
    ASSERT_NO_THROW(ReplayCodec::FromPacked(Packed({twoSamples, place + place, "\x01", "\x02\0\0"s})));
    // Each body differs from one of the two sound ones in a single respect, such as an oversized
    // count, a count of zero samples, or streams that do not fit the count. One byte too many at
    // the end of the fields or the positions is refused just like one byte too few.
    const std::string bodies[] = {
        Packed({head + huge + move.substr(1) + rotation + tail, place, "", ""}),
        Packed({head + moveHead + huge + rotation + tail, place, "", ""}),
        Packed({head + moveHead + "\x02" + rotation + tail, place, "\0\0\0"s, ""}),
        Packed({head + moveHead + "\x00"s + rotation + tail, "", "", ""}),
        Packed({head + move + rotation + tail, huge + huge + huge, "", ""}),
        Packed({head + move + rotation + tail, endless, "", ""}),
        Packed({"\x7fx" + head.substr(2) + move + rotation + tail, place, "", ""}),
        Packed({"\x01\x83" + head.substr(2) + move + rotation + tail, place, "", ""}),
        Packed({head + move + std::string(16, '\0') + tail, place, "", ""}),
        Packed({head + move + rotation + tail + "\0"s, place, "", ""}),
        Packed({head + move + rotation + tail, place + "\0"s, "", ""}),
        Packed({head + move + rotation + tail.substr(1), place, "", ""}),
        Packed({twoSamples, place + place, "\x08", "\0\0\0"s}),
        Packed({twoSamples, place + place, "\0"s, huge + "\0\0"s}),
        Packed({twoSamples, place + place, "\0"s, "\x80\x80\x80\x01\0\0"s}),
    };
    for (const std::string& body : bodies) {
        EXPECT_THROW(ReplayCodec::FromPacked(body), ReplayError) << EncodeBase64(body);
    }

    const std::string real = ReplayCodec::ToPacked(RealRound());
    std::string otherVersion = real;
    // The version is the byte right after the magic.
    otherVersion[ReplayCodec::PACKED_MAGIC.size()] = 2;
    EXPECT_THROW(ReplayCodec::FromPacked(otherVersion), ReplayError);
    // Cuts the body at every seventh length, beginning with an empty one.
    for (std::size_t length = 0; length < real.size(); length += 7) {
        EXPECT_THROW(ReplayCodec::FromPacked(real.substr(0, length)), ReplayError) << length;
    }
    // Inside the zip, a changed byte may still make a playable round; it must never make anything else.
    const std::string unzipped = Gunzip(real.substr(ReplayCodec::PACKED_MAGIC.size() + 1)).value();
    const std::string header = real.substr(0, ReplayCodec::PACKED_MAGIC.size() + 1);
    int refused = 0;
    for (std::size_t at = 0; at < unzipped.size(); at += 3) {
        std::string damaged = unzipped;
        // XOR with a value other than zero always changes the byte.
        damaged[at] = static_cast<char>(damaged[at] ^ 0x5a);
        try {
            // The round must also pass the check after unpacking. Only ReplayError is caught, so
            // any other exception fails the test.
            CheckReplay(ReplayCodec::FromPacked(header + Gzip(damaged)));
        } catch (const ReplayError&) {
            ++refused;
        }
        // Here the zip itself is sound and only its content is cut short, so the refusal has to
        // come from reading the streams.
        EXPECT_THROW(ReplayCodec::FromPacked(header + Gzip(unzipped.substr(0, at))), ReplayError) << at;
    }
    EXPECT_GT(refused, 0);
}

}  // namespace
}  // namespace vantorel
