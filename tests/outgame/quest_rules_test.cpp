/*
 * Checks the rules around a quest: campaign cost, the order of helpers, experience gain, reward
 * names, the relation mark and the distance between two places. Most tests pass plain values to a
 * single function. The helper tests build rows with Helper() and compare the player ids that
 * Order() returns.
 */
#include "data/entity/reward/present_utility.h"
#include "outgame/friend/friend_type_parts.h"
#include "outgame/quest/friend/quest_friend_data.h"
#include "outgame/quest/location/location_session.h"
#include "outgame/quest/quest_campaign_logic.h"
#include "outgame/quest/quest_friend_status.h"
#include "outgame/quest/result/quest_result_data.h"
#include "tests/support/player_data.h"

namespace Lumo {
namespace {

using testing::ElementsAre;

// Provides the helper rows and the sorting call that the two ordering tests share.
class QuestRules : public PlayerDataTest {
 protected:
  // `minutesRested` is since the helper was last brought along.
  Shared<QuestFriendData> Helper(int id, int status, int minutesRested = 1000) {
    // The time is counted back from the server clock. The default of 1000 minutes is long enough
    // for a helper to count as rested.
    const auto row = MakeShared<QuestFriendData>();
    row->Entity = MakeShared<QuestFriendListDataRecord>();
    row->Entity->lastQuestBringTime = ServerTimeUtility::Now().AddMinutes(-minutesRested);
    row->listCardParam = {MakeShared<CardDetailParamEntity>()};
    row->iPlayerId = id;
    row->iFriendStatus = status;
    return row;
  }

  static std::vector<int> Order(int sortId, const SharedList<QuestFriendData>& rows) {
    // Rank() goes first and works on the same shared rows that SortData() then orders.
    QuestFriendSort::Rank(rows);
    return seq::Select(QuestFriendSort::SortData(sortId, rows), [](const auto& row) { return row->iPlayerId; });
  }
};

TEST_F(QuestRules, CampaignCostIsRoundedDownButNeverFree) {
  EXPECT_EQ(QuestCampaignLogic::CalcCampaignStamina(0.5, 15), 7);
  // Half of 1 rounds down to 0 and is lifted to 1; even a cost of 0 at rate 0 becomes 1.
  EXPECT_EQ(QuestCampaignLogic::CalcCampaignStamina(0.5, 1), 1);
  EXPECT_EQ(QuestCampaignLogic::CalcCampaignStamina(0.0, 0), 1);
  EXPECT_EQ(QuestCampaignLogic::CalcCampaignStamina(0.7, 90), 63);  // 62 in double precision
}

TEST_F(QuestRules, FixedSupportsAndFavouritesLeadEverySort) {
  const SharedList<QuestFriendData> rows = {Helper(1, FRIEND_HELPER), Helper(2, FRIEND_FOLLOW),
                                            Helper(3, FRIEND_FIXED_SUPPORT)};
  // The plain helper gets the best level, rarity and hit points, so it would lead any sort by
  // those values if relation and favourite did not come first.
  rows[0]->iCardLevel = rows[0]->iCardRarity = rows[0]->listCardParam[0]->hp = 99;
  rows[1]->isFavorite = true;
  for (int sortId = 0; sortId < QuestFriendSort::kCount; ++sortId)
    EXPECT_THAT(Order(sortId, rows), ElementsAre(3, 2, 1)) << sortId;
}

TEST_F(QuestRules, SpareStrangersAndFollowsJustBroughtRankLast) {
  // One stranger leads and the second falls behind the rested follows. The limit for a follow just
  // brought along lies between 299 and 301 minutes: 301 still ranks in front, 299 goes last. In
  // both parts a mutual follow precedes a one-sided one.
  EXPECT_THAT(Order(0, {Helper(1, FRIEND_FOLLOW, 299), Helper(2, FRIEND_FOLLOW, 301), Helper(3, FRIEND_MUTUAL_FOLLOW),
                        Helper(4, FRIEND_MUTUAL_FOLLOW, 0), Helper(5, FRIEND_HELPER), Helper(6, FRIEND_HELPER)}),
              ElementsAre(5, 3, 2, 6, 4, 1));
}

TEST_F(QuestRules, GainCountsEveryLevelPassed) {
  const auto gain = [](int levelAfter, int expAfter) {
    return QuestResultGrowth::Between(1, 40, levelAfter, expAfter, [](int level) { return 100 * level; }).iExpAdd;
  };
  EXPECT_EQ(gain(1, 55), 15);
  // From level 1 with 40 of 100, 60 finish that level, level 2 takes 200 and 7 are left in level
  // 3, which makes 267.
  EXPECT_EQ(gain(3, 7), 60 + 200 + 7);
}

TEST_F(QuestRules, RewardKindsParseExactlyButAreNamedInAnyCase) {
  EXPECT_THROW(PresentUtility::ToPresentType("Card"), std::invalid_argument);
  EXPECT_EQ(PresentUtility::GetNameByPresentTypeAndId("FREECOIN", 0), "zar");
  EXPECT_EQ(PresentUtility::GetNameByPresentTypeAndId(PresentType::adminFreeCoin, 0), "");
}

TEST_F(QuestRules, TheRelationMarkShowsOneLabelAndAnIconSaveForAStranger) {
  // One mark serves all the calls, so each SetFriendType() must also undo what the previous type
  // showed.
  const Ref<FriendTypeParts> mark = Instantiate<FriendTypeParts>(ui::View<FriendTypeParts>());
  const auto shown = [&](int friendType) {
    mark->SetFriendType(friendType);
    std::vector<std::string> texts;
    for (const auto& text : mark->Object()->GetComponentsInChildren<UiText>()) texts.push_back(text->Text());
    // Counts the active direct children that hold no text, which are the icons.
    return std::pair(texts, seq::Count(mark->Object()->Children(), [](const auto& part) {
                       return part->IsActiveSelf() && !part->template GetComponentInChildren<UiText>(true);
                     }));
  };
  using Shown = std::pair<std::vector<std::string>, int>;
  EXPECT_EQ(shown(0), (Shown{{"冒険者"}, 0}));
  EXPECT_EQ(shown(1), (Shown{{"フォロー"}, 1}));
  EXPECT_EQ(shown(2), (Shown{{"フォロワー"}, 1}));
  EXPECT_EQ(shown(3), (Shown{{"相互フォロー"}, 1}));
  EXPECT_EQ(shown(4), (Shown{{"サポーター"}, 1}));
  // A type outside 0 to 4 shows neither label nor icon.
  EXPECT_EQ(shown(5), (Shown{{}, 0}));
}

TEST_F(QuestRules, DistanceFromTokyoToTsukuba) {
  // The result is in metres. Near 140 degrees neighbouring floats lie more than a metre apart, so
  // an exact match cannot be expected.
  EXPECT_NEAR(LocationDistance({36.10056f, 140.09111f}, {35.655f, 139.74472f}), 58502, 5);
}

}  // namespace
}  // namespace Lumo
