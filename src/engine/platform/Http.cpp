/*
 * Runs single HTTP exchanges on libcurl, a step at a time. A request owns a Transfer, which keeps
 * an easy handle inside a multi handle of its own; IsDone advances it, and the outcome settles in
 * `response`. Post attaches its form before the first step. An exchange that fails ends with a
 * response that holds just the error.
 */
#include "engine/platform/Http.h"

#include <algorithm>

#include <curl/curl.h>

#include "engine/platform/Clock.h"
#include "engine/platform/Encoding.h"

namespace vantorel {
namespace {

constexpr std::size_t MOST_BODY_BYTES = 32 << 20;
constexpr int WAIT_MILLISECONDS = 100;

// libcurl passes 1 as the item size, so the count alone is the number of bytes. Refusing a piece
// ends the transfer with CURLE_WRITE_ERROR, which Finish words as an answer that is too large.
std::size_t AppendToBody(const char* bytes, std::size_t, std::size_t count, std::string* body) {
    if (body->size() + count > MOST_BODY_BYTES) {
        return CURL_WRITEFUNC_ERROR;
    }
    body->append(bytes, count);
    return count;
}

std::string UrlEncoded(const Form& form) {
    std::string text;
    for (const FormField& field : form) {
        text += (text.empty() ? "" : "&") + EscapeUrl(field.name) + "=" + EscapeUrl(field.value);
    }
    return text;
}

}  // namespace

class HttpRequest::Transfer {
public:
    Transfer(const std::string& url, std::chrono::milliseconds timeout) {
        Set(CURLOPT_URL, url.c_str());
        Set(CURLOPT_PROTOCOLS_STR, "http,https");
        Set(CURLOPT_TIMEOUT_MS, static_cast<long>(timeout.count()));
        Set(CURLOPT_WRITEFUNCTION, AppendToBody);
        // libcurl keeps this pointer, so a Transfer must stay at its address. HttpRequest holds it
        // by unique_ptr and can still be moved.
        Set(CURLOPT_WRITEDATA, &response.body);
        // Else giving up would wait for a name look-up that hangs.
        Set(CURLOPT_QUICK_EXIT, 1L);
        curl_multi_add_handle(multi.get(), easy.get());
    }

    // The easy handle must leave the multi handle before either is cleaned up. The members then go
    // in reverse order, so `parts` outlives the handle that refers to it.
    ~Transfer() { curl_multi_remove_handle(multi.get(), easy.get()); }

    void Attach(const Form& form) {
        if (std::ranges::all_of(form, &std::string::empty, &FormField::fileName)) {
            // libcurl takes a copy, since the temporary text is gone after this call. An empty
            // form comes this way too and is still sent as a POST.
            Set(CURLOPT_COPYPOSTFIELDS, UrlEncoded(form).c_str());
            return;
        }
        parts.reset(curl_mime_init(easy.get()));
        for (const FormField& field : form) {
            curl_mimepart* part = curl_mime_addpart(parts.get());
            curl_mime_name(part, field.name.c_str());
            // The size is given, so zero bytes inside a file do not end it early.
            curl_mime_data(part, field.value.data(), field.value.size());
            curl_mime_filename(part, field.fileName.empty() ? nullptr : field.fileName.c_str());
            curl_mime_type(part, field.contentType.empty() ? nullptr : field.contentType.c_str());
        }
        Set(CURLOPT_MIMEPOST, parts.get());
    }

    void Advance() {
        int count = 0;
        if (const CURLMcode failure = curl_multi_perform(multi.get(), &count); failure != CURLM_OK) {
            Fail(curl_multi_strerror(failure));
        } else if (const CURLMsg* ending = curl_multi_info_read(multi.get(), &count)) {
            // The ending is reported once; later calls find no message and leave the response as
            // it is.
            Finish(ending->data.result);
        }
    }

    void WaitForNetwork() { curl_multi_poll(multi.get(), nullptr, 0, WAIT_MILLISECONDS, nullptr); }

    HttpResponse response;
    bool isDone = false;

private:
    template <class Value>
    void Set(CURLoption option, Value value) {
        // The value goes through a variadic call that converts nothing, so a numeric option has to
        // be a long already.
        curl_easy_setopt(easy.get(), option, value);
    }

    void Finish(CURLcode result) {
        if (result != CURLE_OK) {
            Fail(result == CURLE_WRITE_ERROR ? "The answer is too large" : curl_easy_strerror(result));
            return;
        }
        long status = 0;
        curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
        response.status = static_cast<int>(status);
        isDone = true;
    }

    void Fail(const char* reason) {
        // This also drops whatever part of the body had arrived.
        response = {.error = reason};
        isDone = true;
    }

    std::unique_ptr<curl_mime, void (*)(curl_mime*)> parts{nullptr, curl_mime_free};
    std::unique_ptr<CURL, void (*)(CURL*)> easy{curl_easy_init(), curl_easy_cleanup};
    std::unique_ptr<CURLM, CURLMcode (*)(CURLM*)> multi{curl_multi_init(), curl_multi_cleanup};
};

HttpRequest::HttpRequest(const std::string& url, std::chrono::milliseconds timeout)
    : transfer(std::make_unique<Transfer>(url, timeout)) {}

// These are defaulted here because unique_ptr can destroy a Transfer only where the class is
// complete.
HttpRequest::HttpRequest(HttpRequest&&) noexcept = default;
HttpRequest& HttpRequest::operator=(HttpRequest&&) noexcept = default;
HttpRequest::~HttpRequest() = default;

HttpRequest HttpRequest::Get(const std::string& url, std::chrono::milliseconds timeout) {
    return {url, timeout};
}

HttpRequest HttpRequest::Post(const std::string& url, const Form& form, std::chrono::milliseconds timeout) {
    HttpRequest request(url, timeout);
    request.transfer->Attach(form);
    return request;
}

bool HttpRequest::IsDone() {
    transfer->Advance();
    while (MustRepeatExactly() && !transfer->isDone) {
        transfer->WaitForNetwork();
        transfer->Advance();
    }
    return transfer->isDone;
}

const HttpResponse& HttpRequest::Response() const {
    return transfer->response;
}

}  // namespace vantorel
