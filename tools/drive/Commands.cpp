/*
 * Parses one line of text as a command for the driver and builds a JSON answer to it. The word
 * before the first space picks a handler from a table; the rest of the line travels with the
 * driver and the answer in a Call. Handlers read the argument through the Call's parsers, act on
 * the game, and may add fields to the answer. Failure is signalled by throwing, and the line's
 * entry point turns that into an answer with `ok` false.
 */
#include <nlohmann/json.hpp>

#include "drive/Driver.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Console.h"
#include "engine/platform/Device.h"
#include "engine/platform/Input.h"
#include "engine/ui/InterfaceNode.h"
#include "game/course/ball/PlayerController.h"
#include "game/course/round/LevelController.h"
#include "game/course/round/SceneController.h"
#include "game/match/GameController.h"
#include "game/onboarding/OnboardingController.h"
#include "game/ui/toolkit/windows/SharedWindowManager.h"

namespace vantorel {
namespace {

using Json = nlohmann::ordered_json;

constexpr double LONGEST_WAIT_SECONDS = 30 * 24 * 3600;
// The 365.0 makes the whole product a double: 3,153,600,000 seconds would overflow a 32-bit int.
constexpr double LONGEST_SKIP_SECONDS = 100 * 365.0 * 24 * 3600;

/// One command line being carried out.
struct Call {
    Driver& driver;
    std::string_view argument;
    Json& answer;

    // Quotes the argument untrimmed, as it was typed. Since it never returns, callers may use
    // their optional or iterator right after the check.
    [[noreturn]] void Expected(std::string_view what) const {
        throw std::runtime_error(fmt::format("expected {}, not \"{}\"", what, argument));
    }

    double Seconds(double most) const {
        const std::optional<double> seconds = ParseNumber<double>(Trim(argument));
        if (!seconds || *seconds < 0 || *seconds > most) {
            Expected(fmt::format("seconds from 0 to {}", most));
        }
        return *seconds;
    }

    // Does not throw, so that a caller can try the argument as something else. "12 40" gives (12,
    // 40); "12" and "12 40 7" give nothing.
    std::optional<Vec2> AsPoint() const {
        const std::vector<std::string_view> words = Words(argument);
        if (words.size() != 2) {
            return std::nullopt;
        }
        const std::optional<float> x = ParseNumber<float>(words[0]);
        const std::optional<float> y = ParseNumber<float>(words[1]);
        if (!x || !y) {
            return std::nullopt;
        }
        return Vec2(*x, *y);
    }

    Vec2 Point() const {
        const std::optional<Vec2> point = AsPoint();
        if (!point) {
            Expected("X Y");
        }
        return *point;
    }

