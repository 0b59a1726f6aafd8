// The two present boxes: the waiting presents and the received ones, 100 a page, and receiving them. What a box lists
// is in server/player/presents.h.
#include "api/records/present_records.h"
#include "data/master/records/card.h"
#include "server/frame/endpoint.h"
#include "server/frame/numbers.h"
#include "server/player/inventory.h"
#include "server/player/presents.h"
#include "server/player/rows.h"

namespace Lumo::Server {

namespace {

constexpr int kPageSize = 100;
constexpr int kMostOfAnItem = 999'999'999;

// The record as the client reads it: seconds left until it expires.
Shared<PresentDataRecord> ForClient(const PresentDataRecord& present, DateTime now) {
  auto copy = MakeShared<PresentDataRecord>(present);
  copy->expiredTime = static_cast<int>(std::max<double>((ExpiryOf(present) - now).TotalSeconds(), 0));
  return copy;
}

// Newest first unless "ASC" is asked for. Presents are ordered by id, received ones by when they were received.
template <class Res>
Res Page(Player& player, PresentBox box, PresentShelf shelf, int page, const std::string& order) {
  auto rows = seq::Where(player.Rows<PresentDataRecord>(),
                         [&](const auto& present) { return IsListed(*present, box, shelf, player.Now()); });
  const bool isAscending = order == "ASC";
  std::ranges::stable_sort(rows, [&](const auto& a, const auto& b) {
    const auto key = [&](const auto& p) {
      return shelf == PresentShelf::Received ? p->receivedTime.Ticks() : p->presentDataId;
    };
    return isAscending ? key(a) < key(b) : key(a) > key(b);
  });
  Res response{.count = seq::Size(rows)};
  const PageSpan span = PageOf(page, rows.size(), kPageSize);
  for (size_t index = span.first; index < span.last; ++index)
    response.PresentDataList.push_back(ForClient(*rows[index], player.Now()));
  return response;
}

std::string OrderOf(const Shared<PresentSortOrder>& order) { return order ? order->presentDataId : ""; }
std::string OrderOf(const Shared<HistorySortOrder>& order) { return order ? order->receivedTime : ""; }

// A card needs a free slot and an item room under its maximum; the others always fit. What does not fit stays.
bool Fits(Player& player, const PresentDataRecord& present) {
  if (present.presentType == "card") return FreeCardSlots(player) >= present.num;
  if (present.presentType == "item") return int64_t{CountItem(player, present.objectId)} + present.num <= kMostOfAnItem;
  return true;
}

// At most one page of presents is received at once.
PresentReceiveDataRes Receive(Player& player, PresentBox box, const std::vector<int64_t>& ids) {
  if (ids.size() > static_cast<size_t>(kPageSize)) throw Refusal("一度に受け取れるプレゼントは100件までです。");
  ObtainedStuffs obtained;
  PresentReceiveDataRes response;
  for (int64_t id : ids) {
    // Another player's present, or one that never was, is no stale list's: the request is forged.
    const auto present = FindOwn(player, &PresentDataRecord::presentDataId, id);
    if (!present) throw Refusal("このプレゼントは受け取れません。");
    if (!IsListed(*present, box, PresentShelf::Waiting, player.Now()) || !Fits(player, *present)) continue;
    present->receivedTime = player.Now();
    Grant(player, {present->presentType, present->objectId, present->num, present->comment}, obtained);
    if (present->presentType == "symbol")
      response.userSymbolDataList.push_back(FindOwn(player, &UserSymbolDataRecord::symbolMstId, present->objectId));
    response.receivedPresentDataIdList.push_back(id);
  }
  // What no shelf lists any longer goes as the box changes, so that a box that is only looked at stays as it was.
  DropUnlistedPresents(player);
  response.CardDataList = obtained.cardDataList;
  response.ItemDataList = obtained.itemDataList;
  response.UserData = obtained.userData;
  response.userIconDataList = obtained.userIconDataList;
  return response;
}

PresentDataRes ListPresents(Player& player, const PresentDataReq& request) {
  return Page<PresentDataRes>(player, PresentBox::Present, PresentShelf::Waiting, request.page, OrderOf(request.order));
}
LUMO_ENDPOINT(Endpoints::PresentData, ListPresents);

PresentDataRes ListGachaPresents(Player& player, const PresentDataReq& request) {
  return Page<PresentDataRes>(player, PresentBox::Gacha, PresentShelf::Waiting, request.page, OrderOf(request.order));
}
LUMO_ENDPOINT(Endpoints::GachaPresentData, ListGachaPresents);

PresentHistoryDataRes ListHistory(Player& player, const PresentHistoryDataReq& request) {
  return Page<PresentHistoryDataRes>(player, PresentBox::Present, PresentShelf::Received, request.page,
                                     OrderOf(request.order));
}
LUMO_ENDPOINT(Endpoints::HistoryData, ListHistory);

PresentHistoryDataRes ListGachaHistory(Player& player, const PresentHistoryDataReq& request) {
  return Page<PresentHistoryDataRes>(player, PresentBox::Gacha, PresentShelf::Received, request.page,
                                     OrderOf(request.order));
}
LUMO_ENDPOINT(Endpoints::GachaHistoryData, ListGachaHistory);

PresentReceiveDataRes ReceivePresents(Player& player, const PresentReceiveDataReq& request) {
  return Receive(player, PresentBox::Present, request.presentDataId);
}
LUMO_ENDPOINT(Endpoints::PresentReceive, ReceivePresents);

PresentReceiveDataRes ReceiveGachaPresents(Player& player, const PresentReceiveDataReq& request) {
  return Receive(player, PresentBox::Gacha, request.presentDataId);
}
LUMO_ENDPOINT(Endpoints::GachaPresentReceive, ReceiveGachaPresents);

}  // namespace

}  // namespace Lumo::Server
