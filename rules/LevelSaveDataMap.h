#pragma once
// The progress records of unfinished levels by level id, in the order the ids were first filed (the
// save file lists them in this order).
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "rules/LevelSaveData.h"

namespace ZedovIrod {

class LevelSaveDataMap {
public:
    using Entry = std::pair<std::string, std::shared_ptr<LevelSaveData>>;

    std::shared_ptr<LevelSaveData> Find(const std::string& id) const {
        for (const auto& [key, record] : entries)
            if (key == id) return record;
        return nullptr;
    }
    // Files the record under the id, in the place of an earlier record of that id.
    void Set(const std::string& id, std::shared_ptr<LevelSaveData> record) {
        for (auto& [key, value] : entries)
            if (key == id) {
                value = std::move(record);
                return;
            }
        entries.emplace_back(id, std::move(record));
    }
    bool Remove(const std::string& id) {
        for (auto it = entries.begin(); it != entries.end(); ++it)
            if (it->first == id) {
                entries.erase(it);
                return true;
            }
        return false;
    }
    void Clear() { entries.clear(); }
    size_t Size() const { return entries.size(); }
    bool Empty() const { return entries.empty(); }
    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }

private:
    std::vector<Entry> entries;
};

}  // namespace ZedovIrod
