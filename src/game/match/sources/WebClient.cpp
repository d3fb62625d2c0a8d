/*
 * Posts a form and reduces the result to an error code and a text that can be logged. Post clears
 * the state, waits, hands over the body and then tells apart a failed connection, a status below
 * 400 and an HTTP error.
 */
#include "game/match/sources/WebClient.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Strings.h"

namespace vantorel {
namespace {

constexpr int FIRST_ERROR_STATUS = 400;

/// In bytes. A server may answer with a whole page.
constexpr std::size_t LONGEST_ERROR = 500;

}  // namespace

WebClient::WebClient(std::string url, std::string apiKey, std::chrono::milliseconds timeout)
    : timeout(timeout), url(std::move(url)), apiKey(std::move(apiKey)) {}

FormField WebClient::TimestampField(std::chrono::system_clock::time_point moment) {
    return {"timestamp", std::to_string(std::chrono::round<std::chrono::seconds>(moment).time_since_epoch().count())};
}

FormField WebClient::DataPart(std::string bytes) {
    return {"data", std::move(bytes), "data.dat", "multipart/form-data"};
}

Routine WebClient::Post(const Form& form, std::string& body) {
    SetError(0, "");
    isDone = false;
    HttpRequest request = HttpRequest::Post(url, form, timeout);
    co_await Until([&request] { return request.IsDone(); });

    const HttpResponse& response = request.Response();
    // Filled for HTTP errors too, so callers check isError() before they use it.
    body = response.body;
    isDone = true;
    if (!response.error.empty()) {
        SetError(CONNECTION_FAILED, "Error: " + response.error);
    } else if (response.status < FIRST_ERROR_STATUS) {
        SetError(0, "");
    } else if (body.empty()) {
        SetError(response.status, fmt::format("Server returned {} error with no message", response.status));
    } else {
        SetError(response.status, body);
    }
}

void WebClient::SetError(int code, std::string_view text) {
    errorCode = code;
    // Leaves room for one key beyond the limit, so that a key across the limit is still whole when
    // it is masked. A key of 20 bytes that starts at 490 ends at 510, within the 520 kept.
    error = text.substr(0, LONGEST_ERROR + apiKey.size());
    if (!apiKey.empty()) {
        error = ReplaceAll(error, apiKey, std::string(apiKey.size(), '*'));
    }
    // This cut can fall inside a character of several bytes, hence the pass through decoding and
    // encoding.
    error = EncodeUtf8(DecodeUtf8(error.substr(0, LONGEST_ERROR)));
    // As a signed char, a byte of 128 or more would be negative and count as a control character.
    std::ranges::replace_if(
        error, [](unsigned char character) { return character < ' '; }, ' ');
}

}  // namespace vantorel
