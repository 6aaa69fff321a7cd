/*
 * Checks the pack list against the catalogue limits from its declared counts alone, returning the
 * message for the first limit exceeded and judging the sum over all categories last.
 */
#include "levels/ContentLimits.h"

#include "engine/Json.h"

namespace ZedovIrod::ContentLimits {

std::string CatalogueFault(const Engine::JsonNode& packs) {
    // Callers test with > before calling this, so a count equal to its limit is accepted.
    auto beyond = [](const std::string& what, long long n, long long max, const std::string& unit) {
        return what + " " + std::to_string(n) + " " + unit + ", more than the limit of " +
               std::to_string(max);
    };
    if (packs.Count() > kMaxPacks)
        return beyond("\"packInfos\" holds", static_cast<long long>(packs.Count()), kMaxPacks, "packs");
    long long total = 0;
    for (const auto& pack : packs.Elements()) {
        const auto categories = pack["categoryInfos"];
        if (categories.Count() > kMaxCategoriesPerPack)
            return beyond("the pack \"" + pack["packName"].AsString() + "\" holds",
                          static_cast<long long>(categories.Count()), kMaxCategoriesPerPack, "categories");
        for (const auto& category : categories.Elements()) {
            const long long files = category["levelFiles"].AsInt();
            if (files > kMaxLevelFilesPerCategory)
                return beyond("the category \"" + category["displayName"].AsString() + "\" declares", files,
                              kMaxLevelFilesPerCategory, "level files");
            // A negative count adds nothing, so it cannot offset the files of another category;
            // LevelCatalogue::Build creates no levels for it either.
            if (files > 0) total += files;
        }
    }
    if (total > kMaxLevels) return beyond("the categories declare", total, kMaxLevels, "level files in all");
    return {};
}

}  // namespace ZedovIrod::ContentLimits
