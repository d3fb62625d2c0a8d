#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/match/replay/ReplayV1.h"

namespace vantorel {

/// The least that can be played: one shot that leads nowhere, and a hole that is never reached in time.
ReplayV1 SmallReplay(std::string playerName, int spawn = 0);

/// A replay server's reply with these replays, numbered in their order.
std::string ReplyWith(const std::vector<ReplayV1>& replays);

/// An HTTP server on loopback that notes each form posted to it. Use it while no request is under way.
class ReplayServer {
public:
    struct Answer {
        std::string body;
        int status = 200;
    };

    ReplayServer();
    ~ReplayServer();

    std::string Url(std::string_view path = "") const;

    /// Is given a form as `forms` holds it. It runs on the server's thread.
    std::function<Answer(const std::string&)> answer = [](const std::string&) { return Answer(); };

    /// Each as "/path name=value name=value", with "name[file,type]" for a file part.
    std::vector<std::string> forms;

    /// The bytes of the last file part.
    std::string file;

private:
    struct Listener;

    std::unique_ptr<Listener> listener;
};

}  // namespace vantorel
