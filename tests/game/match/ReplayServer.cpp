/*
 * Plays the replay service for the tests: it takes any POST on a free loopback port, writes it
 * down as one line of text and sends back what the answer function returns. It also builds small
 * replays and the JSON that carries them. The handler runs on the server's threads, so forms and
 * file are settled only once the client has its reply.
 */
#include "game/match/ReplayServer.h"

#include <fmt/format.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include "engine/core/Strings.h"
#include "game/match/replay/ReplayCodec.h"

namespace vantorel {
namespace {

std::string ReadPlainForm(const httplib::ContentReader& read) {
    // The leading space parts the fields from the path put in front of them, so a=1&b=2 after
    // /live reads /live a=1 b=2.
    std::string form = " ";
    read([&](const char* bytes, std::size_t count) {
        form.append(bytes, count);
        return true;
    });
    return ReplaceAll(form, "&", " ");
}

std::string ReadMultipartForm(const httplib::ContentReader& read, std::string& file) {
    std::string form;
    bool isFile = false;
    read(
        [&](const httplib::MultipartFormData& part) {
            isFile = !part.filename.empty();
            form += " " + part.name + (isFile ? fmt::format("[{},{}]", part.filename, part.content_type) : "=");
            // Cleared at every part, so the bytes survive only if the file comes last.
            file.clear();
            return true;
        },
        [&](const char* bytes, std::size_t count) {
            (isFile ? file : form).append(bytes, count);
            return true;
        });
    return form;
}

}  // namespace

ReplayV1 SmallReplay(std::string playerName, int spawn) {
    ReplayV1 replay;
    replay.playerName = std::move(playerName);
    replay.spawnPositionIndex = spawn;
    replay.shots = 1;
    replay.timeToHole = 500;
    MoveEvent& move = replay.moveEvents.emplace_back(0.0f);
    move.positions = {Vec3(0, 0.2f, 0), Vec3(0, 0.2f, 3)};
    move.rotations.assign(2, Quat(1, 0, 0, 0));
    return replay;
}

std::string ReplyWith(const std::vector<ReplayV1>& replays) {
    auto reply = nlohmann::json::array();
    for (const ReplayV1& replay : replays) {
        reply.push_back(
            {{"oppIndex", std::to_string(reply.size())}, {"replay", ReplayCodec::ToCompressedText(replay)}});
    }
    return reply.dump();
}

struct ReplayServer::Listener {
    httplib::Server server;
    int port = server.bind_to_any_port("127.0.0.1");
    // Declared last, so that it is joined before the server it runs is destroyed.
    std::jthread thread;
};

ReplayServer::ReplayServer() : listener(std::make_unique<Listener>()) {
    // Keeps clients that heed this variable, such as libcurl, from sending loopback requests to a
    // proxy.
    setenv("no_proxy", "*", 1);
    listener->server.Post(
        ".*", [this](const httplib::Request& request, httplib::Response& response, const httplib::ContentReader& read) {
            const std::string form =
                request.path + (request.is_multipart_form_data() ? ReadMultipartForm(read, file) : ReadPlainForm(read));
            // Noted before answer is called, so a request is on record even while its answer is
            // held back.
            forms.push_back(form);
            const Answer given = answer(form);
            response.status = given.status;
            response.body = given.body;
        });
    listener->thread = std::jthread([this] { listener->server.listen_after_bind(); });
    // After this wait the destructor's stop finds a server that is running.
    while (!listener->server.is_running()) {
        std::this_thread::yield();
    }
}

ReplayServer::~ReplayServer() {
    // Makes listen_after_bind return, without which the thread could not be joined.
    listener->server.stop();
}

std::string ReplayServer::Url(std::string_view path) const {
    return fmt::format("http://127.0.0.1:{}/{}", listener->port, path);
}

}  // namespace vantorel
