/*
 * Checks that saved options and objects come back from the preferences as they were stored, and
 * what is read in their place when the stored text is incomplete, damaged or encrypted with
 * another key. Entries are changed through their Value and written by Save, and Restart then
 * builds new ones from the stored text. Two tests work in memory alone, on the choice remembered
 * for each list and on the order of the rewards.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/save/player_mng.h"
#include "data/save/pref_store_utils.h"
#include "tests/support/local_data.h"

namespace Lumo {
namespace {

class SaveEntriesTest : public testing::Test {
 protected:
  // Writes the preferences out and reads them in again before it builds the entries, so what a
  // test sees next comes from the stored text and not from the objects it changed.
  static PlayerSaveEntries Restart() {
    Preferences::Save();
    Preferences::Reload();
    return {};
  }

  LocalData data;
};

TEST_F(SaveEntriesTest, EntriesSurviveARestartAndBrokenTextResetsOnlyItsOwn) {
  PlayerSaveEntries entries;
  entries.CardSortOptionLsd.Value->sortType = 3;
  entries.CardSortOptionLsd.Value->SetGearCard(false);
  entries.CardSortOptionLsd.Save();
  // Place 8 needs a list of nine, which is the size checked at the end.
  entries.CardCommonSortLsd.Value->SetCharIsOn(8, true);
  entries.CardCommonSortLsd.Save();
  // A valid text that lacks a field: filterOther must then have its own default of -1, not 0.
  Preferences::SetString("RaidFilterOption", R"({"filterAttr": 2})");

  entries = Restart();
  EXPECT_EQ(entries.CardSortOptionLsd.Value->sortType, 3);
  EXPECT_TRUE(entries.CardSortOptionLsd.Value->IsGearCardForMulti());
  EXPECT_EQ(entries.RaidFilterOptionLsd.Value->filterOther, -1);

  // Cut off after a field that could still be read. The whole record goes back to its defaults, so
  // sortType is 0 and not 3, while the entry stored under another key keeps its values.
  Preferences::SetString("CardSortOption", "{\"sortType\": 3,");
  entries = Restart();
  EXPECT_EQ(entries.CardSortOptionLsd.Value->sortType, 0);
  EXPECT_TRUE(entries.CardSortOptionLsd.Value->IsMaterialCardExclusiveByType());
  EXPECT_FALSE(entries.CardCommonSortLsd.Value->IsCharaAll());
  EXPECT_EQ(entries.CardCommonSortLsd.Value->filterCharaType.size(), 9u);
}

TEST_F(SaveEntriesTest, EachListRemembersOnlyItsLastChoice) {
  QuestSceneSelectOption choices;
  // A choice is kept for each pair of number and flag: 9 replaces 7, while 8 stands apart under
  // true. A pair never set gives 0.
  choices.SetSceneData(3, 7, false);
  choices.SetSceneData(3, 8, true);
  choices.SetSceneData(3, 9, false);
  EXPECT_EQ(choices.GetSceneMstId(3, false), 9);
  EXPECT_EQ(choices.GetSceneMstId(3, true), 8);
  EXPECT_EQ(choices.GetSceneMstId(4, true), 0);
}

TEST_F(SaveEntriesTest, AutoLapRewardsComeInDisplayOrder) {
  AutoLapSaveData laps;
  // Given out of order. The item with an event bonus comes first, then the card, then the other
  // items from the higher id to the lower, and the money last.
  laps.AddRewardItemList({{.strPresentType = "virtualMoney", .iObjectId = 9},
                          {.strPresentType = "item", .iObjectId = 2},
                          {.strPresentType = "item", .iObjectId = 5},
                          {.strPresentType = "card", .iObjectId = 1},
                          {.strPresentType = "item", .iObjectId = 3, .iAddNumEventBonus = 1}});
  EXPECT_THAT(seq::Select(laps.GetTotalRewardItemList(), std::mem_fn(&AutoLapRewardClassItemData::iObjectId)),
              testing::ElementsAre(3, 1, 5, 2, 9));
}

TEST_F(SaveEntriesTest, AnEncryptedObjectNeedsItsKey) {
  EXPECT_FALSE(PrefStoreUtils::GetObjectWithDecrypt<QuestAdvEntry>("Battle", "12345678"));
  PrefStoreUtils::SetObjectWithEncrypt("Battle", QuestAdvEntry{.StoryName = "story"}, "12345678");
  EXPECT_EQ(PrefStoreUtils::GetObjectWithDecrypt<QuestAdvEntry>("Battle", "12345678")->StoryName, "story");
  // Empties the log, so that the last check sees only what the wrong key caused.
  TakeLoggedErrors();
  EXPECT_FALSE(PrefStoreUtils::GetObjectWithDecrypt<QuestAdvEntry>("Battle", "87654321"));
  EXPECT_THAT(TakeLoggedErrors(), testing::ElementsAre("復号失敗 : Battle"));
}

// A plain text that does not read as its record, whether garbled or of another shape, reads as no record and is
// dropped, so that its owner writes it anew.
TEST_F(SaveEntriesTest, APlainObjectThatDoesNotParseReadsAsNoneAndIsDropped) {
  // One text cut short, one that is no JSON, and one that is valid JSON with a list where a string
  // belongs.
  for (const std::string damaged : {R"({"StoryName": "sto)", "\x01\xfe{{", R"({"StoryName": [1, 2]})"}) {
    SCOPED_TRACE(damaged);
    Preferences::SetString("Story", damaged);
    EXPECT_FALSE(PrefStoreUtils::GetObject<QuestAdvEntry>("Story"));
    EXPECT_FALSE(Preferences::HasKey("Story"));
  }
  PrefStoreUtils::SetObject("Story", QuestAdvEntry{.StoryName = "story"});
  EXPECT_EQ(PrefStoreUtils::GetObject<QuestAdvEntry>("Story")->StoryName, "story");
}

}  // namespace
}  // namespace Lumo
