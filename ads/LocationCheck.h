#pragma once
// One HTTP(S) GET of the location endpoint on a worker thread, so that no frame waits for the network.
// Poll Done() each frame and read Result() once it is. The destructor never waits: a request still
// running is abandoned (it stops at its next progress report, within about a second) and its thread
// ends by itself, so that quitting during a check is as quick as any other quit.
#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace ZedovIrod {

class LocationCheck {
public:
    struct Result {
        bool ok = false;  // an answer with a status below 400 came
        long status = 0;  // HTTP status, 0 when none came
        std::string body;
        std::string error;  // why there is no usable answer
    };

    LocationCheck(std::string url, std::chrono::milliseconds timeout = std::chrono::milliseconds(4000));
    ~LocationCheck();
    LocationCheck(const LocationCheck&) = delete;
    LocationCheck& operator=(const LocationCheck&) = delete;

    bool Done() const;
    Result GetResult() const;

    // Whether the answer's body says the request came from the EEA (or from nowhere known): a JSON object
    // whose "is_request_in_eea_or_unknown" is a boolean. Nothing for any other body.
    static std::optional<bool> InEeaFromAnswer(const std::string& body);

    // The request itself, on the calling thread; it stops early once *abandoned turns true.
    static Result Get(const std::string& url, std::chrono::milliseconds timeout,
                      const std::atomic<bool>* abandoned = nullptr);

private:
    // Shared with the worker, which may outlive the check.
    struct Shared {
        std::mutex lock;
        bool done = false;
        Result result;
        std::atomic<bool> abandoned = false;
    };
    std::shared_ptr<Shared> shared = std::make_shared<Shared>();
};

}  // namespace ZedovIrod
