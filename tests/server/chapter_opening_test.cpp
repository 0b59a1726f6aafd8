#include <gmock/gmock.h>

#include "api/records/quest_records.h"
#include "server/player/inventory.h"
#include "server/player/rows.h"
#include "tests/support/server_account.h"

namespace Lumo::Server {
namespace {

constexpr int kTreasury = 1101, kAwakeningKey = 31;  // a chapter that a key opens for one play
constexpr int kForest = 401, kStrengthKey = 30;      // a chapter that a key opens for half an hour

CreateQuestOpenDataRes Open(Player& player, int questMstId, int itemMstId) {
  return AskAt<CreateQuestOpenDataRes>(player, Endpoints::CreateQuestOpenData.path,
                                       CreateQuestOpenDataReq{.itemMstId = itemMstId, .questMstId = questMstId});
}

// The same opening sent twice, as after an answer that was lost: the second finds the chapter open, takes no key and
// answers with what the first opened, for either kind of chapter.
TEST(ChapterOpening, TakesOneKeyForAChapterAlreadyOpenAndAnswersWithItsOpening) {
  for (const auto& [chapter, key] : {std::pair{kTreasury, kAwakeningKey}, std::pair{kForest, kStrengthKey}}) {
    SCOPED_TRACE(chapter);
    Account(AccountKind::Veteran).Play([&](Player& player) {
      ItemStack(player, key)->num = 2;
      ASSERT_TRUE(Open(player, chapter, key).isSuccess);
      const CreateQuestOpenDataRes again = Open(player, chapter, key);
      EXPECT_FALSE(again.isSuccess);
      EXPECT_EQ(again.error, "すでに開放されています。");
      EXPECT_TRUE(again.questUserLimitData || again.questOpenData);
      EXPECT_EQ(ItemStack(player, key)->num, 1);
    });
  }
}

// Once the plays that a key opened are spent, the next key opens the chapter again.
TEST(ChapterOpening, TakesAnotherKeyOnceThePlaysItOpenedAreSpent) {
  Account(AccountKind::Veteran).Play([](Player& player) {
    ItemStack(player, kAwakeningKey)->num = 2;
    ASSERT_TRUE(Open(player, kTreasury, kAwakeningKey).isSuccess);
    FindOwn(player, &QuestLimitUserDataRecord::questMstId, kTreasury)->clearCount = 1;
    const CreateQuestOpenDataRes again = Open(player, kTreasury, kAwakeningKey);
    EXPECT_TRUE(again.isSuccess);
    ASSERT_TRUE(again.questUserLimitData);
    EXPECT_EQ(again.questUserLimitData->clearCount, 0);
    EXPECT_EQ(ItemStack(player, kAwakeningKey)->num, 0);
  });
}

}  // namespace
}  // namespace Lumo::Server
