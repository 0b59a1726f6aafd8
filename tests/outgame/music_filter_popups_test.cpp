/*
 * Checks the popups that filter the memory box, and the sort and filter of owned memory records
 * behind such options. The popup tests run in a started game: they tap buttons by their labels,
 * then read the option held by PlayerMng and the text saved in Preferences. The temporary popup
 * and the normal one have separate options and separate keys. The record test needs no screen and
 * passes an option straight to MusicSortUtility.
 */
#include "api/server_time_utility.h"
#include "core/save/player_mng.h"
#include "data/master/records/character.h"
#include "data/master/records/music.h"
#include "data/save/sort_options.h"
#include "engine/storage/preferences.h"
#include "outgame/music/music_character_filter_popups.h"
#include "outgame/music/music_sort_utility.h"
#include "tests/support/local_data.h"
#include "tests/support/player_data.h"
#include "tests/support/running_game.h"

namespace Lumo {
namespace {

using MemoryRecordSort = PlayerDataTest;

// Characters 1, 2 and 5 are in the memory box; 7 is not.
class MemoryFilterPopups : public RunningGame {
 protected:
  // Sets up the running game first and installs the characters after the title has appeared. The
  // clock is put well past their start time, so useMusicBox alone tells them apart.
  void SetUp() override {
    RunningGame::SetUp();
    ASSERT_TRUE(WaitForTitle());
    const DateTime opened = DateTime(2020, 1, 1);
    ServerTimeUtility::SetNow(DateTime(2026, 4, 1));
    InstallMaster<CharacterMstRecord>({{.characterMstId = 1, .useMusicBox = 1, .startTime = opened},
                                       {.characterMstId = 2, .useMusicBox = 1, .startTime = opened},
                                       {.characterMstId = 5, .useMusicBox = 1, .startTime = opened},
                                       {.characterMstId = 7, .useMusicBox = 0, .startTime = opened}});
  }
};

TEST_F(MemoryFilterPopups, TheTemporaryPopupTicksItsCharacterAloneAndSavesUnderItsOwnKey) {
  // Taken before the popup exists, so the last check can show that confirming it left the normal
  // option untouched.
  const std::string stored = Preferences::GetString("MusicSortOption");
  const auto popup = Instantiate<Music::TempSortFilterPopupController>(
      ui::View<Music::TempSortFilterPopupController>().At(Anchor::Center), Stage());
  popup->Init(5);
  const MusicSortOption& held = *PlayerMng::Instance()->TempMusicSortOptionLsd.Value;
  EXPECT_TRUE(FlagOf(held.filterCharList, 5));
  EXPECT_FALSE(FlagOf(held.filterCharList, 1));
  // Character 7 has no key at all, which differs from character 1, whose key exists but is off.
  EXPECT_FALSE(held.filterCharList.contains("7"));
  EXPECT_FALSE(ShowsText("Lv.MAXの記憶を表示しない"));

  Tap("絞り込み");
  Tap("OK");
  EXPECT_NE(Preferences::GetString("TempMusicSortOption"), "");
  EXPECT_EQ(Preferences::GetString("MusicSortOption"), stored);
}

TEST_F(MemoryFilterPopups, NothingTickedStoresEveryKeyOnAndASortButtonSavesAtOnce) {
  const auto popup = Instantiate<Music::SortFilterPopupController>(
      ui::View<Music::SortFilterPopupController>().At(Anchor::Center), Stage());
  int closed = 0;
  // Counts closings: one from the sort button and a second from confirming the filter.
  popup->CloseSortWindow = Unowned([&closed] { ++closed; });
  popup->Init();
  popup->UpdateUI();
  Tap("No.順");
  // Refers to the option that PlayerMng holds, so the checks after the next taps see the popup's
  // changes without loading again.
  const MusicSortOption& option = *PlayerMng::Instance()->MusicSortOptionLsd.Value;
  EXPECT_EQ(option.sortType, 2);
  EXPECT_EQ(closed, 1);

  Tap("絞り込み");
  Tap("OK");
  EXPECT_EQ(closed, 2);
  // Confirming with nothing ticked is stored as every key on, not as an empty list. The list must
  // therefore hold keys and have them all on, which filters nothing out.
  EXPECT_FALSE(option.filterCharList.empty());
  EXPECT_TRUE(MusicSortOption::IsOnAllList(option.filterCharList));
  EXPECT_TRUE(MusicSortOption::IsOnAllList(option.filterAttributeList));
}

TEST_F(MemoryRecordSort, TheCharacterFilterKeepsMemoriesOfATickedCharacterAndTypeTwoSortsByMasterId) {
  // Memory 3 belongs to characters 1 and 2 and memory 9 to none, which is what tells the filter
  // results apart.
  InstallMaster<MusicCharacterMstRecord>({{.musicMstId = 1, .characterMstId = 1},
                                          {.musicMstId = 3, .characterMstId = 1},
                                          {.musicMstId = 3, .characterMstId = 2},
                                          {.musicMstId = 2, .characterMstId = 2}});
  InstallMaster<MusicLevelMstRecord>({{.level = 1}, {.level = 10}});
  const SharedList<MusicDataRecord> owned = {MakeShared<MusicDataRecord>(MusicDataRecord{.musicMstId = 3, .level = 10}),
                                             MakeShared<MusicDataRecord>(MusicDataRecord{.musicMstId = 2, .level = 4}),
                                             MakeShared<MusicDataRecord>(MusicDataRecord{.musicMstId = 1, .level = 4}),
                                             MakeShared<MusicDataRecord>(MusicDataRecord{.musicMstId = 9, .level = 1})};
  const auto ids = [](const SharedList<MusicDataRecord>& records) {
    return seq::Select(records, [](const auto& record) { return record->musicMstId; });
  };
  MusicSortOption option;
  option.sortType = 2;
  EXPECT_EQ(ids(MusicSortUtility::SortAndFilter(owned, option)), (std::vector{1, 2, 3, 9}));
  option.SetCharIsOn(1, true);
  // Character 2 is off, yet memory 3 stays because its other row names character 1. One ticked
  // character is enough.
  option.SetCharIsOn(2, false);
  // A memory without a character row is dropped.
  EXPECT_EQ(ids(MusicSortUtility::SortAndFilter(owned, option)), (std::vector{1, 3}));
  // Memory 3 is at level 10, the highest installed, so it now drops out and leaves memory 1.
  option.musicNotLvMax = true;
  option.sortType = 1;
  EXPECT_EQ(ids(MusicSortUtility::SortAndFilter(owned, option)), (std::vector{1}));
}

}  // namespace
}  // namespace Lumo
