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

    SaveValue() : kind(Kind::Map) {}
    SaveValue(bool b) : kind(Kind::Bool), boolValue(b) {}
    template <class I>
    requires(std::is_integral_v<I> && !std::is_same_v<I, bool> && !std::is_same_v<I, char> &&
             !std::is_same_v<I, char8_t> && !std::is_same_v<I, char16_t> && !std::is_same_v<I, char32_t> &&
             !std::is_same_v<I, wchar_t>) SaveValue(I i)
        : kind(Kind::Int), intValue(static_cast<int64_t>(i)) {}
    SaveValue(float d) : kind(Kind::Double), doubleValue(static_cast<double>(d)) {}
    SaveValue(double d) : kind(Kind::Double), doubleValue(d) {}
    SaveValue(const char* t) : kind(Kind::Text), text(t) {}
    SaveValue(std::string t) : kind(Kind::Text), text(std::move(t)) {}
    SaveValue(std::string_view t) : kind(Kind::Text), text(t) {}
    SaveValue(SaveList l) : kind(Kind::List), list(std::move(l)) {}
    SaveValue(SaveMap m) : kind(Kind::Map), map(std::move(m)) {}
    template <class T>
    requires(!std::is_same_v<T, SaveValue>) SaveValue(const std::vector<T>& items) : kind(Kind::List) {
        list.reserve(items.size());
        for (const T& item : items) list.push_back(SaveValue(item));
    }
    SaveValue(const std::vector<bool>& flags) : kind(Kind::List) {
        list.reserve(flags.size());
        for (bool f : flags) list.push_back(SaveValue(f));
    }

    Kind GetKind() const { return kind; }
    bool IsBool() const { return kind == Kind::Bool; }
    bool IsInt() const { return kind == Kind::Int; }
    bool IsDouble() const { return kind == Kind::Double; }
    bool IsText() const { return kind == Kind::Text; }
    bool IsList() const { return kind == Kind::List; }
    bool IsMap() const { return kind == Kind::Map; }

    // Typed reads; a value of another kind reads as false, 0, empty text, empty list or empty map.
    bool AsBool() const { return kind == Kind::Bool && boolValue; }
    int64_t AsInt() const { return kind == Kind::Int ? intValue : 0; }
    double AsDouble() const {
        return kind == Kind::Double ? doubleValue : kind == Kind::Int ? static_cast<double>(intValue) : 0;
    }
    const std::string& AsText() const { return text; }
    const SaveList& AsList() const { return list; }
    SaveList& AsList() { return list; }
    const SaveMap& AsMap() const { return map; }
    SaveMap& AsMap() { return map; }

    bool operator==(const SaveValue& other) const;

private:
    // Plain members rather than a variant: the value trees are small, and this keeps every compiler
    // quiet about them.
    Kind kind;
    bool boolValue = false;
    int64_t intValue = 0;
    double doubleValue = 0;
    std::string text;
    SaveList list;
    SaveMap map;
};

inline SaveMap::SaveMap(std::initializer_list<std::pair<std::string, SaveValue>> members) {
    for (auto& m : members) Add(m.first, m.second);
}
inline const SaveValue& SaveMap::ValueAt(size_t i) const {
    return values[i];
}
inline bool SaveMap::operator==(const SaveMap& other) const {
    return keys == other.keys && values == other.values;
}

}  // namespace Tolvik
