/*
 * Runs requests against a local server on its own thread and checks what arrives, what comes back
 * and how failures are told. Handlers are set first, then Serve starts the thread and gives the
 * address, and TearDown stops the server so that the thread can end.
 */
#include <future>

#include <gmock/gmock.h>
#include <httplib.h>

#include "engine/platform/Clock.h"
#include "engine/platform/Http.h"

namespace vantorel {
namespace {

using namespace std::chrono_literals;

class HttpTest : public testing::Test {
protected:
    // Keeps a proxy named in the environment from taking the loopback requests.
    HttpTest() { setenv("no_proxy", "*", 1); }

    /// Call once the handlers are set. Gives the server's address.
    std::string Serve() {
        const int port = server.bind_to_any_port("127.0.0.1");
        thread = std::jthread([this] { server.listen_after_bind(); });
        // Stopping a server that is not running yet would have no effect, and joining its thread
        // would then hang.
        while (!server.is_running()) {
            std::this_thread::yield();
        }
        return fmt::format("http://127.0.0.1:{}/", port);
    }

    void TearDown() override { server.stop(); }

    /// Under a simulated clock the first poll must be enough.
    static HttpResponse Finish(HttpRequest request) {
        // The clock lives only as long as this call, so polls made outside it run on real time.
        const Clock clock{DateTime()};
        EXPECT_TRUE(request.IsDone());
        return request.Response();
    }

    httplib::Server server;
    // Declared after the server, so it is joined before the server it uses is destroyed.
    std::jthread thread;
};

TEST_F(HttpTest, PostsFieldsEscapedAndInOrder) {
    server.Post("/", [](const httplib::Request& request, httplib::Response& response) {
        response.status = 404;
        response.body = request.body;
    });
    const HttpResponse response = Finish(HttpRequest::Post(Serve(), {{"z", "a&b=ü +"}, {"a", ""}}, 10s));
    EXPECT_EQ(response.error, "");
    EXPECT_EQ(response.status, 404);
    // The ü goes out as its two UTF-8 bytes, a space as %20 and not as a plus, and an empty value
    // keeps its key.
    EXPECT_EQ(response.body, "z=a%26b%3D%C3%BC%20%2B&a=");
}

TEST_F(HttpTest, PostsAFilePartByteForByte) {
    server.Post("/", [](const httplib::Request&, httplib::Response& response, const httplib::ContentReader& read) {
        read(
            [&](const httplib::MultipartFormData& part) {
                response.body += fmt::format("[{},{},{}]", part.name, part.filename, part.content_type);
                return true;
            },
            [&](const char* bytes, std::size_t count) {
                response.body.append(bytes, count);
                return true;
            });
    });
    // The length is given because the text starts with a zero byte. The line break and dashes
    // resemble the start of a part boundary.
    const std::string bytes("\0\xFF\r\n--", 6);
    const Form form{{"z", "1"}, {"data", bytes, "data.dat", "multipart/form-data"}};
    EXPECT_EQ(Finish(HttpRequest::Post(Serve(), form, 10s)).body, "[z,,]1[data,data.dat,multipart/form-data]" + bytes);
}

TEST_F(HttpTest, ASlowServerHoldsUpNoFrameAndCanTimeOut) {
    std::promise<void> answer;
    // Both requests wait on the one promise, so the future is shared.
    server.Get("/", [told = answer.get_future().share()](const httplib::Request&, httplib::Response& response) {
        told.wait();
        response.body = "late";
    });
    const std::string url = Serve();
    HttpRequest patient = HttpRequest::Get(url, 10s);
    EXPECT_FALSE(patient.IsDone());
    EXPECT_THAT(Finish(HttpRequest::Get(url, 50ms)).error, testing::HasSubstr("Timeout"));
    EXPECT_FALSE(patient.IsDone());

    // Frees the handlers. Without it the server's thread could not finish.
    answer.set_value();
    while (!patient.IsDone()) {
        std::this_thread::sleep_for(1ms);
    }
    EXPECT_EQ(patient.Response().body, "late");
}

TEST_F(HttpTest, ABadAddressFailsWithAReason) {
    for (const char* url : {"file:///etc/passwd", "", "http://127.0.0.1:1/"}) {
        const HttpResponse response = Finish(HttpRequest::Get(url, 10s));
        EXPECT_NE(response.error, "") << url;
        EXPECT_EQ(response.body, "") << url;
    }
}

}  // namespace
}  // namespace vantorel
