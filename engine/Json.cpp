#include "engine/Json.h"

#include <cstdlib>

namespace Engine {

std::optional<JsonNode> JsonNode::Parse(std::string_view text) {
    // The document is kept in insertion order so that Keys() answers in the order written.
    auto doc = nlohmann::ordered_json::parse(text, nullptr, false);
    if (doc.is_discarded()) return std::nullopt;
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
    if (value->is_number() || value->is_boolean()) return value->dump();
    return {};
}

long long JsonNode::AsInt() const {
    if (!value) return 0;
    if (value->is_number_integer()) return value->get<long long>();
    if (value->is_number()) return static_cast<long long>(value->get<double>());
    if (value->is_boolean()) return value->get<bool>() ? 1 : 0;
    if (value->is_string()) return std::strtoll(value->get_ref<const std::string&>().c_str(), nullptr, 10);
    return 0;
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
    if (value->is_string()) return value->get_ref<const std::string&>() == "true";
    return false;
}

}  // namespace Engine
