/*
 * Stores a map as two parallel vectors, where a key and its value share an index, finds keys by a
 * linear scan, and compares whole value trees recursively.
 */
#include "framework/SaveValue.h"

namespace Tolvik {

bool SaveMap::Add(std::string key, SaveValue value) {
    if (Contains(key)) return false;
    keys.push_back(std::move(key));
    values.push_back(std::move(value));
    return true;
}

void SaveMap::Set(std::string key, SaveValue value) {
    for (size_t i = 0; i < keys.size(); ++i)
        if (keys[i] == key) {
            values[i] = std::move(value);
            return;
        }
    keys.push_back(std::move(key));
    values.push_back(std::move(value));
}

bool SaveMap::Contains(std::string_view key) const {
    return Find(key) != nullptr;
}

const SaveValue* SaveMap::Find(std::string_view key) const {
    for (size_t i = 0; i < keys.size(); ++i)
        if (keys[i] == key) return &values[i];
    return nullptr;
}

bool SaveValue::operator==(const SaveValue& other) const {
    // Kinds are never converted for comparison: Int 1 and Double 1.0 differ, although AsDouble()
    // reads both as 1.
    if (kind != other.kind) return false;
    switch (kind) {
        case Kind::Bool:
            return boolValue == other.boolValue;
        case Kind::Int:
            return intValue == other.intValue;
        case Kind::Double:
            return doubleValue == other.doubleValue;
        case Kind::Text:
            return text == other.text;
        case Kind::List:
            return list == other.list;
        case Kind::Map:
            // Member order counts here: the same keys and values added in another order compare
            // unequal.
            return map == other.map;
    }
    return false;
}

}  // namespace Tolvik
