/*
 * Checks that a card granted to a player is marked protected or not as that player's settings say.
 * The test reads the default settings, stores changed ones through the endpoint, and grants cards
 * before and after. It all runs on one player in one Play call, so the later grants depend on the
 * settings stored before them.
 */
#include <gmock/gmock.h>

#include "api/records/misc_records.h"
#include "data/player/records/card_records.h"
#include "server/player/inventory.h"
#include "server/player/rows.h"
#include "tests/support/server_account.h"

namespace Lumo::Server {
namespace {

bool ArrivesProtected(Player& player, int cardMstId) {
  ObtainedStuffs obtained;
  Grant(player, {"card", cardMstId, 1}, obtained);
  return obtained.cardDataList.at(0)->isProtected;
}

TEST(CardProtection, NewCardsArriveMarkedAsTheSettingsSay) {
  Account().Play([](Player& player) {
    const auto index = AskAt<CardProtectionConfigRes>(player, Endpoints::GetCardProtectionConfig.path, VoskEmptyReq{});
    // One entry for each rarity from ★3 to ★6, so an entry's index is its rarity less 3: ★5 is at
    // 2.
    ASSERT_EQ(index.gearCard.size(), 4u);
    EXPECT_TRUE(index.gearCard[2]->isProtected);    // ★5 characters, by default
    EXPECT_TRUE(ArrivesProtected(player, 10103));   // ★5
    EXPECT_FALSE(ArrivesProtected(player, 10101));  // ★3

    CardProtectionConfigReq wanted;
    wanted.gearCard = {MakeShared<CardProtecteionData>(CardProtecteionData{3, true}),
                       MakeShared<CardProtecteionData>(CardProtecteionData{5, false})};
    wanted.materialCard = MakeShared<MaterialProtectionData>(MaterialProtectionData{false});
    const auto stored = AskAt<CardProtectionConfigRes>(player, Endpoints::SetCardProtectionConfig.path, wanted);
    EXPECT_TRUE(stored.gearCard[0]->isProtected);
    EXPECT_TRUE(stored.gearCard[3]->isProtected);  // ★6 kept its default
    EXPECT_TRUE(ArrivesProtected(player, 10101));
    EXPECT_FALSE(ArrivesProtected(player, 10103));
    EXPECT_FALSE(ArrivesProtected(player, 30009));  // a ★3 material, with materials left out
  });
}

}  // namespace
}  // namespace Lumo::Server
