/*
 * Reads JSON text into a shared, constant document and hands out light nodes that point into it.
 * Read screens the text, parses it and wraps the result; the index operators and Elements then
 * step to children, each holding the same root so that its pointer stays valid. Wrong kinds and
 * absent members give a missing node, so lookups can be chained and the As... conversions end in a
 * default.
 */
#include "engine/Json.h"

#include <climits>
#include <cmath>
#include <cstdlib>

namespace Engine {

namespace {
// Converting an out-of-range double to an integer is undefined, so NaN and both ends are settled
// before the cast.
long long Saturate(double d) {
    if (std::isnan(d)) return 0;
    // 2^63 is exactly representable; every double below it converts without overflow.
    if (d >= 9223372036854775808.0) return LLONG_MAX;
    if (d <= -9223372036854775808.0) return LLONG_MIN;
    return static_cast<long long>(d);
}
}  // namespace

int JsonNode::NestingDepth(std::string_view text, int limit) {
    int depth = 0, deepest = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            // Skips the escaped character, so that \" does not end the string.
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            // Stops at the first level past the limit: "[[1]]" with limit 1 returns 2 at the
            // second bracket.
            if (++depth > deepest && (deepest = depth) > limit) return deepest;
        } else if ((c == ']' || c == '}') && depth > 0) {
            // A stray closing bracket leaves depth at 0, so it cannot hide later nesting.
            --depth;
        }
    }
    return deepest;
}

std::optional<JsonNode> JsonNode::Parse(std::string_view text) {
    Expected<JsonNode> read = Read(text);
    if (!read) return std::nullopt;
    return std::move(read).Value();
}

Expected<JsonNode> JsonNode::Read(std::string_view text) {
    // The parser takes a NUL byte for the end of the text, so that "{}\0garbage" would read as "{}";
    // no JSON text holds one.
    if (text.find('\0') != std::string_view::npos) return Failure("holds a NUL byte");
    // Has to come before the parse, since it is what bounds the nesting the parser meets.
    if (NestingDepth(text) > kMaxDepth)
        return Failure("nested deeper than " + std::to_string(kMaxDepth) + " levels");
    // The document is kept in insertion order so that Keys() answers in the order written.
    nlohmann::ordered_json doc;
    try {
        doc = nlohmann::ordered_json::parse(text);
    } catch (const nlohmann::json::exception& e) {
        return Failure(e.what());
    }
    auto root = std::make_shared<const nlohmann::ordered_json>(std::move(doc));
    return JsonNode(root);
}

JsonNode JsonNode::operator[](std::string_view key) const {
    if (!IsObject()) return {};
    auto it = value->find(key);
    if (it == value->end()) return {};
    return JsonNode(root, &*it);
}

JsonNode JsonNode::operator[](size_t index) const {
    if (!IsArray() || index >= value->size()) return {};
    return JsonNode(root, &(*value)[index]);
}

// The kind is tested first because the library's size() is 1 for a number, text or boolean.
size_t JsonNode::Count() const {
    if (IsArray() || IsObject()) return value->size();
    return 0;
}

std::vector<JsonNode> JsonNode::Elements() const {
    std::vector<JsonNode> out;
    if (IsArray())
        for (auto& v : *value) out.push_back(JsonNode(root, &v));
    return out;
}

std::vector<std::string> JsonNode::Keys() const {
    std::vector<std::string> out;
    if (IsObject())
        for (auto it = value->begin(); it != value->end(); ++it) out.push_back(it.key());
    return out;
}

std::string JsonNode::AsString() const {
    if (!value) return {};
    if (value->is_string()) return value->get<std::string>();
    // A text is returned above without dump(), which would put it in quotes.
    if (value->is_number() || value->is_boolean()) return value->dump();
    return {};
}

long long JsonNode::AsInt() const {
    if (!value) return 0;
    // Must precede the integer test, which also accepts unsigned values; one above LLONG_MAX would
    // turn negative there.
    if (value->is_number_unsigned()) {
        const auto u = value->get<unsigned long long>();
        return u > static_cast<unsigned long long>(LLONG_MAX) ? LLONG_MAX : static_cast<long long>(u);
    }
    if (value->is_number_integer()) return value->get<long long>();
    if (value->is_number()) return Saturate(value->get<double>());
    if (value->is_boolean()) return value->get<bool>() ? 1 : 0;
    // Reads the leading number and ignores the rest: "12abc" gives 12, "abc" gives 0.
    if (value->is_string()) return std::strtoll(value->get_ref<const std::string&>().c_str(), nullptr, 10);
    return 0;
}

int JsonNode::AsInt32() const {
    const long long v = AsInt();
    // For example, 3000000000 becomes 2147483647 instead of wrapping.
    return v > INT_MAX ? INT_MAX : v < INT_MIN ? INT_MIN : static_cast<int>(v);
}

double JsonNode::AsDouble() const {
    if (!value) return 0;
    if (value->is_number()) return value->get<double>();
    if (value->is_boolean()) return value->get<bool>() ? 1 : 0;
    if (value->is_string()) return std::strtod(value->get_ref<const std::string&>().c_str(), nullptr);
    return 0;
}

bool JsonNode::AsBool() const {
    if (!value) return false;
    if (value->is_boolean()) return value->get<bool>();
    if (value->is_number()) return value->get<double>() != 0;
    // The match is exact: the texts "True" and "1" read as false.
    if (value->is_string()) return value->get_ref<const std::string&>() == "true";
    return false;
}

}  // namespace Engine
