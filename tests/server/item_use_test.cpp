/*
 * Uses recovery items of a veteran account through the UseItem call and checks both the answer and
 * what is left in the player's rows.
 */
#include <gmock/gmock.h>

#include "api/records/user_records.h"
#include "server/player/inventory.h"
#include "server/player/points.h"
#include "tests/support/server_account.h"

namespace Lumo::Server {
namespace {

UseItemRes Use(Player& player, int itemMstId) {
  return AskAt<UseItemRes>(player, Endpoints::UseItem.path, UseItemReq{.itemMstId = itemMstId});
}

TEST(RecoveryItem, AddsAWholeMaximumOfApButFillsFpOnlyUpToItsMaximum) {
  Account(AccountKind::Veteran).Play([](Player& player) {
    const int ap = Points::Current(player, Point::Ap), apMaximum = Points::Maximum(player, Point::Ap);
    const int loaves = ItemStack(player, 1000)->num;
    EXPECT_TRUE(Use(player, 1000).isSuccess);
    EXPECT_EQ(Points::Current(player, Point::Ap), ap + apMaximum);
    EXPECT_EQ(ItemStack(player, 1000)->num, loaves - 1);

    // Brings Fp down to 2, so that the equality after the use shows a real fill and not a count
    // that was full already.
    ASSERT_TRUE(Points::Spend(player, Point::Fp, Points::Current(player, Point::Fp) - 2));
    EXPECT_TRUE(Use(player, 1024).isSuccess);
    EXPECT_EQ(Points::Current(player, Point::Fp), Points::Maximum(player, Point::Fp));
  });
}

TEST(RecoveryItem, IsRefusedWithAReasonWithoutAStackOrForAnItemThatIsNotOne) {
  Account(AccountKind::Veteran).Play([](Player& player) {
    // The stack's row stays with a count of 0, so the refusal below comes from an empty stack, not
    // from a missing row.
    ItemStack(player, 1001)->num = 0;
    const UseItemRes empty = Use(player, 1001);
    EXPECT_FALSE(empty.isSuccess);
    EXPECT_EQ(empty.error, "アイテムが足りません。");
    const UseItemRes other = Use(player, 1003);
    EXPECT_FALSE(other.isSuccess);
    EXPECT_FALSE(other.error.empty());
  });
}

}  // namespace
}  // namespace Lumo::Server
