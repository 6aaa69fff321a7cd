#pragma once
// Reads a level ahead on a worker thread (the one a player will most likely start next), so that
// starting it finds its file read, deciphered and parsed. One level waits at a time: a newer request
// replaces one not yet begun. The thread starts with the first request and ends with this object.
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

namespace ZedovIrod {

class LevelData;

class LevelReadAhead {
public:
    LevelReadAhead() = default;
    ~LevelReadAhead();  // waits for a read in progress
    LevelReadAhead(const LevelReadAhead&) = delete;
    LevelReadAhead& operator=(const LevelReadAhead&) = delete;

    void Request(std::shared_ptr<const LevelData> level);
    // Returns once nothing is waiting or being read (tests).
    void Wait();

private:
    void Run();

    std::mutex lock;
    std::condition_variable changed;
    std::shared_ptr<const LevelData> next;
    bool reading = false;
    bool stopping = false;
    std::jthread worker;  // last: joined before the fields it reads go
};

}  // namespace ZedovIrod
