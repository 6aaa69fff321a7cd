#pragma once
// The utility functions that the framework's and the game's Utilities classes share.
#include <string>
#include <utility>

#include "engine/Canvas.h"
#include "engine/Object.h"
#include "framework/SaveValue.h"

namespace Tolvik::Detail {

class UtilitiesCommon {
public:
    static float EaseIn(float t) { return t * t * t; }
    static float EaseOut(float t) { return 1 - (1 - t) * (1 - t) * (1 - t); }
    template <class T>
    static void SwapValue(T& a, T& b) {
        std::swap(a, b);
    }
    // The first canvas on the object or its ancestors, nearest first; null when there is none.
    static Engine::Canvas* GetCanvas(const Engine::Object* object);
    static Engine::Canvas* GetCanvas(const Engine::RectTransform* transform);

    // The JSON text of a value tree, without any whitespace: maps in insertion order, lists, texts,
    // "true"/"false", integers as decimal digits, other numbers in their shortest exact form. Texts
    // and keys get the standard JSON escapes for quote, backslash and control characters (texts
    // without them are written verbatim). With addQuoteEscapes the whole result is escaped once more,
    // so that it can be placed inside a quoted JSON string: {"a":"x"} becomes {\"a\":\"x\"}.
    static std::string ConvertToJsonString(const SaveValue& data, bool addQuoteEscapes);
    // A text with the standard JSON escapes applied (without the enclosing quotes).
    static std::string EscapeJsonText(const std::string& text);
};

}  // namespace Tolvik::Detail
