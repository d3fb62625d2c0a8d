#pragma once

#include <deque>
#include <map>
#include <span>
#include <tuple>

#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "engine/core/Strings.h"

namespace vantorel {

/// The debug console's commands and the log's recent lines. ConsoleView shows it.
class Console final : public Service<Console>, public Tracked {
public:
    using Line = Log::Line;

    Console();

    /// Adds or replaces a command that ends with its owner. `action` is a method of the owner or a lambda; it takes
    /// one number or std::string for each of the named `parameters`.
    template <class Owner, class Action>
    void Register(Owner* owner, std::string name, std::string help, std::vector<std::string> parameters,
                  Action action) {
        commands[std::move(name)] = {owner->Life(), std::move(help), std::move(parameters), Adapt(owner, action)};
    }

    /// Runs a command's name and arguments; double quotes keep words together. Gives what was wrong, or none.
    [[nodiscard]] std::optional<std::string> Run(std::string_view line);

    /// Oldest first.
    const std::deque<Line>& Lines() const { return lines; }

    bool IsOpen() const { return enabled && shown; }

    /// Whether the player may open it. Run works either way.
    bool enabled = false;
    bool shown = false;

private:
    using Arguments = std::span<const std::string>;

    /// False when the arguments don't fit.
    using Call = std::function<bool(Arguments)>;

    struct Command {
        std::weak_ptr<const void> life;
        std::string help;
        std::vector<std::string> parameters;
        Call call;
    };

    template <class T>
    static std::optional<T> Parse(const std::string& word) {
        if constexpr (std::is_arithmetic_v<T>) {
            return ParseNumber<T>(word);
        } else {
            return word;
        }
    }

    template <class Result, class... Values>
    static Call Parsing(std::function<Result(Values...)> action) {
        return [action](Arguments words) {
            if (words.size() != sizeof...(Values)) {
                return false;
            }
            [[maybe_unused]] auto word = words.begin();
            const std::tuple<std::optional<std::decay_t<Values>>...> parsed{Parse<std::decay_t<Values>>(*word++)...};
            const bool fit = std::apply([](const auto&... values) { return (values.has_value() && ...); }, parsed);
            if (fit) {
                std::apply([&](const auto&... values) { action(*values...); }, parsed);
            }
            return fit;
        };
    }

    template <class Owner, class Class, class Result, class... Values>
    static Call Adapt(Owner* owner, Result (Class::*method)(Values...)) {
        return Parsing(std::function<Result(Values...)>(std::bind_front(method, owner)));
    }

    template <class Lambda>
    static Call Adapt(const Tracked*, Lambda action) {
        return Parsing(std::function(action));
    }

    static std::string Usage(std::string name, const Command& command);
    void ListCommands();
    void Remember(Log::Level level, std::string_view text);

    std::map<std::string, Command> commands;
    std::deque<Line> lines;
};

}  // namespace vantorel