    template <class T>
    T Choice(const std::map<std::string_view, T>& choices, std::string_view what) const {
        // The match is exact, case included. The value is returned as a copy because callers may
        // pass a temporary map.
        const auto found = choices.find(Trim(argument));
        if (found == choices.end()) {
            Expected(what);
        }
        return found->second;
    }
};

void TakePicture(const Call& call) {
    const std::string_view file = Trim(call.argument);
    if (file.empty()) {
        call.Expected("FILE.png");
    }
    call.driver.SavePicture(file);
}

void Tap(const Call& call) {
    // Two numbers win over a path: "120 300" is a pixel, while "/Continue" is looked up among the
    // interface's nodes.
    call.driver.Tap(call.AsPoint() ? call.Point() : Driver::CenterOf(Trim(call.argument)));
}

void PressKey(const Call& call) {
    const std::map<std::string_view, Key> keys = {
        {"back", Key::Back}, {"enter", Key::Enter}, {"backspace", Key::Backspace}, {"space", Key::Space}};
    Input::I->PushKey(call.Choice(keys, "back, enter, backspace or space"));
    // The frame runs before the answer goes out, so the next command meets a game that has had a
    // chance to take in the key.
    call.driver.RunFrames(1);
}

void Type(const Call& call) {
    // Not trimmed, because spaces are text too: after the one space that ends the command's name,
    // each further one is typed.
    Input::I->PushText(std::string(call.argument));
    call.driver.RunFrames(1);
}

void Focus(const Call& call) {
    Input::I->PushFocus(call.Choice<bool>({{"0", false}, {"1", true}}, "0 or 1"));
    call.driver.RunFrames(1);
}

void RunInConsole(const Call& call) {
    const std::optional<std::string> problem = Console::I->Run(call.argument);
    // Runs before the problem is reported, so a failed console command takes one frame just like a
    // successful one.
    call.driver.RunFrames(1);
    if (problem) {
        throw std::runtime_error(*problem);
    }
}

void ListNodes(const Call& call) {
    // Set to an array first, so that an empty screen gives [] and not null. The reference points
    // into the answer, whose keys lie in a vector: adding another key to the answer during the
    // loop could leave it dangling.
    Json& nodes = call.answer["nodes"] = Json::array();
    for (const InterfaceNode& node : InterfaceNode::List()) {
        // The engine's y points up, so the top edge is the greater y. On a screen 800 high, a top
        // edge at 700 comes out as 100.
        const glm::ivec2 topLeft = glm::round(Driver::Flip(node.rect.At({0, 1})));
        const glm::ivec2 size = glm::round(node.rect.Size());
        Json& entry = nodes.emplace_back(Json{{"path", node.path}, {"rect", {topLeft.x, topLeft.y, size.x, size.y}}});
        if (node.text) {
            entry["text"] = *node.text;
        }
        entry["tappable"] = node.tappable;
    }
}

// Gives the same keys whatever is loaded, so a reader need not test for them. Without a match the
// game counts as in its menu, the ball is at the origin and the shots are 0; a missing stage or
// course is null. Each `hasMatch` test must come before the access to the match's other
// singletons.
void TellState(const Call& call) {
    // The match's scene loads after the first frame, and a fixture may not have it at all.
    const bool hasMatch = GameController::I != nullptr;
    const auto stage = OnboardingController::I ? OnboardingController::I->Stage() : std::nullopt;
    const bool hasCourse = SceneController::I && SceneController::I->CurrentLevel();
    const Vec3 ball = hasMatch ? PlayerController::I->GetPlayerPosition() : Vec3(0);
    call.answer["game"] = EnumName(hasMatch ? GameController::I->gameState : GameController::GameState::Menu);
    call.answer["stage"] = stage ? Json(EnumName(*stage)) : Json();
    call.answer["windows"] = SharedWindowManager::OpenedWindowNames();
    call.answer["course"] = hasCourse ? Json(SceneController::I->activeLevelName) : Json();
    call.answer["ball"] = {ball.x, ball.y, ball.z};
    call.answer["shots"] = hasMatch ? GameController::I->GetRoundShots() : 0;
    call.answer["holed"] = hasMatch && LevelController::I->playerInHole;
    call.answer["canShoot"] = hasMatch && Driver::CanShoot();
    call.answer["errors"] = call.driver.game.ErrorCount();
}

// Handlers are plain function pointers, so the lambdas here cannot capture; what they need comes
// in the Call. "wait" plays the time frame by frame, whereas "skip" moves the clock and runs no
// frame itself.
const std::map<std::string_view, void (*)(const Call&)> COMMANDS = {
    {"wait", [](const Call& call) { call.driver.Wait(call.Seconds(LONGEST_WAIT_SECONDS)); }},
    {"skip", [](const Call& call) { Clock::I->Advance(call.Seconds(LONGEST_SKIP_SECONDS)); }},
    {"state", TellState},
    {"ui", ListNodes},
    {"tap", Tap},
    {"press", [](const Call& call) { call.driver.Press(call.Point()); }},
    {"move", [](const Call& call) { call.driver.Move(call.Point()); }},
    {"release", [](const Call& call) { call.driver.Release(); }},
    {"key", PressKey},
    {"type", Type},
    {"focus", Focus},
    {"console", RunInConsole},
    {"course", [](const Call& call) { call.driver.StartCourse(std::string(Trim(call.argument))); }},
    {"putt", [](const Call& call) { call.driver.Putt(); }},
    {"picture", TakePicture},
    {"quit", [](const Call&) { Device::I->RequestQuit(); }},
};

}  // namespace

Json Driver::Run(std::string_view line) {
    // "tap 120 300" splits into "tap" and "120 300". Without a space the position is npos, and the
    // whole line is the name.
    const std::size_t space = line.find(' ');
    const std::string_view name = Trim(line.substr(0, space));
    Json answer{{"ok", true}};
    try {
        const auto command = COMMANDS.find(name);
        if (command == COMMANDS.end()) {
            throw std::runtime_error(fmt::format("unknown command \"{}\"", name));
        }
        // The test for npos matters: npos + 1 wraps round to 0, and the argument would be the
        // whole line.
        command->second({*this, space == line.npos ? "" : line.substr(space + 1), answer});
    } catch (const std::exception& error) {
        // Replaces the whole answer, so fields that a handler filled in before it threw do not get
        // out.
        answer = {{"ok", false}, {"error", error.what()}};
    }
    // Reached after success and failure alike, so the log is written out before the caller sees
    // the answer.
    Log::Flush();
    return answer;
}

}  // namespace vantorel
