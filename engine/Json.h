#pragma once
// A lenient view of a parsed JSON document: a missing member or an element of the wrong kind reads as
// empty text, 0, false or an empty array, as the save and level readers want.
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Expected.h"

namespace Engine {

class JsonNode {
public:
    JsonNode() = default;  // the missing node
    explicit JsonNode(std::shared_ptr<const nlohmann::ordered_json> document)
        : root(std::move(document)), value(root.get()) {}

    // No file of ours nests deeper than a handful of levels; text nested deeper than this is refused
    // before it is parsed, so that no input can exhaust the stack.
    static constexpr int kMaxDepth = 64;

    // Parses text; nothing when it is not JSON or nests deeper than kMaxDepth.
    static std::optional<JsonNode> Parse(std::string_view text);
    // The same, saying why the text is refused.
    [[nodiscard]] static Expected<JsonNode> Read(std::string_view text);
    // How deeply arrays and objects nest in the text (brackets inside strings do not count); it
    // stops counting once past limit.
    static int NestingDepth(std::string_view text, int limit = kMaxDepth);

    bool Exists() const { return value != nullptr; }
    bool IsObject() const { return value && value->is_object(); }
    bool IsArray() const { return value && value->is_array(); }
    bool IsString() const { return value && value->is_string(); }
    bool IsNumber() const { return value && value->is_number(); }
    bool IsBool() const { return value && value->is_boolean(); }
    bool IsNull() const { return !value || value->is_null(); }

    bool Has(std::string_view key) const { return IsObject() && value->contains(key); }
    JsonNode operator[](std::string_view key) const;
    JsonNode operator[](size_t index) const;
    size_t Count() const;  // elements of an array or members of an object; 0 otherwise
    std::vector<JsonNode> Elements() const;
    std::vector<std::string> Keys() const;  // member names of an object in document order

    std::string AsString() const;  // a text; a number or boolean as its JSON text; else ""
    // A number (truncated toward zero); a numeric text; a boolean as 0/1; else 0. Values beyond the
    // range saturate at its ends and NaN reads 0.
    long long AsInt() const;
    int AsInt32() const;  // AsInt() saturated to the 32-bit range
    double AsDouble() const;
    bool AsBool() const;  // a boolean; a number != 0; "true"; else false

    const nlohmann::ordered_json* Raw() const { return value; }

private:
    JsonNode(std::shared_ptr<const nlohmann::ordered_json> document, const nlohmann::ordered_json* v)
        : root(std::move(document)), value(v) {}
    std::shared_ptr<const nlohmann::ordered_json> root;
    const nlohmann::ordered_json* value = nullptr;
};

}  // namespace Engine
