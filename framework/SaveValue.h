#pragma once
// The values a saveable hands to the save manager: a tree of maps, lists, texts, booleans and numbers.
//
//   Tolvik::SaveMap block;
//   block.Add("version", 2);
//   block.Add("found_words", std::vector<std::string>{"EAT", "ATE"});
//   block.Add("is_music_on", true);
//   Tolvik::SaveList grid;                       // a list of lists
//   grid.push_back(std::vector<int>{65, 84});
//   block.Add("character_grid", grid);
//   Tolvik::SaveMap record;
//   record.Add("id", "12");
//   block.Add("levels", Tolvik::SaveList{record});
//
// Kinds: Bool, Int (64-bit; every C++ integer type but bool and the character types converts to it),
// Double, Text (UTF-8), List (SaveList, an ordered sequence) and Map (SaveMap, text keys in insertion
// order). Any std::vector of convertible values converts to a List, nested vectors included. A value is
// never absent: a default-made SaveValue is an empty map.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace Tolvik {

class SaveValue;
using SaveList = std::vector<SaveValue>;

// Text keys to values, written in the order the keys were first added.
class SaveMap {
public:
    SaveMap() = default;
    SaveMap(std::initializer_list<std::pair<std::string, SaveValue>> members);

    // Adds a member; false (and nothing changes) when the key is already present.
    bool Add(std::string key, SaveValue value);
    // Adds or replaces a member, keeping the original position of a replaced key.
    void Set(std::string key, SaveValue value);
    bool Contains(std::string_view key) const;
    const SaveValue* Find(std::string_view key) const;  // null when absent

    size_t Size() const { return keys.size(); }
    bool Empty() const { return keys.empty(); }
    const std::vector<std::string>& Keys() const { return keys; }
    const std::vector<SaveValue>& Values() const { return values; }
    const std::string& KeyAt(size_t i) const { return keys[i]; }
    const SaveValue& ValueAt(size_t i) const;

    bool operator==(const SaveMap& other) const;

private:
    std::vector<std::string> keys;
    std::vector<SaveValue> values;
};

class SaveValue {
public:
    enum class Kind { Bool, Int, Double, Text, List, Map };

    SaveValue() : value(SaveMap{}) {}
    SaveValue(bool b) : value(b) {}
    template <class I>
        requires(std::is_integral_v<I> && !std::is_same_v<I, bool> && !std::is_same_v<I, char> &&
                 !std::is_same_v<I, char8_t> && !std::is_same_v<I, char16_t> && !std::is_same_v<I, char32_t> &&
                 !std::is_same_v<I, wchar_t>)
    SaveValue(I i) : value(static_cast<int64_t>(i)) {}
    SaveValue(float d) : value(static_cast<double>(d)) {}
    SaveValue(double d) : value(d) {}
    SaveValue(const char* text) : value(std::string(text)) {}
    SaveValue(std::string text) : value(std::move(text)) {}
    SaveValue(std::string_view text) : value(std::string(text)) {}
    SaveValue(SaveList list) : value(std::move(list)) {}
    SaveValue(SaveMap map) : value(std::move(map)) {}
    template <class T>
        requires(!std::is_same_v<T, SaveValue>)
    SaveValue(const std::vector<T>& items) : value(SaveList{}) {
        auto& list = std::get<SaveList>(value);
        list.reserve(items.size());
        for (const T& item : items) list.emplace_back(SaveValue(item));
    }
    SaveValue(const std::vector<bool>& flags) : value(SaveList{}) {
        auto& list = std::get<SaveList>(value);
        for (bool f : flags) list.emplace_back(f);
    }

    Kind GetKind() const { return static_cast<Kind>(value.index()); }
    bool IsBool() const { return GetKind() == Kind::Bool; }
    bool IsInt() const { return GetKind() == Kind::Int; }
    bool IsDouble() const { return GetKind() == Kind::Double; }
    bool IsText() const { return GetKind() == Kind::Text; }
    bool IsList() const { return GetKind() == Kind::List; }
    bool IsMap() const { return GetKind() == Kind::Map; }

    // Typed reads; the caller checks the kind first (a wrong kind throws std::bad_variant_access).
    bool AsBool() const { return std::get<bool>(value); }
    int64_t AsInt() const { return std::get<int64_t>(value); }
    double AsDouble() const { return std::get<double>(value); }
    const std::string& AsText() const { return std::get<std::string>(value); }
    const SaveList& AsList() const { return std::get<SaveList>(value); }
    SaveList& AsList() { return std::get<SaveList>(value); }
    const SaveMap& AsMap() const { return std::get<SaveMap>(value); }
    SaveMap& AsMap() { return std::get<SaveMap>(value); }

    bool operator==(const SaveValue& other) const { return value == other.value; }

private:
    std::variant<bool, int64_t, double, std::string, SaveList, SaveMap> value;
};

inline SaveMap::SaveMap(std::initializer_list<std::pair<std::string, SaveValue>> members) {
    for (auto& m : members) Add(m.first, m.second);
}
inline const SaveValue& SaveMap::ValueAt(size_t i) const { return values[i]; }
inline bool SaveMap::operator==(const SaveMap& other) const {
    return keys == other.keys && values == other.values;
}

}  // namespace Tolvik
