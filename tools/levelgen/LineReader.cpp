/*
 * Loads a text file whole, then walks text line by line, trims it and hands on the lines that hold
 * an entry. The views given to the callback point into the caller's text, which must outlive them.
 */
#include "tools/levelgen/LineReader.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace LevelGen {

std::string LineReader::ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void LineReader::ForEachEntry(std::string_view text,
                              const std::function<void(std::string_view line, int number)>& entry) {
    int number = 0;
    for (size_t start = 0; start < text.size();) {
        // Without a final newline, find gives npos, cut here to the text's size.
        const size_t end = std::min(text.find('\n', start), text.size());
        const std::string_view line = Trim(text.substr(start, end - start));
        start = end + 1;
        // Counted before the skip, so blank and comment lines keep their numbers.
        ++number;
        if (!line.empty() && line[0] != '#') entry(line, number);
    }
}

std::string_view LineReader::Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

}  // namespace LevelGen
