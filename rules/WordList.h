#pragma once
// The list of valid words in a compact form: every word once, sorted, in one buffer of text with an
// index of where each starts. 111,000 words take about 1.5 MB this way, where a set of strings took
// 8.8 MiB, and the list is freed in two steps instead of 111,000.
//
// FromText reads the word file: one word a line, carriage returns dropped anywhere, trimmed, lower
// case. A blank line counts as the empty word, as it always has for this file.
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace ZedovIrod {

class WordList {
public:
    WordList() = default;
    // The words as they are (neither trimmed nor lower-cased), for tests and small lists.
    WordList(std::initializer_list<std::string_view> words);

    // stopRequested, when given, is asked now and then; once it answers true the list read so far is
    // returned (loading stops at once when the game quits).
    static WordList FromText(std::string_view text, const std::function<bool()>& stopRequested = {});
    // The word as the file reader stores it: carriage returns removed, trimmed, lower case.
    static std::string NormalizeLine(std::string_view line);

    bool Contains(std::string_view word) const;
    // Set-like spellings of the same, for callers that held a set of strings.
    size_t count(std::string_view word) const { return Contains(word) ? 1 : 0; }
    size_t size() const { return starts.empty() ? 0 : starts.size() - 1; }
    bool empty() const { return size() == 0; }
    // The i-th word in sorted order.
    std::string_view operator[](size_t i) const {
        return std::string_view{text}.substr(starts[i], starts[i + 1] - starts[i]);
    }
    // Bytes held, buffer and index together.
    size_t MemoryBytes() const { return text.capacity() + starts.capacity() * sizeof(uint32_t); }

    bool operator==(const WordList& other) const {
        return size() == other.size() && text == other.text && (empty() || starts == other.starts);
    }

    class const_iterator {
    public:
        using value_type = std::string_view;
        using difference_type = std::ptrdiff_t;
        const_iterator() = default;
        const_iterator(const WordList* words, size_t index) : list(words), i(index) {}
        std::string_view operator*() const { return (*list)[i]; }
        const_iterator& operator++() {
            ++i;
            return *this;
        }
        const_iterator operator++(int) {
            const_iterator old = *this;
            ++i;
            return old;
        }
        bool operator==(const const_iterator& other) const { return i == other.i; }

    private:
        const WordList* list = nullptr;
        size_t i = 0;
    };
    using iterator = const_iterator;
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, size()}; }

private:
    // Sorts and drops repeats of words given as pieces of `source`, then packs them.
    void Pack(std::string_view source, std::vector<std::pair<uint32_t, uint32_t>>& pieces);

    std::string text;                 // the words back to back, in sorted order
    std::vector<uint32_t> starts{0};  // where each word starts, and the end of the last
};

}  // namespace ZedovIrod
