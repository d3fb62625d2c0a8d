/*
 * Runs a Dear ImGui window from input events. Takes is the input filter: it toggles the console,
 * lets some events through to the game and gives the rest to Feed while the console is open. Feed
 * puts an event into Dear ImGui's state and runs layout passes without painting, so a command can
 * be submitted there as well as in Draw. Submit runs the typed line and logs any error, and Recall
 * steps through earlier lines.
 */
#include "engine/console/ConsoleView.h"

#include <utility>

#include <imgui.h>

#include "engine/platform/Console.h"

namespace vantorel {
namespace {

constexpr float HEIGHT_SHARE = 0.6f;
constexpr float BACKDROP_OPACITY = 0.92f;

/// The pixel font is only sharp at whole multiples: one for each of these in the screen's height.
constexpr int PIXELS_PER_FONT_SCALE = 900;

/// Dear ImGui takes this many passes to move the keyboard's focus or to follow a new line.
constexpr int PASSES_TO_SETTLE = 3;

const ImVec4 INFO_COLOR{0.88f, 0.92f, 1, 1};
const ImVec4 ERROR_COLOR{1, 0.45f, 0.4f, 1};

constexpr std::pair<ImGuiKey, Key> KEYS[] = {
    {ImGuiKey_Enter, Key::Enter},    {ImGuiKey_Backspace, Key::Backspace}, {ImGuiKey_Delete, Key::Delete},
    {ImGuiKey_LeftArrow, Key::Left}, {ImGuiKey_RightArrow, Key::Right},    {ImGuiKey_UpArrow, Key::Up},
    {ImGuiKey_DownArrow, Key::Down}, {ImGuiKey_Home, Key::Home},           {ImGuiKey_End, Key::End},
};

bool IsKey(const InputEvent& event, Key key) {
    return event.kind == InputEvent::Kind::Key && event.key == key;
}

/// The game still hears of the focus, and of the end of a press that began before the console opened.
bool ConcernsGame(const InputEvent& event) {
    return event.kind == InputEvent::Kind::FocusGained || event.kind == InputEvent::Kind::FocusLost ||
           (event.kind == InputEvent::Kind::Release && Input::I->IsPointerDown());
}

}  // namespace

ConsoleView::ConsoleView() : context(ImGui::CreateContext(), ImGui::DestroyContext) {
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;
    // The layout passes need a finished font atlas, and input may cause them before the painter
    // has fetched its texture.
    io.Fonts->Build();
    for (const auto& [theirs, ours] : KEYS) {
        // Tells Dear ImGui which slot of KeysDown stands for each of its keys, so that Feed can
        // use our own key numbers as slots.
        io.KeyMap[theirs] = static_cast<int>(ours);
    }
    Input::I->filter = this;
}

void ConsoleView::Draw() {
    if (Console::I->IsOpen()) {
        LayOut();
        painter.Paint(*ImGui::GetDrawData());
    }
}

bool ConsoleView::Takes(const InputEvent& event) {
    Console& console = *Console::I;
    // The back key counts only while the console is open, so it can close it but never open it.
    if ((console.enabled && IsKey(event, Key::Console)) || (console.IsOpen() && IsKey(event, Key::Back))) {
        console.shown = !console.shown;
        Settle();
        return true;
    }
    if (!console.IsOpen() || ConcernsGame(event)) {
        return false;
    }
    Feed(event);
    return true;
}

void ConsoleView::Feed(const InputEvent& event) {
    ImGuiIO& io = ImGui::GetIO();
    switch (event.kind) {
    case InputEvent::Kind::Press:
    case InputEvent::Kind::Release:
        io.MouseDown[ImGuiMouseButton_Left] = event.kind == InputEvent::Kind::Press;
        // A press or release carries a position too, so a click lands in the right place without a
        // move before it.
        [[fallthrough]];
    case InputEvent::Kind::Move:
        // Events count y from the bottom and Dear ImGui from the top: at a height of 900, 100
        // becomes 800.
        io.MousePos = {event.position.x, Input::I->ScreenSize().y - event.position.y};
        break;
    case InputEvent::Kind::Wheel:
        io.MouseWheel = event.notches;
        break;
    case InputEvent::Kind::Key:
        io.KeysDown[static_cast<int>(event.key)] = true;
        break;
    default:
        io.AddInputCharactersUTF8(event.text.c_str());
    }
    // Dear ImGui only looks at states, so each event gets passes of its own: else quick ones would hide each other.
    if (event.kind != InputEvent::Kind::Move) {
        LayOut();
        // Only presses of keys are fed in, so they are let go here. The passes that follow see the
        // key up, and the same key can then be pressed again.
        std::ranges::fill(io.KeysDown, false);
        Settle();
    }
}

void ConsoleView::Settle() {
    for (int pass = 0; pass < PASSES_TO_SETTLE; ++pass) {
        LayOut();
    }
}

void ConsoleView::LayOut() {
    const glm::ivec2 screen = Input::I->ScreenSize();
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = ImVec2(screen.x, screen.y);
    // Whole-number division keeps the font sharp: a height of 1799 gives 1 and 1800 gives 2, while
    // anything under 900 is raised to 1.
    io.FontGlobalScale = std::max(1, screen.y / PIXELS_PER_FONT_SCALE);

    ImGui::NewFrame();
    ImGui::SetNextWindowPos({0, 0});
    ImGui::SetNextWindowSize(ImVec2(screen.x, screen.y * HEIGHT_SHARE));
    ImGui::SetNextWindowBgAlpha(BACKDROP_OPACITY);
    ImGui::Begin("Console", &Console::I->shown,
                 ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoCollapse);
    LayOutLog();
    LayOutPrompt();
    ImGui::End();
    ImGui::Render();
}

void ConsoleView::LayOutLog() {
    // A negative height leaves that much room below the log, here one row for the prompt.
    ImGui::BeginChild("Log", {0, -ImGui::GetFrameHeightWithSpacing()});
    for (const Console::Line& entry : Console::I->Lines()) {
        ImGui::PushStyleColor(ImGuiCol_Text, entry.level == Log::Level::Error ? ERROR_COLOR : INFO_COLOR);
        ImGui::TextWrapped("%s", entry.text.c_str());
        ImGui::PopStyleColor();
    }
    // Follows new lines only if the view is already at the bottom, so that reading further up is
    // not disturbed. A submitted command jumps down in any case, once.
    if (std::exchange(jumpsToNewest, false) || ImGui::GetScrollY() >= ImGui::GetScrollMaxY()) {
        ImGui::SetScrollHereY(1);
    }
    ImGui::EndChild();
}

void ConsoleView::LayOutPrompt() {
    // Takes the focus back whenever nothing holds it, but not while a button is down, as that
    // would break off a drag of the scroll bar.
    if (!ImGui::IsAnyItemActive() && !ImGui::IsAnyMouseDown()) {
        ImGui::SetKeyboardFocusHere();
    }
    // Captures nothing, so that it converts to the plain function pointer Dear ImGui takes; the
    // view arrives through UserData.
    const auto recall = [](ImGuiInputTextCallbackData* field) {
        static_cast<ConsoleView*>(field->UserData)->Recall(*field);
        return 0;
    };
    constexpr ImGuiInputTextFlags FLAGS = ImGuiInputTextFlags_EnterReturnsTrue | ImGuiInputTextFlags_CallbackHistory;
    ImGui::SetNextItemWidth(ImGui::GetContentRegionAvail().x);
    if (ImGui::InputTextWithHint("##Prompt", "Type a command, or help", line.data(), line.size(), FLAGS, recall,
                                 this)) {
        Submit();
    }
}

void ConsoleView::Submit() {
    // Copied out before the buffer is wiped for the next command.
    const std::string command(Trim(line.data()));
    line.fill('\0');
    if (command.empty()) {
        return;
    }
    history.push_back(command);
    recalled = std::ssize(history);
    jumpsToNewest = true;
    Log::Info("> {}", command);
    if (const auto error = Console::I->Run(command)) {
        Log::Error("{}", *error);
    }
}

void ConsoleView::Recall(ImGuiInputTextCallbackData& field) {
    const int count = std::ssize(history);
    // With three entries `recalled` starts at 3. Up gives 2, the newest, and stops at 0; down from
    // 2 gives 3 again, which empties the prompt.
    recalled = std::clamp(recalled + (field.EventKey == ImGuiKey_UpArrow ? -1 : 1), 0, count);
    field.DeleteChars(0, field.BufTextLen);
    field.InsertChars(0, recalled < count ? history[recalled].c_str() : "");
}

}  // namespace vantorel
