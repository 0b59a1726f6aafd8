// Recovering points on the spot, with an item or with stones.
#include "api/records/shop_records.h"
#include "api/records/user_records.h"
#include "server/frame/endpoint.h"
#include "server/player/inventory.h"
#include "server/player/points.h"
#include "server/player/stones.h"

namespace Lumo::Server {
namespace {

// Restores a player's points in exchange for one item or a fixed number of stones. Both ways take
// the amount from RecoveryOf and hand it to Points::Add once the price is paid, and both report a
// refusal in the error field of the response instead of throwing.
constexpr int kStonesPerRecovery = 100;

// No item maps to BP here. An id outside the list gives nullopt, which UseItem refuses before it
// spends anything.
std::optional<Point> PointOfItem(int itemMstId) {
  switch (itemMstId) {
    case 1000:
      return Point::Ap;
    case 1001:
      return Point::Cp;
    case 27:
      return Point::Ep;
    case 1024:
      return Point::Fp;
    default:
      return std::nullopt;
  }
}

// BP and FP are filled up; the other kinds gain their whole maximum.
int RecoveryOf(Player& player, Point point) {
  // With a maximum of 5 and 3 left, BP gains 2; AP with a maximum of 120 gains 120 whatever is
  // left.
  const bool fillsUp = point == Point::Bp || point == Point::Fp;
  return Points::Maximum(player, point) - (fillsUp ? Points::Current(player, point) : 0);
}

UseItemRes UseItem(Player& player, const UseItemReq& request) {
  const std::optional<Point> point = PointOfItem(request.itemMstId);
  if (!point) return {.error = "このアイテムは使用できません。"};
  const Shared<ItemDataRecord> stack = ItemStack(player, request.itemMstId);
  if (!SpendItem(player, request.itemMstId, 1)) return {.itemData = stack, .error = "アイテムが足りません。"};
  Points::Add(player, *point, RecoveryOf(player, *point));
  return {.itemData = stack, .isSuccess = true};
}

template <Point point>
UsefulItemRes RecoverWithStones(Player& player, const UsefulItemReq&) {
  // Worked out before the stones are taken, so a full BP gauge gives 0 and is refused free of
  // charge.
  const int gain = RecoveryOf(player, point);
  if (gain <= 0) return {.error = "これ以上回復できません。", .userData = player.One<UserDataRecord>()};
  if (!Stones::Spend(player, kStonesPerRecovery, "ポイント回復"))
    return {.error = "zarが足りません。", .userData = player.One<UserDataRecord>()};
  Points::Add(player, point, gain);
  return {.isSuccess = true, .userData = player.One<UserDataRecord>()};
}

LUMO_ENDPOINT(Endpoints::UseItem, UseItem);
LUMO_ENDPOINT(Endpoints::RecoveryAp, &RecoverWithStones<Point::Ap>);
LUMO_ENDPOINT(Endpoints::RecoveryBp, &RecoverWithStones<Point::Bp>);
LUMO_ENDPOINT(Endpoints::RecoveryCp, &RecoverWithStones<Point::Cp>);
LUMO_ENDPOINT(Endpoints::RecoveryEp, &RecoverWithStones<Point::Ep>);

}  // namespace

}  // namespace Lumo::Server
