/*
 * Loads the recordings of the tutorial match and replaces the name and look in each with a fixed
 * identity. Files and identities are paired by position, and the first failure discards the whole
 * list.
 */
#include "game/match/sources/TutorialReplays.h"

#include "engine/core/Log.h"
#include "engine/scene/Content.h"
#include "game/match/replay/ReplayCodec.h"

namespace vantorel {
namespace {

struct Identity {
    const char* playerName;
    int ballSkin;
    int trail;
    int holeEffect;
};

constexpr std::array<Identity, ReplaysProvider::OPPONENT_COUNT> IDENTITIES = {{
    {"James", 60, 23, 32},
    {"David", 70, 24, 33},
    {"Paul", 80, 25, 34},
    {"Karen", 50, 26, 35},
    {"Mary", 40, 27, 36},
}};

constexpr int FIRST_OPPONENT_SHOTS = 5;

std::shared_ptr<ReplayV1> Read(const std::string& name, const Identity& identity) {
    const std::string bytes = Content::I->Read("TutorialReplays/" + name + ReplayCodec::FILE_EXTENSION);
    auto replay = std::make_shared<ReplayV1>(ReplayCodec::FromFile(name, bytes));
    replay->playerName = identity.playerName;
    replay->ballSkin = identity.ballSkin;
    replay->trail = identity.trail;
    replay->holeEffect = identity.holeEffect;
    // One shot per move event, so a recording with three of them counts as 3.
    replay->shots = static_cast<int>(replay->moveEvents.size());
    return replay;
}

}  // namespace

ReplayList ReadTutorialReplays(const std::vector<std::string>& fileNames) {
    ReplayList replays;
    try {
        for (const Identity& identity : IDENTITIES) {
            // The size of the list is the index of the next file. Too few names make at() throw,
            // which ends in the empty list; surplus names are ignored.
            replays.push_back(Read(fileNames.at(replays.size()), identity));
        }
    } catch (const std::exception& failure) {
        Log::Error("Tutorial replay {} cannot be played: {}", replays.size() + 1, failure.what());
        return {};
    }
    // Overrides the counted shots. The list has five entries by now, so front() is valid.
    replays.front()->shots = FIRST_OPPONENT_SHOTS;
    return replays;
}

}  // namespace vantorel
