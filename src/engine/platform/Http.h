#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace vantorel {

/// One field of a form. With a file name it is a file part, whose value may be any bytes.
struct FormField {
    std::string name;
    std::string value;
    std::string fileName;
    std::string contentType;
};

/// Sent in this order: as a multipart form when it has a file part, else URL-encoded.
using Form = std::vector<FormField>;

/// How a request ended.
struct HttpResponse {
    /// Why no whole answer came; empty when one did, whatever its status.
    std::string error;
    int status = 0;
    std::string body;
};

/// One exchange with an http or https address. It moves on when it is polled, and destroying it abandons it.
class HttpRequest {
public:
    static HttpRequest Get(const std::string& url, std::chrono::milliseconds timeout);
    static HttpRequest Post(const std::string& url, const Form& form, std::chrono::milliseconds timeout);

    HttpRequest(HttpRequest&&) noexcept;
    HttpRequest& operator=(HttpRequest&&) noexcept;
    ~HttpRequest();

    /// Ask once a frame. Only waits under a simulated clock, so that the network's speed never changes a run.
    bool IsDone();

    /// Complete once IsDone has said so.
    const HttpResponse& Response() const;

private:
    class Transfer;

    HttpRequest(const std::string& url, std::chrono::milliseconds timeout);

    std::unique_ptr<Transfer> transfer;
};

}  // namespace vantorel
