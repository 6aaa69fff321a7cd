#pragma once
// A headless scene with a canvas, a stepped 1/60 s clock and a record of the engine's log.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/headless/HeadlessRunner.h"

namespace FrameworkTests {

class LogRecord {
public:
    LogRecord() {
        Engine::Log::SetEcho(false);
        logMessages = Engine::Log::OnMessage().Subscribe(
            [this](const std::string& text, const std::string&, Engine::Log::Type type) {
                lines.emplace_back(type, text);
            });
    }
    ~LogRecord() {
        logMessages.Reset();
        Engine::Log::SetEcho(true);
    }
    LogRecord(const LogRecord&) = delete;
    LogRecord& operator=(const LogRecord&) = delete;

    // Lines of that type containing the text.
    int Count(Engine::Log::Type type, const std::string& text) const {
        int n = 0;
        for (auto& [t, line] : lines)
            if (t == type && line.find(text) != std::string::npos) ++n;
        return n;
    }
    int Count(Engine::Log::Type type) const {
        int n = 0;
        for (auto& l : lines)
            if (l.first == type) ++n;
        return n;
    }
    void Clear() { lines.clear(); }
    std::vector<std::pair<Engine::Log::Type, std::string>> lines;

private:
    Engine::Subscription logMessages;
};

class SceneTest : public ::testing::Test {
protected:
    SceneTest() { Engine::Time::Reset(); }

    Engine::Object* Make(const std::string& name, Engine::Object* parent = nullptr) {
        return scene.CreateObject(name, parent ? parent : canvas);
    }
    void Frames(int n = 1) { runner.Step(n); }
    void RunFor(float seconds) { runner.RunFor(seconds); }
    // Frames until the condition holds, with real time for what other threads deliver (an advert
    // SDK's callbacks); false when it still fails after that many seconds.
    template <class F>
    bool FramesUntil(F done, double seconds = 8) {
        auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!done()) {
            if (std::chrono::steady_clock::now() > end) return false;
            Frames();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

    LogRecord log;
    Engine::HeadlessRunner runner;
    Engine::Scene scene;
    Engine::Object* canvas = scene.CreateCanvas();
};

}  // namespace FrameworkTests
