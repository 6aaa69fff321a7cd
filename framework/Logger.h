#pragma once
// Tagged logging ("[Tag] message") to the engine's log, mirrored on an optional on-screen label, where
// warnings and errors can be coloured. Exceptions from the engine's log are shown on the label too.
#include <string>
#include <string_view>

#include "engine/Event.h"
#include "engine/Log.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Text.h"
#include "framework/RuntimeState.h"

namespace Tolvik {

class Logger : public Engine::Component {
public:
    Engine::Text* logText = nullptr;  // optional on-screen log
    bool enableTextColor = false;
    Engine::Color warningColor = Engine::Color::White();
    Engine::Color errorColor = Engine::Color::White();

    static Logger* Instance();
    static void Log(std::string_view tag, std::string_view message);
    static void LogWarning(std::string_view tag, std::string_view message);
    static void LogError(std::string_view tag, std::string_view message);
    // "<color=#RRGGBBAA>text</color>".
    static std::string AddColorTags(std::string_view text, Engine::Color color);

    std::unique_ptr<Engine::Component> Clone() const override { return Engine::CloneAs(*this); }
    void RemapReferences(const Engine::CloneMap& map) override { logText = map.Remap(logText); }

    ~Logger() override;

protected:
    void Awake() override;

private:
    void Initialize();
    void AddLogToText(const std::string& text);
    void AddWarningLogToText(const std::string& text);
    void AddErrorLogToText(const std::string& text);
    void EngineLogCallback(const std::string& condition, const std::string& stackTrace,
                           Engine::Log::Type logType);

    static inline Logger* instance = nullptr;
    RuntimeState<Engine::Subscription> logMessages;
    bool initialized = false;
};

}  // namespace Tolvik
