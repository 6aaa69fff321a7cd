#pragma once
// The engine's log. Every message is raised on OnMessage (text, stack trace, type) and echoed to
// standard error unless echo is off.
#include <string>
#include <string_view>

#include "engine/Event.h"

namespace Engine {

class Log {
public:
    enum class Type { Info, Warning, Error, Exception };

    static void Info(std::string_view message);
    static void Warning(std::string_view message);
    static void Error(std::string_view message);
    static void Exception(std::string_view message, std::string_view stackTrace = {});

    static Event<const std::string&, const std::string&, Type>& OnMessage();
    static void SetEcho(bool echo);
    static void SetEchoMinimum(Type minimum);  // echo only messages of at least this type
};

}  // namespace Engine
