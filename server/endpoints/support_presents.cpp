// The presents that a development call sends to the player: cards, items, money or friend points.
#include "api/records/support_records.h"
#include "data/master/records/card.h"
#include "data/master/records/item.h"
#include "server/frame/endpoint.h"
#include "server/player/inventory.h"
#include "server/player/rows.h"

namespace Lumo::Server {

// A development present comes in four forms on one path, told apart by the field that the entry carries.
struct AnyPresentSupportItem {
  std::optional<int> cardMstId;
  std::optional<int> itemMstId;
  std::optional<int> virtualMoney;
  std::optional<int> friendPoint;
  int num = 0;
};
LUMO_RECORD(AnyPresentSupportItem, void, cardMstId, itemMstId, virtualMoney, friendPoint, num);
LUMO_RECORD_TYPE(AnyPresentSupportItem);

struct AnyPresentSupportReq : AppReqBase {
  SharedList<AnyPresentSupportItem> presentList;
};
LUMO_RECORD(AnyPresentSupportReq, AppReqBase, presentList);
LUMO_RECORD_TYPE(AnyPresentSupportReq);

namespace {

constexpr char kSupportNote[] = "開発用";
constexpr char kWrongPresent[] = "プレゼントの内容が正しくありません。";

// One present per entry: `num` of a card or an item, or the amount of money or friend points that the entry names.
Reward SupportReward(Player& player, const AnyPresentSupportItem& entry) {
  const Reward refused;
  if (entry.cardMstId) {
    if (entry.num < 1 || !FindMaster(player, &CardMstRecord::cardMstId, *entry.cardMstId)) return refused;
    return {"card", *entry.cardMstId, entry.num, kSupportNote};
  }
  if (entry.itemMstId) {
    if (entry.num < 1 || !FindMaster(player, &ItemMstRecord::itemMstId, *entry.itemMstId)) return refused;
    return {"item", *entry.itemMstId, entry.num, kSupportNote};
  }
  if (entry.virtualMoney && *entry.virtualMoney >= 1) return {"virtualMoney", 0, *entry.virtualMoney, kSupportNote};
  if (entry.friendPoint && *entry.friendPoint >= 1) return {"friendPoint", 0, *entry.friendPoint, kSupportNote};
  return refused;
}

PresentSupportDataRes SendSupportPresents(Player& player, const AnyPresentSupportReq& request) {
  if (!player.TakesDevelopmentCalls()) throw Refusal(kWrongPresent);
  std::vector<Reward> rewards;
  for (const auto& entry : request.presentList) {
    Reward reward = entry ? SupportReward(player, *entry) : Reward();
    if (reward.presentType.empty()) throw Refusal(kWrongPresent);
    rewards.push_back(std::move(reward));
  }
  for (const Reward& reward : rewards) SendPresent(player, reward);
  return {};
}
// The four kinds of present share the path; each of their request records reads as this one.
LUMO_ENDPOINT(Endpoints::PresentSupportCard, SendSupportPresents);

}  // namespace
}  // namespace Lumo::Server
