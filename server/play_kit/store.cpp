// The store: products, age limits, the spending alert, orders and the history. No real money moves.
#include "api/records/shop_records.h"
#include "base/format.h"
#include "base/math.h"
#include "base/seq.h"
#include "data/player/records/user_records.h"
#include "server/frame/endpoint.h"
#include "server/play_kit/library_call.h"
#include "server/play_kit/orders.h"
#include "server/player/inventory.h"
#include "server/player/stones.h"

namespace Lumo::Server {
namespace {

using State = StoreOrder::State;

constexpr int kPassRenewalDays = 5;  // a pass may be bought again this long before it ends
constexpr int kHistoryMonths = 3;

enum AgeGroup { Unregistered, Under16, Under20, Adult };

struct Shopper {
  std::string birthday;
  bool isAlertOn = true;
  double alertThreshold = 30'000;
};
LUMO_RECORD(Shopper, void, birthday, isAlertOn, alertThreshold);
LUMO_RECORD_TYPE(Shopper);

std::string Stamp(DateTime time) { return time.ToString("yyyy-MM-dd HH:mm:ss"); }

std::string Yen(double price) { return Format("¥{0:#,0}", price); }

AgeGroup GroupOf(const std::string& birthday, DateTime now) {
  const std::optional<DateTime> birth = DateTime::TryParse(birthday);
  if (!birth) return Unregistered;
  return *birth <= now.AddYears(-20) ? Adult : *birth <= now.AddYears(-16) ? Under20 : Under16;
}

AgeGroup GroupOf(Player& player) { return GroupOf(player.One<Shopper>()->birthday, player.Now()); }

// 0 for none.
int MonthlyLimit(AgeGroup group) { return group == Adult ? 0 : group == Under20 ? 20'000 : 5'000; }

int SpentThisMonth(Player& player) {
  const DateTime monthStart(player.Now().Year(), player.Now().Month(), 1);
  return seq::Sum(player.Rows<StoreOrder>(), [&](const Shared<StoreOrder>& order) {
    return order->state != State::Issued && order->chargedTime >= monthStart ? order->price : 0;
  });
}

const StoreProductRecord& FindProduct(Player& player, const std::string& productCode) {
  for (const auto& product : player.Master<StoreProductRecord>()) {
    if (product->productCode == productCode) return *product;
  }
  throw Refusal(QUERY_ORDER_PRODUCT_ID_NOT_EXIST, "No such product");
}

Shared<StorePass> RunningPass(Player& player, const StoreProductRecord& product) {
  return seq::Find(RunningPasses(player),
                   [&](const Shared<StorePass>& pass) { return pass->productCode == product.productCode; });
}

bool MayRenew(const StorePass& pass, DateTime now) { return pass.end <= now.AddDays(kPassRenewalDays); }

void RequireBuyable(Player& player, const StoreProductRecord& product) {
  const int limit = MonthlyLimit(GroupOf(player));
  if (limit > 0 && SpentThisMonth(player) + product.price > limit)
    throw Refusal(QUERY_ORDER_EXCEEDED_MAX_AMOUNT, "The monthly limit is reached");
  if (product.purchaseLimit > 0 && TimesBought(player, product) >= product.purchaseLimit)
    throw Refusal(QUERY_ORDER_ERROR, "Sold out");
  const Shared<StorePass> pass = RunningPass(player, product);
  if (pass && !MayRenew(*pass, player.Now()))
    throw Refusal(QUERY_ORDER_TICKET_OVER_MAX_VALID_DAYS, "The pass still runs");
}

void ExtendPass(Player& player, const StoreProductRecord& product) {
  Shared<StorePass> pass = RunningPass(player, product);
  if (!pass)
    pass = player.Rows<StorePass>().emplace_back(
        MakeShared<StorePass>(StorePass{product.productCode, player.Now(), player.Now()}));
  pass->end = pass->end.AddDays(product.passDays);
}

void Deliver(Player& player, StoreOrder& order) {
  const StoreProductRecord& product = FindProduct(player, order.productCode);
  order.state = State::Granted;
  player.call.RequireDurableCommit();
  if (product.paidStones > 0) Stones::Add(player, product.paidStones, 0, product.name, order.price);
  if (product.freeStones > 0) Stones::Add(player, 0, product.freeStones, product.name + " おまけ");
  if (product.passDays > 0) ExtendPass(player, product);
  if (product.itemCount > 0) SendPresent(player, {"item", product.itemMstId, product.itemCount, product.name});
  player.One<UserDataRecord>()->maxCardStock += product.stockSlots;
}

Value Describe(const StoreOrder& order) {
  return {{"purchase_id", order.purchaseId}, {"product_id", order.productCode}, {"need_caution", false}};
}

Value Describe(const StoreProductRecord& product) {
  return {{"product_id", product.productCode},
          {"name", product.name},
          {"description", product.detailText},
          {"thumbnail_url", product.thumbnail},
          {"charge_gem", ToText(product.paidStones)},
          {"free_gem", ToText(product.freeStones)},
          {"total_gem", ToText(product.paidStones + product.freeStones)},
          {"price", product.price},
          {"default_price", product.price},
          {"formatted_price", Yen(product.price)},
          {"country_code", "JP"},
          {"currency_code", "JPY"},
          {"consumable", product.purchaseLimit == 0 ? 1 : 0},
          {"limited_count", product.purchaseLimit},
          {"product_type", product.passDays > 0 ? 1 : 0},
          {"ticket_valid_days", product.passDays},
          {"ticket_issuing_gem", product.dailyStones},
          {"amenity_label", product.passDays > 0 ? product.productCode : ""}};
}

Value Describe(const StoneEntry& entry) {
  const char* type = entry.paid < 0 || entry.free < 0 ? "1" : entry.paid > 0 ? "2" : "3";
  return {{"transaction_type", type},
          {"date", Stamp(entry.time)},
          {"reason", entry.note},
          {"balance_change_charge", ToText(entry.paid)},
          {"balance_change_free", ToText(entry.free)},
          {"price", entry.price},
          {"formatted_price", Yen(entry.price)}};
}

SharedList<StoreOrder> UnfinishedOrders(Player& player) {
  return seq::Where(player.Rows<StoreOrder>(),
                    [](const Shared<StoreOrder>& order) { return order->state == State::Charged; });
}

StoreOrder& SubmittedOrder(LibraryCall& request) {
  const std::string purchaseId = request.RecordArgument(0).At("purchase_id").Get<std::string>();
  for (const Shared<StoreOrder>& order : request.Caller().Rows<StoreOrder>()) {
    if (order->purchaseId == purchaseId) return *order;
  }
  throw Refusal(SUBMIT_INVALID_ORDER, "No such order");
}

Value RegisterAge(LibraryCall& request) {
  Player& player = request.Caller();
  const auto birthday = request.Argument<std::string>(1);
  const AgeGroup group = GroupOf(birthday, player.Now());
  if (group == Unregistered || request.Argument<bool>(0) != (group != Adult))
    throw Refusal(REGISTER_AGE_CONTRADICT_AGE_GROUP_BIRTHDAY, "The birth date does not fit the age group");
  if (GroupOf(player) != Unregistered && player.One<Shopper>()->birthday != birthday)
    throw Refusal(REGISTER_AGE_ERROR, "A birth date has been registered");
  player.One<Shopper>()->birthday = birthday;
  return {};
}

Value VerifyAge(LibraryCall& request) {
  Player& player = request.Caller();
  return {{"age_group", GroupOf(player)},
          {"birthday", player.One<Shopper>()->birthday},
          {"limit", MonthlyLimit(GroupOf(player))}};
}

Value QueryProductList(LibraryCall& request) {
  return {{"welcome", 0},
          {"products", seq::Select(request.Caller().Master<StoreProductRecord>(),
                                   [](const auto& product) { return Describe(*product); })}};
}

Value QueryTicketStatus(LibraryCall& request) {
  Player& player = request.Caller();
  return {{"tickets", seq::Select(RunningPasses(player), [&](const Shared<StorePass>& pass) -> Value {
             return {{"amenityLabel", pass->productCode},
                     {"ticketStartDatetime", Stamp(pass->start)},
                     {"ticketEndDatetime", Stamp(pass->end)},
                     {"allowNextPurchase", MayRenew(*pass, player.Now()) ? 1 : 0},
                     {"validDays", (pass->end - player.Now()).Days()}};
           })}};
}

Value QueryOrder(LibraryCall& request) {
  Player& player = request.Caller();
  const StoreProductRecord& product =
      FindProduct(player, request.RecordArgument(0).At("product_id").Get<std::string>());
  RequireBuyable(player, product);
  auto& orders = player.Rows<StoreOrder>();
  std::erase_if(orders, [](const Shared<StoreOrder>& order) { return order->state == State::Issued; });
  return Describe(*orders.emplace_back(
      MakeShared<StoreOrder>(StoreOrder{ToText(player.NextId()), product.productCode, product.price})));
}

Value ChargeOrder(LibraryCall& request) {
  Player& player = request.Caller();
  StoreOrder& order = SubmittedOrder(request);
  if (order.state != State::Issued) throw Refusal(SUBMIT_DUPLICATE_PURCHASE_ID, "The order has been paid for");
  RequireBuyable(player, FindProduct(player, order.productCode));
  order.state = State::Charged;
  order.chargedTime = player.Now();
  player.call.RequireDurableCommit();
  return {};
}

Value GrantOrder(LibraryCall& request) {
  StoreOrder& order = SubmittedOrder(request);
  if (order.state == State::Issued) throw Refusal(SUBMIT_INVALID_RECEIPT, "The order has not been paid for");
  if (order.state == State::Charged) Deliver(request.Caller(), order);
  return {};
}

Value ConfirmPurchaseTransaction(LibraryCall& request) {
  return {{"status", UnfinishedOrders(request.Caller()).empty() ? "false" : "true"}};
}

Value QueryUnfinishedOrder(LibraryCall& request) {
  const SharedList<StoreOrder> orders = UnfinishedOrders(request.Caller());
  if (orders.empty()) throw Refusal(RESTORE_ORDER_NO_REMAIN_ORDER, "Nothing to restore");
  return Describe(*orders.front());
}

Value RestorePurchaseTransaction(LibraryCall& request) {
  const Value first = QueryUnfinishedOrder(request);
  Player& player = request.Caller();
  for (const Shared<StoreOrder>& order : UnfinishedOrders(player)) Deliver(player, *order);
  return first;
}

Value QueryBalance(LibraryCall& request) { return BalanceOf(request.Caller()); }

Value QueryHistory(LibraryCall& request) {
  Player& player = request.Caller();
  const DateTime since = player.Now().AddMonths(-kHistoryMonths);
  const auto entries =
      seq::Where(player.Rows<StoneEntry>(), [&](const Shared<StoneEntry>& entry) { return entry->time >= since; });
  const int offset = Clamp(request.Argument<int>(0), 0, seq::Size(entries));
  const int limit = Clamp(request.Argument<int>(1), 0, seq::Size(entries) - offset);
  Value page = Value::Array();
  std::for_each_n(entries.rbegin() + offset, limit,
                  [&](const Shared<StoneEntry>& entry) { page.Push(Describe(*entry)); });
  return {{"offset", ToText(offset)},
          {"limit", ToText(limit)},
          {"has_next", offset + limit < seq::Size(entries)},
          {"transactions", page}};
}

Value QueryPurchaseAlertSetting(LibraryCall& request) {
  const Shopper& shopper = *request.Caller().One<Shopper>();
  return {{"purchaseAlert", shopper.isAlertOn}, {"thresholdAmount", shopper.alertThreshold}};
}

Value QueryPurchaseAlert(LibraryCall& request) {
  Player& player = request.Caller();
  const Shopper& shopper = *player.One<Shopper>();
  const int price = FindProduct(player, request.RecordArgument(0).At("product_id").Get<std::string>()).price;
  const int spent = SpentThisMonth(player);
  Value alert = QueryPurchaseAlertSetting(request);
  alert.Update({{"totalAmount", spent},
                {"price", price},
                {"displayAlert", shopper.isAlertOn && spent + price > shopper.alertThreshold}});
  return alert;
}

Value UpdatePurchaseAlertSetting(LibraryCall& request) {
  Shopper& shopper = *request.Caller().One<Shopper>();
  shopper.isAlertOn = request.Argument<bool>(0);
  shopper.alertThreshold = request.Argument<double>(1);
  return {};
}

const LibrarySection kStore({
    {"registerAge", RegisterAge},
    {"verifyAge", VerifyAge},
    {"queryProductList", QueryProductList},
    {"queryTicketStatus", QueryTicketStatus},
    {"queryOrder", QueryOrder},
    {"charge", ChargeOrder},
    {"grant", GrantOrder},
    {"confirmPurchaseTransaction", ConfirmPurchaseTransaction},
    {"queryUnfinishedOrder", QueryUnfinishedOrder},
    {"restorePurchaseTransaction", RestorePurchaseTransaction},
    {"queryBalance", QueryBalance},
    {"queryHistory", QueryHistory},
    {"queryPurchaseAlert", QueryPurchaseAlert},
    {"queryPurchaseAlertSetting", QueryPurchaseAlertSetting},
    {"updatePurchaseAlertSetting", UpdatePurchaseAlertSetting},
});

// The game's own description of the item packs among the products.
PackDataRes GetPackList(Player& player, const PackDataReq& request) {
  PackDataRes response;
  for (const auto& product : player.Master<StoreProductRecord>()) {
    if (product->detailText.empty() || !seq::Contains(request.thumbnailList, product->thumbnail)) continue;
    PackDataRecord& pack = *response.packInfoList.emplace_back(MakeShared<PackDataRecord>());
    pack.packMstId = pack.displayOrder = seq::Size(response.packInfoList);
    pack.productThumb = product->thumbnail;
    pack.closeTime = player.Now().AddYears(1);
    pack.updatedTime = player.Now();
    pack.detailText = product->detailText;
    pack.purchaseBeforeText =
        product->detailText + "\n\n※アイテムはプレゼントボックスに届きます。\n※購入後の取り消しはできません。";
    pack.purchaseAfterText = product->name + "を購入しました。\nアイテムはプレゼントボックスに届きました。";
    pack.purchaseLimit = product->purchaseLimit;
    pack.purchaseCount = TimesBought(player, *product);
    pack.valid = 1;
  }
  return response;
}

LUMO_ENDPOINT(Endpoints::GetPackList, GetPackList);

}  // namespace

Value BalanceOf(Player& player) {
  const StoneBalance balance = Stones::Balance(player);
  return {
      {"balance_charge_gem", balance.paid}, {"balance_free_gem", balance.free}, {"balance_total_gem", balance.Total()}};
}

int TimesBought(Player& player, const StoreProductRecord& product) {
  return seq::Count(player.Rows<StoreOrder>(), [&](const Shared<StoreOrder>& order) {
    return order->state != State::Issued && order->productCode == product.productCode;
  });
}

SharedList<StorePass> RunningPasses(Player& player) {
  return seq::Where(player.Rows<StorePass>(), [&](const Shared<StorePass>& pass) { return pass->end > player.Now(); });
}

std::vector<PassDay> GiveDailyPassStones(Player& player) {
  std::vector<PassDay> days;
  for (const auto& pass : RunningPasses(player)) {
    const StoreProductRecord& product = FindProduct(player, pass->productCode);
    if (product.dailyStones <= 0 || pass->start.Date() == player.Now().Date()) continue;
    if (pass->lastDailyTime.Date() != player.Now().Date()) {
      player.call.RequireDurableCommit();
      Stones::Add(player, 0, product.dailyStones, product.name + " 本日分");
      pass->lastDailyTime = player.Now();
    }
    days.push_back({product.name, product.dailyStones});
  }
  return days;
}

}  // namespace Lumo::Server
