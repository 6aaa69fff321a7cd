/*
 * Asks a web address whether the player is in the EEA. The constructor starts a detached thread
 * that runs Get through libcurl, loaded at run time, and leaves the outcome in a block shared with
 * the object; Done and GetResult read it under its lock. Destroying the object just raises a flag
 * that the transfer polls. The body of a finished answer is interpreted separately, by
 * InEeaFromAnswer.
 */
#include "ads/LocationCheck.h"

#include <curl/curl.h>
#include <dlfcn.h>

#include <string>
#include <type_traits>

#include "engine/Json.h"

namespace ZedovIrod {

namespace {

constexpr size_t kMaxBody = 64 * 1024;  // the answer is a small JSON object

size_t Append(char* data, size_t size, size_t count, void* user) {
    auto* body = static_cast<std::string*>(user);
    const size_t n = size * count;
    // Returning a number other than n makes libcurl fail the transfer. With 60000 bytes held and
    // 10000 arriving, 70000 exceeds the limit of 65536 and nothing of the chunk is kept.
    if (body->size() + n > kMaxBody) return 0;  // stops the transfer
    body->append(data, n);
    return n;
}

// The HTTP client library, opened the first time a check runs: linked in, it and the dozens of
// libraries it brings would be loaded and bound at every start of the game, which seldom asks.
struct HttpLibrary {
    decltype(&curl_global_init) globalInit = nullptr;
    decltype(&curl_easy_init) init = nullptr;
    decltype(&curl_easy_setopt) setopt = nullptr;
    decltype(&curl_easy_perform) perform = nullptr;
    decltype(&curl_easy_getinfo) getinfo = nullptr;
    decltype(&curl_easy_cleanup) cleanup = nullptr;
    decltype(&curl_easy_strerror) strerror = nullptr;
    std::string error;  // why it is not there

    // The function-local static makes threads that arrive together wait for a single Open. A
    // failed load is remembered too and not tried again in this run.
    static const HttpLibrary& Get() {
        static const HttpLibrary library = Open();
        return library;
    }

private:
    static HttpLibrary Open() {
        HttpLibrary l;
        // The handle stays open, as the function pointers are used until the process ends.
        void* handle = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
        if (!handle) {
            l.error = std::string("the HTTP client library could not be loaded: ") + dlerror();
            return l;
        }
        auto bind = [&](auto& function, const char* name) {
            function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(dlsym(handle, name));
            if (!function && l.error.empty()) l.error = std::string("the HTTP client library lacks ") + name;
        };
        bind(l.globalInit, "curl_global_init");
        bind(l.init, "curl_easy_init");
        bind(l.setopt, "curl_easy_setopt");
        bind(l.perform, "curl_easy_perform");
        bind(l.getinfo, "curl_easy_getinfo");
        bind(l.cleanup, "curl_easy_cleanup");
        bind(l.strerror, "curl_easy_strerror");
        if (l.error.empty()) l.globalInit(CURL_GLOBAL_DEFAULT);  // once, before any thread uses it
        return l;
    }
};

// Asked by the client while it transfers or waits: a non-zero answer ends the transfer.
int StopWhenAbandoned(void* abandoned, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<const std::atomic<bool>*>(abandoned)->load() ? 1 : 0;
}

}  // namespace

LocationCheck::Result LocationCheck::Get(const std::string& url, std::chrono::milliseconds timeout,
                                         const std::atomic<bool>* abandoned) {
    Result result;
    const HttpLibrary& http = HttpLibrary::Get();
    if (!http.error.empty()) {
        result.error = http.error;
        return result;
    }
    CURL* curl = http.init();
    if (!curl) {
        result.error = "the HTTP client could not be started";
        return result;
    }
    char errorText[CURL_ERROR_SIZE] = {};
    http.setopt(curl, CURLOPT_URL, url.c_str());
    http.setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    // Get runs on a worker thread, so libcurl must not use signals for its timeouts.
    http.setopt(curl, CURLOPT_NOSIGNAL, 1L);
    http.setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(timeout.count()));
    http.setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(timeout.count()));
    http.setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    http.setopt(curl, CURLOPT_MAXREDIRS, 3L);
    http.setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    http.setopt(curl, CURLOPT_ERRORBUFFER, errorText);
    http.setopt(curl, CURLOPT_WRITEFUNCTION, Append);
    http.setopt(curl, CURLOPT_WRITEDATA, &result.body);
    if (abandoned) {
        // Progress reports are off by default; without this the abandoned flag would not be looked
        // at.
        http.setopt(curl, CURLOPT_NOPROGRESS, 0L);
        http.setopt(curl, CURLOPT_XFERINFOFUNCTION, StopWhenAbandoned);
        http.setopt(curl, CURLOPT_XFERINFODATA, const_cast<std::atomic<bool>*>(abandoned));
    }
    const CURLcode code = http.perform(curl);
    // Must come before cleanup, which frees the handle the status is read from. It is 0 if no
    // response arrived.
    http.getinfo(curl, CURLINFO_RESPONSE_CODE, &result.status);
    http.cleanup(curl);
    if (code != CURLE_OK) {
        // libcurl does not fill errorText for every failure, so the general text of the code
        // stands in. The body is dropped because a cut-off answer must not be parsed.
        result.error = errorText[0] ? errorText : http.strerror(code);
        result.body.clear();
    } else if (result.status >= 400) {
        result.error = "HTTP/" + std::to_string(result.status);
    } else {
        result.ok = true;
    }
    return result;
}

std::optional<bool> LocationCheck::InEeaFromAnswer(const std::string& body) {
    const auto json = Engine::JsonNode::Parse(body);
    if (!json || !json->IsObject()) return std::nullopt;
    const Engine::JsonNode answer = (*json)["is_request_in_eea_or_unknown"];
    if (!answer.IsBool()) return std::nullopt;
    return answer.AsBool();
}

LocationCheck::LocationCheck(std::string url, std::chrono::milliseconds timeout) {
    // The thread holds its own reference to the shared block and does not capture this, so it can
    // finish after the object is gone. Get runs before the lock is taken; otherwise Done would
    // block a frame for as long as the network does.
    std::thread([state = shared, url = std::move(url), timeout] {
        Result r = Get(url, timeout, &state->abandoned);
        std::lock_guard guard(state->lock);
        // Result and flag change under one lock, so a true Done means a complete result.
        state->result = std::move(r);
        state->done = true;
    }).detach();
}

LocationCheck::~LocationCheck() {
    shared->abandoned = true;
}

bool LocationCheck::Done() const {
    std::lock_guard guard(shared->lock);
    return shared->done;
}

// Before Done turns true this gives a default Result, with ok false and no error text.
LocationCheck::Result LocationCheck::GetResult() const {
    std::lock_guard guard(shared->lock);
    return shared->result;
}

}  // namespace ZedovIrod
