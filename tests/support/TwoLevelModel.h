#pragma once
// The rules model over a catalogue of one pack and one category holding a grid level (1) and a list
// level (2), each made from a level text, with the model's reports kept and 100 coins to start with.
// A fixture derives from it and names the pack, the category and the two levels' texts.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "rules/GameModel.h"

namespace ZedovIrod::Testing {

class TwoLevelModel : public ::testing::Test {
protected:
    TwoLevelModel(PackInfo pack, CategoryInfo category, const std::string& gridLevel,
                  const std::string& listLevel) {
        std::vector<std::shared_ptr<LevelData>> levels{LevelData::FromText(gridLevel),
                                                       LevelData::FromText(listLevel)};
        for (int i = 0; i < 2; ++i) levels[static_cast<size_t>(i)]->SetGameLevelNumber(i + 1);
        category.SetLevelDatas(levels);
        pack.categoryInfos.push_back(std::move(category));
        packs.push_back(std::move(pack));
        model.SetReporter(
            [this](GameModel::Severity, const std::string& message) { reports.push_back(message); });
        model.StartAfresh(100);
    }
    void Start(int n) {
        auto place = GameModel::FindLevel(packs, n);
        ASSERT_TRUE(place && place->level) << "level " << n;
        ASSERT_EQ(model.StartLevel(*place->pack, *place->category, place->level), "");
    }
    LevelSaveData& Record() { return *model.CurrentActiveLevel()->levelSaveData; }
    const WordData& Word(const std::string& text) {
        return *model.CurrentActiveLevel()->levelData->GetLevelWordData(text);
    }

    std::vector<PackInfo> packs;
    GameModel model;
    std::vector<std::string> reports;
};

}  // namespace ZedovIrod::Testing
