/*
 * Sends each tagged message to the engine's log first, then appends it to the label of the one
 * registered Logger, if there is one. Exceptions take another path: a subscription to the engine's
 * log brings them to EngineLogCallback, which adds them in the error colour.
 */
#include "framework/Logger.h"

#include <cmath>
#include <cstdio>

#include "engine/Scene.h"

namespace Tolvik {

namespace {

std::string Tagged(std::string_view tag, std::string_view message) {
    std::string text = "[";
    text.append(tag);
    text += "] ";
    text.append(message);
    return text;
}

// Clamping keeps each channel to two hex digits, so four of them and the ending zero fill the
// nine-byte buffer in AddColorTags. A channel of 0.5 gives 127.5, rounded to 128, or 80 in hex.
int ToByte(float channel) {
    return static_cast<int>(std::lround(Engine::Clamp01(channel) * 255.0f));
}

}  // namespace

// A message logged before Awake finds the Logger in the scene and initialises it here; the
// initialized flag then keeps it from subscribing twice.
Logger* Logger::Instance() {
    if (!instance)
        if (auto* scene = Engine::Scene::Current())
            if (auto* found = scene->FindObjectOfType<Logger>()) {
                instance = found;
                found->Initialize();
            }
    return instance;
}

void Logger::Awake() {
    if (!instance) {
        instance = this;
        Initialize();
    } else if (instance != this) {
        // The extra Logger stays in the scene but is not initialised, so an exception is not shown
        // through it as well.
        Engine::Log::Warning("[Logger] There is more than one Logger in the scene.");
    }
}

Logger::~Logger() {
    // The subscribed lambda holds this, so the subscription has to end with the object.
    logMessages->Reset();
    if (instance == this) instance = nullptr;
}

void Logger::Initialize() {
    if (initialized) return;
    initialized = true;
    *logMessages = Engine::Log::OnMessage().Subscribe(
        [this](const std::string& condition, const std::string& stackTrace, Engine::Log::Type type) {
            EngineLogCallback(condition, stackTrace, type);
        });
}

void Logger::Log(std::string_view tag, std::string_view message) {
    std::string text = Tagged(tag, message);
    Engine::Log::Info(text);
    if (Logger* logger = Instance(); logger && logger->logText) logger->AddLogToText(text);
}

void Logger::LogWarning(std::string_view tag, std::string_view message) {
    std::string text = Tagged(tag, message);
    Engine::Log::Warning(text);
    if (Logger* logger = Instance(); logger && logger->logText) logger->AddWarningLogToText(text);
}

void Logger::LogError(std::string_view tag, std::string_view message) {
    std::string text = Tagged(tag, message);
    Engine::Log::Error(text);
    if (Logger* logger = Instance(); logger && logger->logText) logger->AddErrorLogToText(text);
}

std::string Logger::AddColorTags(std::string_view text, Engine::Color color) {
    char hex[9];
    std::snprintf(hex, sizeof hex, "%02X%02X%02X%02X", ToByte(color.r), ToByte(color.g), ToByte(color.b),
                  ToByte(color.a));
    std::string out = "<color=#";
    out += hex;
    out += ">";
    out.append(text);
    out += "</color>";
    return out;
}

void Logger::AddLogToText(const std::string& text) {
    if (!logText) return;
    // The line break comes first, so text added to an empty label starts on its second line.
    logText->SetText(logText->GetText() + "\n" + text);
}

void Logger::AddWarningLogToText(const std::string& text) {
    AddLogToText(enableTextColor ? AddColorTags(text, warningColor) : text);
}

void Logger::AddErrorLogToText(const std::string& text) {
    AddLogToText(enableTextColor ? AddColorTags(text, errorColor) : text);
}

void Logger::EngineLogCallback(const std::string& condition, const std::string& stackTrace,
                               Engine::Log::Type logType) {
    // Other types are ignored because Log, LogWarning and LogError have already put their text on
    // the label; passing them on would show it twice.
    if (logType != Engine::Log::Type::Exception) return;
    std::string trace = stackTrace;
    // Drops the last character of the trace; the check is needed because pop_back on an empty
    // string is undefined.
    if (!trace.empty()) trace.pop_back();
    AddErrorLogToText(condition + "\n" + trace);
}

}  // namespace Tolvik
