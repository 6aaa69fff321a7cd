#pragma once
// One HTTP(S) GET of the location endpoint on a worker thread, so that no frame waits for the network.
// Poll Done() each frame and read Result() once it is; the destructor waits for the request (at most the
// timeout).
#include <chrono>
#include <memory>
#include <mutex>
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

    // The request itself, on the calling thread.
    static Result Get(const std::string& url, std::chrono::milliseconds timeout);

private:
    mutable std::mutex lock;
    bool done = false;
    Result result;
    std::jthread worker;  // last: joined before the fields it writes go
};

}  // namespace ZedovIrod
