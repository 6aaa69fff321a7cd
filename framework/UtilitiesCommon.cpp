/*
 * Turns a tree of save values into one line of JSON, and finds the canvas an element sits under.
 * Append walks the tree recursively and adds each piece to a single output string passed down by
 * reference, so nothing is joined twice. Keys and texts both go through AppendEscaped, which
 * EscapeJsonText also uses for the optional second pass over the finished result.
 */
#include "framework/UtilitiesCommon.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "engine/Utf8.h"

namespace Tolvik::Detail {

namespace {

void AppendEscaped(const std::string& text, std::string& out) {
    for (size_t i = 0; i < text.size(); ++i) {
        const char ch = text[i];
        // Plain char may be signed, which would make bytes from 0x80 up negative and send them to
        // the control character branch.
        const auto c = static_cast<unsigned char>(ch);
        if (c >= 0x80) {
            // A broken byte sequence is written as U+FFFD: a file of JSON must be UTF-8, and a reader
            // refuses one that is not whole, with every other value in it.
            const size_t bytes = Engine::Utf8::CharacterBytes(text, i);
            // A byte from 0x80 up cannot be a whole character alone, so a length of 1 marks a
            // broken sequence. Each such byte gets its own replacement character.
            if (bytes == 1)
                out += "\xEF\xBF\xBD";
            else
                out.append(text, i, bytes);
            // The loop's own ++i takes the last step: a three-byte character adds 2 here and 1
            // there.
            i += bytes - 1;
            continue;
        }
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\b':
                out += "\\b";
                break;
            case '\f':
                out += "\\f";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (c < 0x20) {
                    char buf[8];
                    std::snprintf(buf, sizeof buf, "\\u%04X", c);
                    out += buf;
                } else {
                    out += ch;
                }
        }
    }
}

void AppendText(const std::string& text, std::string& out) {
    out += '"';
    AppendEscaped(text, out);
    out += '"';
}

void AppendNumber(double d, std::string& out) {
    if (!std::isfinite(d)) {
        out += "null";  // JSON has no form for these; a reader sees a missing value
        return;
    }
    char buf[32];
    // Without a format or precision, to_chars writes the shortest text that reads back as the same
    // double (0.1 gives 0.1), whatever the locale. Its longest result is well under 32 characters.
    // It adds no closing zero, hence the append up to result.ptr.
    auto result = std::to_chars(buf, buf + sizeof buf, d);
    out.append(buf, result.ptr);
}

void Append(const SaveValue& value, std::string& out) {
    switch (value.GetKind()) {
        case SaveValue::Kind::Map: {
            const SaveMap& map = value.AsMap();
            out += '{';
            for (size_t i = 0; i < map.Size(); ++i) {
                if (i) out += ',';
                AppendText(map.KeyAt(i), out);
                out += ':';
                Append(map.ValueAt(i), out);
            }
            out += '}';
            break;
        }
        case SaveValue::Kind::List: {
            out += '[';
            bool first = true;
            for (const SaveValue& item : value.AsList()) {
                if (!first) out += ',';
                first = false;
                Append(item, out);
            }
            out += ']';
            break;
        }
        case SaveValue::Kind::Text:
            AppendText(value.AsText(), out);
            break;
        case SaveValue::Kind::Bool:
            out += value.AsBool() ? "true" : "false";
            break;
        case SaveValue::Kind::Int:
            out += std::to_string(value.AsInt());
            break;
        case SaveValue::Kind::Double:
            AppendNumber(value.AsDouble(), out);
            break;
    }
}

}  // namespace

// The search starts at the object itself, so an object that carries a canvas gets its own. A null
// object skips the loop and gives null.
Engine::Canvas* UtilitiesCommon::GetCanvas(const Engine::Object* object) {
    for (const Engine::Object* o = object; o; o = o->Parent())
        if (auto* canvas = o->GetComponent<Engine::Canvas>()) return canvas;
    return nullptr;
}

Engine::Canvas* UtilitiesCommon::GetCanvas(const Engine::RectTransform* transform) {
    return transform ? GetCanvas(&transform->GameObject()) : nullptr;
}

std::string UtilitiesCommon::ConvertToJsonString(const SaveValue& data, bool addQuoteEscapes) {
    std::string out;
    Append(data, out);
    // The second pass also escapes the backslashes of the first: a newline in a text is \n after
    // Append and \\n here.
    return addQuoteEscapes ? EscapeJsonText(out) : out;
}

std::string UtilitiesCommon::EscapeJsonText(const std::string& text) {
    std::string out;
    // The extra eighth only leaves room for some escapes; the string still grows if there are
    // more.
    out.reserve(text.size() + text.size() / 8);
    AppendEscaped(text, out);
    return out;
}

}  // namespace Tolvik::Detail
