/*
 * Checks how memories are sorted, filtered, priced for enhancing and described. Sorting and
 * filtering work on hand-made entities and a MusicSortOption. The enhance and note tests go
 * through MusicLogic, which takes prices, rates and skill values from the level rows that the test
 * installs and the money from the stored user row.
 */
#include "data/master/records/music.h"
#include "data/player/item_repositories.h"
#include "data/player/user_repositories.h"
#include "data/save/sort_options.h"
#include "outgame/music/music_logic.h"
#include "outgame/music/music_sort_filter_utility.h"
#include "tests/support/player_data.h"

namespace Lumo {
namespace {

using MemoryRules = PlayerDataTest;

// A dataId of 0 stands for a memory the player does not own; the filter test relies on it.
Shared<MusicDataEntity> Memory(int mstId, int dataId, int level, int number, int64_t created,
                               std::string attribute = "") {
  const auto entity = MakeShared<MusicDataEntity>();
  entity->MstId = mstId;
  entity->DataId = dataId;
  entity->Level = level;
  entity->Number = number;
  entity->CreatedTime = created;
  entity->PassiveAttribute = std::move(attribute);
  return entity;
}

std::vector<int> Ids(const SharedList<MusicDataEntity>& entities) {
  return seq::Select(entities, [](const auto& entity) { return entity->MstId; });
}

TEST_F(MemoryRules, EverySortIsStableAndAnUnknownTypeKeepsTheBoxOrder) {
  // Two share a creation time and a number; the last is not owned.
  const SharedList<MusicDataEntity> box = {Memory(1, 11, 3, 5, 100), Memory(2, 12, 7, 2, 300), Memory(3, 13, 3, 5, 100),
                                           Memory(4, 14, 7, 1, 200), Memory(5, 0, 0, 3, 0)};
  // Type 0 puts the newest first, type 1 the highest level and type 2 the lowest number. Under
  // type 1, memories 2 and 4 share level 7 and come out as 4, 2, which follows their numbers 2 and
  // 1, not the box. Memories 1 and 3 tie in level, time and number, so they keep their box order
  // throughout.
  const struct {
    int sortType;
    std::vector<int> order;
  } cases[] = {{0, {2, 4, 1, 3, 5}}, {1, {4, 2, 1, 3, 5}}, {2, {4, 2, 5, 1, 3}}, {3, {1, 2, 3, 4, 5}}};
  for (const auto& [sortType, order] : cases) {
    MusicSortOption option;
    option.sortType = sortType;
    EXPECT_EQ(Ids(MusicSortFilterUtility::Sort(box, option)), order) << "sort type " << sortType;
  }
}

TEST_F(MemoryRules, FiltersRestrictOnlyWithAKeyOnAndAKeyOff) {
  // The highest installed level is 10, which makes memory 1 the one that musicNotLvMax hides.
  InstallMaster<MusicLevelMstRecord>({{.level = 1}, {.level = 10}});
  const SharedList<MusicDataEntity> box = {Memory(1, 11, 10, 1, 1, "1"), Memory(2, 12, 3, 2, 1, "2"),
                                           Memory(3, 13, 3, 3, 1, "99"), Memory(4, 0, 0, 4, 0, "1")};
  const auto filtered = [&](const std::function<void(MusicSortOption&)>& set) {
    MusicSortOption option;
    // Type 2 sorts by number, and the numbers here rise with the ids, so the expected lists differ
    // just by what was filtered out.
    option.sortType = 2;
    set(option);
    return Ids(MusicSortFilterUtility::SortAndFilter(box, option));
  };
  EXPECT_EQ(filtered([](MusicSortOption&) {}), (std::vector{1, 2, 3}));
  EXPECT_EQ(filtered([](MusicSortOption& o) { o.isShowUnKnown = true; }), (std::vector{1, 2, 3, 4}));
  EXPECT_EQ(filtered([](MusicSortOption& o) { o.musicNotLvMax = o.isShowUnKnown = true; }), (std::vector{2, 3, 4}));
  // Every key on is as no key; one on hides the others, but a text without a key passes.
  EXPECT_EQ(filtered([](MusicSortOption& o) {
              for (int i = 0; i < 11; ++i) o.SetAttributeIsOn(i, true);
            }),
            (std::vector{1, 2, 3}));
  EXPECT_EQ(filtered([](MusicSortOption& o) {
              // With key 2 alone on, memory 1 (attribute "1") is hidden and memory 2 stays. Memory
              // 3 has "99", for which no key exists among 0 to 10, so it passes.
              for (int i = 0; i < 11; ++i) o.SetAttributeIsOn(i, i == 2);
            }),
            (std::vector{2, 3}));
}

TEST_F(MemoryRules, TheEnhancePricesSumUpToFiveLevelsBelowTheHighest) {
  std::vector<MusicLevelMstRecord> levels;
  // Each figure follows from the level: level 7 costs 7000, succeeds at 105 - 35 = 70 percent and
  // has the value 8.
  for (int level = 1; level <= 10; ++level)
    levels.push_back(
        {.level = level, .mergePrice = 1000 * level, .successRate = 105 - 5 * level, .value = level + 1.0});
  InstallMaster<MusicLevelMstRecord>(levels);
  InstallMaster<MusicMstRecord>({{.musicMstId = 1, .musicName = "小さな灯", .fileName = "music_01"}});
  InstallMaster<MusicSkillMstRecord>({{.musicSkillMstId = 10, .musicMstId = 1, .note = "攻撃力を％f％アップ"}});
  Store<UserDataModelRepository>({{.userId = 1, .virtualMoney = 500000}});

  // The price for several levels starts at the current level and stops before the highest: from 1
  // it is 1000 + 2000 + 3000 + 4000 + 5000 = 15000, from 7 it is 7000 + 8000 + 9000 = 24000, and
  // at 10 it is 0. The price for one level is still filled in at 10.
  const struct {
    int level, one, several, rate;
    bool isMax;
    std::string skill, next;
  } cases[] = {{1, 1000, 15000, 100, false, "攻撃力を2％アップ", "攻撃力を3％アップ"},
               {7, 7000, 24000, 70, false, "攻撃力を8％アップ", "攻撃力を9％アップ"},
               {10, 10000, 0, 55, true, "攻撃力を11％アップ", "攻撃力を11％アップ"}};
  for (const auto& c : cases) {
    const auto data = MusicLogic::ConvertToEnhanceData({.musicDataId = 5, .musicMstId = 1, .level = c.level}, false);
    EXPECT_EQ(data.iNeedGoldOne, c.one) << c.level;
    EXPECT_EQ(data.iNeedGoldFive, c.several) << c.level;
    EXPECT_EQ(data.iSuccessRate, c.rate) << c.level;
    EXPECT_EQ(data.isLevelMax, c.isMax) << c.level;
    // A result comment is present just at the highest level, where the next skill text and next
    // level also repeat the current ones.
    EXPECT_EQ(data.strResultComment.has_value(), c.isMax) << c.level;
    EXPECT_EQ(data.strSkill, c.skill) << c.level;
    EXPECT_EQ(data.strSkillNext, c.next) << c.level;
    EXPECT_EQ(data.iLvNext, std::min(c.level + 1, 10)) << c.level;
    EXPECT_EQ(data.iGoldHave, 500000);
  }
}

TEST_F(MemoryRules, ANoteShowsAFloatValueAsTheFloatItIs) {
  // Widened to double, 1.1f would print as about 1.10000002, so the text has to be made from the
  // float. The sign after the number is an ASCII "%" here, while the enhance texts above expect
  // the full-width one.
  EXPECT_EQ(MusicLogic::FillNote("味方全体の攻撃力を％f％アップ", 1.1f), "味方全体の攻撃力を1.1%アップ");
  // The same value fills both placeholders, and a note without a placeholder comes back unchanged.
  EXPECT_EQ(MusicLogic::FillNote("攻撃力を％f％、防御力を％f％アップ", 12.5f), "攻撃力を12.5%、防御力を12.5%アップ");
  EXPECT_EQ(MusicLogic::FillNote("攻撃力アップ", 3.0f), "攻撃力アップ");
}

}  // namespace
}  // namespace Lumo
