/*
 * Keeps the puzzles in one vector whose order is their age, newest first, with the share code as
 * the key. Add() and Load() both hold it to one entry per code and at most kMostPuzzles entries,
 * but Add() replaces the older entry where Load() drops the later one. Save() writes the vector's
 * order and Load() appends in it, so the order survives a round trip.
 */
#include "rules/MadePuzzleList.h"

#include <algorithm>

#include "engine/Json.h"

namespace ZedovIrod {

const char* MadePuzzleList::OriginName(Origin origin) {
    return origin == Origin::Opened ? "opened" : "made";
}

void MadePuzzleList::Add(Entry entry) {
    const auto same =
        std::find_if(entries.begin(), entries.end(), [&](const Entry& e) { return e.code == entry.code; });
    // What must survive is copied before the erase, which invalidates `same`. An entry that was
    // made and solved, added again as opened and unsolved, ends up made and solved; its letters
    // and level id come from the new entry.
    if (same != entries.end()) {
        entry.solved = entry.solved || same->solved;
        if (same->origin == Origin::Made) entry.origin = Origin::Made;
        if (entry.name.empty()) entry.name = same->name;
        entries.erase(same);
    }
    entries.insert(entries.begin(), std::move(entry));
    // With 200 entries a new code makes 201 and the last one goes; a code already listed leaves
    // the count as it was.
    if (entries.size() > kMostPuzzles) entries.resize(kMostPuzzles);
}

const MadePuzzleList::Entry* MadePuzzleList::Find(const std::string& code) const {
    const auto it =
        std::find_if(entries.begin(), entries.end(), [&](const Entry& e) { return e.code == code; });
    // The pointer is good only until the next Add() or Load() changes the vector.
    return it == entries.end() ? nullptr : &*it;
}

const MadePuzzleList::Entry* MadePuzzleList::FindByLevelId(const std::string& levelId) const {
    const auto it =
        std::find_if(entries.begin(), entries.end(), [&](const Entry& e) { return e.levelId == levelId; });
    return it == entries.end() ? nullptr : &*it;
}

bool MadePuzzleList::MarkSolved(const std::string& levelId) {
    bool found = false;
    for (Entry& e : entries)
        if (!levelId.empty() && e.levelId == levelId) {
            e.solved = true;
            found = true;
        }
    return found;
}

Tolvik::SaveMap MadePuzzleList::Save() const {
    Tolvik::SaveList list;
    for (const Entry& e : entries) {
        Tolvik::SaveMap item;
        item.Add("code", e.code);
        item.Add("name", e.name);
        item.Add("letters", e.letters);
        item.Add("level_id", e.levelId);
        item.Add("origin", OriginName(e.origin));
        item.Add("solved", e.solved);
        list.emplace_back(std::move(item));
    }
    Tolvik::SaveMap block;
    block.Add("puzzles", std::move(list));
    return block;
}

size_t MadePuzzleList::Load(const Engine::JsonNode& block) {
    entries.clear();
    size_t dropped = 0;
    // On failure `out` stays untouched, so an optional field that is missing or too long stays
    // empty and the entry is kept. The limit counts bytes: 256 pass, 257 do not.
    const auto text = [](const Engine::JsonNode& item, const char* key, std::string& out) {
        const Engine::JsonNode node = item[key];
        if (!node.IsString() || node.AsString().size() > kLongestText) return false;
        out = node.AsString();
        return true;
    };
    for (const Engine::JsonNode& item : block["puzzles"].Elements()) {
        Entry e;
        // Find() sees the entries accepted so far, so the first of several equal codes wins.
        if (!item.IsObject() || !text(item, "code", e.code) || e.code.empty() || Find(e.code) ||
            entries.size() >= kMostPuzzles) {
            ++dropped;
            continue;
        }
        text(item, "name", e.name);
        text(item, "letters", e.letters);
        text(item, "level_id", e.levelId);
        e.origin = item["origin"].AsString() == "opened" ? Origin::Opened : Origin::Made;
        e.solved = item["solved"].IsBool() && item["solved"].AsBool();
        entries.push_back(std::move(e));
    }
    // A null block is not counted as damage.
    if (!block.IsNull() && !block["puzzles"].IsArray()) ++dropped;  // the block itself is damaged
    return dropped;
}

}  // namespace ZedovIrod
