/*
 * Checks the friend list's sorting, its stored sort option and the day counts of the birthday
 * picker. Row builds a friend with one card, and Order reduces the sorted list to user ids. The
 * stored option needs the player data fixture, because it is written to the preferences and read
 * back after a restart.
 */
#include <gmock/gmock.h>

#include "core/save/player_mng.h"
#include "data/entity/card/card_detail_param_entity.h"
#include "outgame/friend/friend_list_view.h"
#include "outgame/profile/user_info_controller.h"
#include "tests/support/player_data.h"

namespace Lumo {
namespace {

using testing::ElementsAre;
using Data = FriendElementView::ClassFriendData;

Shared<Data> Row(int userId, int level, Attribute attribute, int rarity, int minutesAway = 0) {
  const auto row = MakeShared<Data>();
  row->userId = userId;
  // The copied pointer shares the entity in the list, so the fields set below reach the row.
  const auto gear = row->listCardParam.emplace_back(MakeShared<CardDetailParamEntity>());
  gear->currentLevel = level;
  gear->attribute = attribute;
  gear->rarity = rarity;
  // More minutes away means an earlier last play.
  row->dateLastPlay = DateTime::FromUnixSeconds(1'800'000'000 - 60 * minutesAway);
  return row;
}

std::vector<int> Order(int sortType, const SharedList<Data>& rows) {
  return seq::Select(FriendSortPopupView::SortData(sortType, rows), [](const auto& row) { return row->userId; });
}

TEST(FriendRules, LevelSortBreaksTiesByAttributeThenRarityAndKeepsFullTiesInTheirOrder) {
  const SharedList<Data> rows = {Row(1, 10, Attribute::Dexterous, 3), Row(2, 30, Attribute::Strength, 3),
                                 Row(3, 10, Attribute::Strength, 2),  Row(4, 10, Attribute::Strength, 4),
                                 Row(5, 10, Attribute::Dexterous, 3), Row(6, 10, Attribute::Strength, 2)};
  // Level 30 comes first. Among the tens Strength goes before Dexterous, so row 3 with rarity 2
  // still beats row 1 with rarity 3; within Strength, 4 leads by rarity.
  EXPECT_THAT(Order(2, rows), ElementsAre(2, 4, 3, 6, 1, 5));
  // From the present order: the full ties 3 and 6 swap places only if they came swapped.
  EXPECT_THAT(Order(2, {rows[5], rows[2], rows[0]}), ElementsAre(6, 3, 1));
}

TEST(FriendRules, PlayTimeSortPutsTheMostRecentlyActiveFirst) {
  EXPECT_THAT(Order(0, {Row(1, 10, Attribute::Strength, 3, 1500), Row(2, 10, Attribute::Strength, 3, 12),
                        Row(3, 10, Attribute::Strength, 3, 95)}),
              ElementsAre(2, 3, 1));
}

using FriendSortSave = PlayerDataTest;

TEST_F(FriendSortSave, AStoredOrderThatTheListDoesNotOfferReadsAsTheDefault) {
  for (const auto& [stored, read] : {std::pair{"-1", 0}, {"11", 0}, {"2147483647", 0}, {"10", 10}, {"4", 4}}) {
    Preferences::SetString("FriendSortOption", std::string(R"({"sortType":)") + stored + "}");
    // The option is read after the restart, so it has to come from the text just written. 11 and
    // -1 fall back to 0, while 10 is kept.
    Restart();
    EXPECT_EQ(PlayerMng::Instance()->FriendOptionLsd.Value->sortType, read) << stored;
  }
}

TEST(FriendRules, TheBirthdayKnowsNoLeapYear) {
  EXPECT_EQ(UserInfoBirthPopup::DaysOf(1), 31);
  // DaysOf gets a month and no year, so February has its longest length.
  EXPECT_EQ(UserInfoBirthPopup::DaysOf(2), 29);
  EXPECT_EQ(UserInfoBirthPopup::DaysOf(4), 30);
  EXPECT_EQ(UserInfoBirthPopup::DaysOf(11), 30);
  EXPECT_EQ(UserInfoBirthPopup::DaysOf(12), 31);
}

}  // namespace
}  // namespace Lumo
