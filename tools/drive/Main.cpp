/*
 * Answers commands from standard input on standard output, one line each, until the input ends or
 * a quit is requested.
 */
#include <iostream>

#include <nlohmann/json.hpp>

#include "app/Flags.h"
#include "drive/Driver.h"
#include "engine/core/Strings.h"

namespace vantorel {
namespace {

void AnswerCommands(const GameLaunch& launch) {
    constexpr int ONE_LINE = -1;
    Driver driver(launch);
    for (std::string line; !driver.HasQuit() && std::getline(std::cin, line);) {
        if (!IsBlank(line)) {
            const nlohmann::ordered_json answer = driver.Run(line);
            // Bytes that are not valid UTF-8 are replaced, where the default would throw. The
            // flush lets a program at the other end of a pipe read each answer at once.
            std::cout << answer.dump(ONE_LINE, ' ', false, nlohmann::json::error_handler_t::replace) << std::endl;
        }
    }
}

}  // namespace
}  // namespace vantorel

int main(int argc, char** argv) {
    return vantorel::RunProgram(argc, argv, vantorel::Front::Driver, vantorel::AnswerCommands);
}
