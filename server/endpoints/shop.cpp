// The exchanges, and the extension of the card box. A refusal still carries the player's records as they are.
#include "data/master/records/shop.h"
#include "api/records/shop_records.h"
#include "server/frame/endpoint.h"
#include "server/frame/numbers.h"
#include "server/player/inventory.h"
#include "server/player/rows.h"
#include "server/player/stones.h"

namespace Lumo::Server {
namespace {

// Lists the open exchanges, trades items for a shop's gifts and enlarges the card box for stones.
// Listing and exchanging share one count row per shop, which holds how often the player has
// exchanged there and is checked against the shop's limit. Payment comes before any gift, count or
// box size changes.
constexpr int kMostAtOnce = 30;
constexpr int kStonesPerExtension = 100, kCardsPerExtension = 10, kLargestCardBox = 900;

// Both ends are inclusive: a shop is still open at closeTime itself.
bool IsOpen(Player& player, const ShopMstRecord& shop) {
  return shop.startTime <= player.Now() && player.Now() <= shop.closeTime;
}

// Adds the row on first use, so merely listing a shop creates it. The times are copied from the
// master row on each call and follow changes there.
Shared<ShopDataRecord> CountOf(Player& player, const ShopMstRecord& shop) {
  const auto counted = FindOrAdd(player, &ShopDataRecord::shopMstId, shop.shopMstId);
  counted->startedTime = shop.startTime;
  counted->closedTime = shop.closeTime;
  return counted;
}

ShopDataRes GetShopList(Player& player, const ShopDataReq& request) {
  ShopDataRes response{.paymentItemData = ItemStack(player, request.paymentItemMstId)};
  for (const auto& shop : FindAll(player.Master<ShopMstRecord>(), &ShopMstRecord::type, request.type)) {
    if (IsOpen(player, *shop)) response.shopList.push_back(CountOf(player, *shop));
  }
  return response;
}

// Takes the price, or tells why not.
std::string Pay(Player& player, const ShopMstRecord& shop, int count) {
  if (!IsOpen(player, shop)) return "交換期間外です。";
  // An exchangeCount of 0 means no limit. With a limit of 10 and 8 already made, 2 more pass and 3
  // are refused, before the price is charged.
  if (shop.exchangeCount > 0 && CountOf(player, shop)->count + count > shop.exchangeCount)
    return "交換上限を超えています。";
  return Charge(player, CostType::item, shop.paymentItemMstId, shop.paymentItemNum * count) ? ""
                                                                                            : "アイテムが足りません。";
}

ExchangeItemRes Exchange(Player& player, const ExchangeItemReq& request) {
  const auto shop = Require(FindMaster(player, &ShopMstRecord::shopMstId, request.shopMstId));
  Bounded(request.num, 1, kMostAtOnce, "個数が正しくありません。");
  // Braced initializers run in order, so Pay comes last, after the count row and the payment stack
  // have been fetched; a refusal can therefore return them.
  ExchangeItemRes response{.userData = player.One<UserDataRecord>(),
                           .userShopData = CountOf(player, *shop),
                           .paymentItemData = ItemStack(player, shop->paymentItemMstId),
                           .error = Pay(player, *shop, request.num)};
  if (!response.error.empty()) return response;

  ObtainedStuffs obtained;
  // Gifts scale with the request: a gift of 2 exchanged 3 times grants 6.
  for (const auto& gift : FindAll(player.Master<ShopGiftMstRecord>(), &ShopGiftMstRecord::shopMstId, shop->shopMstId))
    Grant(player, {gift->presentType, gift->objectId, gift->num * request.num, "交換所"}, obtained);
  // Raised only after payment, since this is the count that Pay compares with the limit next time.
  response.userShopData->count += request.num;
  response.cardDataList = obtained.cardDataList;
  response.itemDataList = obtained.itemDataList;
  response.musicDataList = obtained.musicDataList;
  response.questProgressDataList = obtained.questProgressDataList;
  response.presentDataList = obtained.presentDataList;
  response.isSuccess = true;
  response.exchangeCount = request.num;
  return response;
}

UsefulItemRes ExtendCardBox(Player& player, const UsefulItemReq& request) {
  const auto user = player.One<UserDataRecord>();
  // Whole extensions only: a box of 885 has room for 15 / 10 = 1, ending at 895. Dividing the
  // room, not multiplying the request, keeps a huge num from overflowing.
  if (request.num < 1 || request.num > (kLargestCardBox - user->maxCard) / kCardsPerExtension)
    return {.error = "これ以上所持枠を追加できません。", .userData = user};
  if (!Stones::Spend(player, kStonesPerExtension * request.num, "所持枠追加"))
    return {.error = "zarが足りません。", .userData = user};
  user->maxCard += kCardsPerExtension * request.num;
  return {.isSuccess = true, .userData = user};
}

LUMO_ENDPOINT(Endpoints::GetShopList, GetShopList);
LUMO_ENDPOINT(Endpoints::ExchangeItem, Exchange);
LUMO_ENDPOINT(Endpoints::ExtendMaxCard, ExtendCardBox);

}  // namespace
}  // namespace Lumo::Server
