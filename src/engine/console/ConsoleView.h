#pragma once

#include <array>

#include "engine/console/ConsolePainter.h"
#include "engine/platform/Input.h"

struct ImGuiContext;
struct ImGuiInputTextCallbackData;

namespace vantorel {

/// The Console on screen: the log above a line to type commands in. The console key opens and closes it when it is
/// enabled, and while it is open the game gets no input. Only Draw needs a GL context.
class ConsoleView final : public InputFilter {
public:
    /// Needs the Input and the Console.
    ConsoleView();

    /// Over the finished frame; nothing while it is closed.
    void Draw();

private:
    static constexpr std::size_t LINE_BYTES = 256;

    bool Takes(const InputEvent& event) override;
    void Feed(const InputEvent& event);
    void Settle();
    void LayOut();
    void LayOutLog();
    void LayOutPrompt();
    void Submit();
    void Recall(ImGuiInputTextCallbackData& field);

    std::unique_ptr<ImGuiContext, void (*)(ImGuiContext*)> context;
    ConsolePainter painter;
    std::array<char, LINE_BYTES> line{};
    std::vector<std::string> history;

    /// The entry of `history` in the prompt; one past the last for a new line.
    int recalled = 0;
    bool jumpsToNewest = false;
};

}  // namespace vantorel
