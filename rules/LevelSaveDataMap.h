#pragma once
// The progress records of unfinished levels by level id, in the order the ids were first filed (the
// save file lists them in this order). Finding and filing a record by id take constant time, so that a
// save of many thousands of records loads in a moment; removing one costs a pass over the later ones.
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "rules/LevelSaveData.h"

namespace ZedovIrod {

class LevelSaveDataMap {
public:
    using Entry = std::pair<std::string, std::shared_ptr<LevelSaveData>>;

    std::shared_ptr<LevelSaveData> Find(const std::string& id) const {
        const auto it = index.find(id);
        return it == index.end() ? nullptr : entries[it->second].second;
    }
    // Files the record under the id, in the place of an earlier record of that id.
    void Set(const std::string& id, std::shared_ptr<LevelSaveData> record) {
        const auto [it, added] = index.try_emplace(id, entries.size());
        if (!added) {
            entries[it->second].second = std::move(record);
            return;
        }
        entries.emplace_back(id, std::move(record));
    }
    bool Remove(const std::string& id) {
        const auto it = index.find(id);
        if (it == index.end()) return false;
        const size_t at = it->second;
        index.erase(it);
        entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(at));
        for (size_t i = at; i < entries.size(); ++i) index[entries[i].first] = i;
        return true;
    }
    void Clear() {
        entries.clear();
        index.clear();
    }
    size_t Size() const { return entries.size(); }
    bool Empty() const { return entries.empty(); }
    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }

private:
    std::vector<Entry> entries;
    std::unordered_map<std::string, size_t> index;  // id to its place in entries
};

}  // namespace ZedovIrod
