/*
 * Splits a typed line into words, looks the first one up among the registered commands and hands
 * the rest to its call, which parses them before it acts. Problems come back to the caller as
 * text, while a command's own output goes to the log. The console listens to that log from its
 * construction on, so such output also ends up in its lines.
 */
#include "engine/platform/Console.h"

#include <iomanip>
#include <sstream>

namespace vantorel {
namespace {

constexpr std::size_t MOST_LINES = 300;

/// None when a quote is left open.
std::optional<std::vector<std::string>> QuotedWords(std::string_view line) {
    // The line help "two words" gives two words, help and two words, without the quotes. A blank
    // line gives an empty list, not none.
    std::istringstream stream{std::string(line)};
    std::vector<std::string> words;
    for (std::string word; stream >> std::ws && !stream.eof();) {
        // With something left to read, only a quote that never closes fails.
        if (!(stream >> std::quoted(word))) {
            return std::nullopt;
        }
        words.push_back(word);
    }
    return words;
}

}  // namespace

Console::Console() : Service(this) {
    Log::Written.Subscribe(this, &Console::Remember);
    Register(this, "help", "List the commands", {}, &Console::ListCommands);
}

std::optional<std::string> Console::Run(std::string_view line) {
    const std::optional<std::vector<std::string>> quoted = QuotedWords(line);
    if (!quoted) {
        return "A quote is left open";
    }
    const std::vector<std::string>& words = *quoted;
    if (words.empty()) {
        return "No command was given; \"help\" lists them";
    }
    const auto found = commands.find(words.front());
    // A command outlives its owner in the map, so its life is checked before a call could reach a
    // destroyed object.
    if (found == commands.end() || found->second.life.expired()) {
        return fmt::format("There is no command \"{}\"; \"help\" lists them", words.front());
    }
    // A copy, since a command may replace itself.
    const Command command = found->second;
    // The name is left out. A wrong count or an unreadable number gives false before the action
    // has run.
    if (!command.call(std::span(words).subspan(1))) {
        return "The arguments don't fit: " + Usage(words.front(), command);
    }
    return std::nullopt;
}

std::string Console::Usage(std::string name, const Command& command) {
    for (const std::string& parameter : command.parameters) {
        name += fmt::format(" <{}>", parameter);
    }
    return name;
}

void Console::ListCommands() {
    for (const auto& [name, command] : commands) {
        if (!command.life.expired()) {
            Log::Info("{}: {}", Usage(name, command), command.help);
        }
    }
}

void Console::Remember(Log::Level level, std::string_view text) {
    lines.push_back({level, std::string(text)});
    if (lines.size() > MOST_LINES) {
        lines.pop_front();
    }
}

}  // namespace vantorel
