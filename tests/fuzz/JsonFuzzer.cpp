// The JSON reader: any text parses or is refused, and every read of every node is defined.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/Json.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    auto doc = Engine::JsonNode::Parse(text);
    if (!doc) return 0;
    std::vector<Engine::JsonNode> todo{*doc};
    while (!todo.empty()) {
        Engine::JsonNode node = todo.back();
        todo.pop_back();
        (void)node.AsInt();
        (void)node.AsInt32();
        (void)node.AsDouble();
        (void)node.AsBool();
        (void)node.AsString();
        for (const auto& element : node.Elements()) todo.push_back(element);
        for (const auto& key : node.Keys()) todo.push_back(node[key]);
    }
    return 0;
}
