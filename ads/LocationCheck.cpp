/*
 * Fetches a web address on a worker thread so the caller is never held up by the network. The
 * constructor starts the request; the owner polls Done and then reads GetResult, both sharing one
 * lock with the worker. Destroying the object waits for the worker.
 */
#include "ads/LocationCheck.h"

#include <curl/curl.h>

namespace ZedovIrod {

namespace {

constexpr size_t kMaxBody = 64 * 1024;  // the answer is a small JSON object

size_t Append(char* data, size_t size, size_t count, void* user) {
    auto* body = static_cast<std::string*>(user);
    const size_t n = size * count;
    // Returning fewer bytes than were offered makes libcurl fail the transfer, and Get then clears
    // the partial body.
    if (body->size() + n > kMaxBody) return 0;  // stops the transfer
    body->append(data, n);
    return n;
}

void GlobalInit() {
    static std::once_flag once;
    // call_once keeps checks started together from running libcurl's global set-up at the same
    // time.
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

}  // namespace

LocationCheck::Result LocationCheck::Get(const std::string& url, std::chrono::milliseconds timeout) {
    GlobalInit();
    Result result;
    CURL* curl = curl_easy_init();
    if (!curl) {
        result.error = "the HTTP client could not be started";
        return result;
    }
    char errorText[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    // Keeps libcurl from using signals for timeouts, which does not suit a worker thread.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(timeout.count()));
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(timeout.count()));
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 3L);
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Append);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &result.body);
    const CURLcode code = curl_easy_perform(curl);
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &result.status);
    curl_easy_cleanup(curl);
    if (code != CURLE_OK) {
        result.error = errorText[0] ? errorText : curl_easy_strerror(code);
        // A broken transfer leaves no partial body, whereas an HTTP error such as 404 keeps its
        // body beside the error HTTP/404.
        result.body.clear();
    } else if (result.status >= 400) {
        result.error = "HTTP/" + std::to_string(result.status);
    } else {
        result.ok = true;
    }
    return result;
}

LocationCheck::LocationCheck(std::string url, std::chrono::milliseconds timeout) {
    worker = std::thread([this, url = std::move(url), timeout] {
        Result r = Get(url, timeout);
        std::lock_guard guard(lock);
        result = std::move(r);
        // Set under the same lock as the result, so whoever sees done also sees the whole result.
        done = true;
    });
}

LocationCheck::~LocationCheck() {
    // The worker writes to this object's members, so it must finish first; this can block until
    // the timeout.
    if (worker.joinable()) worker.join();
}

bool LocationCheck::Done() const {
    std::lock_guard guard(lock);
    return done;
}

// Before Done is true this returns an empty result.
LocationCheck::Result LocationCheck::GetResult() const {
    std::lock_guard guard(lock);
    return result;
}

}  // namespace ZedovIrod
