#include "platform/purchase/purchase_managers.h"

#include "base/date_time.h"

namespace Lumo {
namespace {

Shared<Balance> balanceCache;
Shared<AgeVerification> ageInfoCache;
std::map<int, Shared<TransactionHistory>> historyCache;

template <class Record>
Payment::OnRecord<Record> KeepIn(Shared<Record>* cache, Payment::OnRecord<Record> next) {
  return Unowned([cache, next](const Shared<Record>& record) {
    *cache = record;
    next(record);
  });
}

Payment::OnFailure Except(int expectedCode, Payment::OnDone onExpected, Payment::OnFailure onFailure) {
  return Unowned(
      [=](int code, const std::string& message) { code == expectedCode ? onExpected() : onFailure(code, message); });
}

std::string Reformat(const std::string& text, std::string_view pattern) {
  const std::optional<DateTime> time = DateTime::TryParse(text);
  return time ? time->ToString(pattern) : text;
}

}  // namespace

void PurchasePlayKitBalanceManager::QueryBalance(Payment::OnRecord<Balance> onSuccess, Payment::OnFailure onFailure) {
  if (const Shared<Balance> cached = balanceCache) return onSuccess(cached);
  Payment::queryBalance(KeepIn(&balanceCache, onSuccess), onFailure);
}

void PurchasePlayKitBalanceManager::ClearCache() { balanceCache = nullptr; }

void PurchasePlayKitAgeManager::VerifyAge(Payment::OnRecord<AgeVerification> onSuccess, Payment::OnFailure onFailure) {
  if (const Shared<AgeVerification> cached = ageInfoCache) return onSuccess(cached);
  Payment::verifyAge(KeepIn(&ageInfoCache, onSuccess), onFailure);
}

void PurchasePlayKitAgeManager::RegisterAge(bool isMinor, const std::string& birthday, Payment::OnDone onSuccess,
                                            Payment::OnFailure onFailure) {
  ClearCache();
  const auto verify = [=] { VerifyAge(Unowned([onSuccess] { onSuccess(); }), onFailure); };
  Payment::registerAge(isMinor, birthday, Unowned(verify), onFailure);
}

void PurchasePlayKitAgeManager::ClearCache() { ageInfoCache = nullptr; }

void PurchasePlayKitCoinLogManager::GetCoinLog(int pageNo, int limit, int offset,
                                               Payment::OnRecord<TransactionHistory> onSuccess,
                                               Payment::OnFailure onFailure) {
  if (const Shared<TransactionHistory> cached = historyCache[pageNo]) return onSuccess(cached);
  const auto keep = [pageNo, onSuccess](const Shared<TransactionHistory>& page) {
    historyCache[pageNo] = page;
    onSuccess(page);
  };
  Payment::queryTransactionHistory(Unowned(keep), onFailure, offset, limit);
}

void PurchasePlayKitCoinLogManager::ResetHistoryCache() { historyCache.clear(); }

PlayKitProductSaleType PurchasePlayKitProductManager::GetProductSaleType(int campaignMode, bool consumable,
                                                                         int limitedCount) {
  using enum PlayKitProductSaleType;
  switch (static_cast<PlayKitCampaignMode>(campaignMode)) {
    case PlayKitCampaignMode::CampaignNone:
      return consumable ? CampaignNone : limitedCount != 0 ? CountLimited : FirstLimited;
    case PlayKitCampaignMode::CampaignIncrease:
      return Increase;
    case PlayKitCampaignMode::CampaignBargain:
      return PriceDown;
    case PlayKitCampaignMode::CampaignLimitedAmountUp:
      return consumable ? CampaignNone : IncreaseLimited;
    case PlayKitCampaignMode::CampaignLimitedPriceDown:
      return consumable ? CampaignNone : PriceDownLimited;
  }
  return Exception;
}

void PurchasePlayKitOrderManager::GetOrder(const std::string& productId, Payment::OnRecord<Order> onSuccess,
                                           Payment::OnDone onMinorLimitation, Payment::OnFailure onFailure) {
  Payment::queryOrder(productId, onSuccess,
                      Except(play_kit::QUERY_ORDER_EXCEEDED_MAX_AMOUNT, onMinorLimitation, onFailure), onSuccess);
}

void PurchasePlayKitOrderManager::QueryUnfinishedOrder(Payment::OnRecord<Order> onSuccess, Payment::OnFailure onFailure,
                                                       Payment::OnDone onNothing) {
  Payment::queryUnfinishedOrder(onSuccess, Except(play_kit::RESTORE_ORDER_NO_REMAIN_ORDER, onNothing, onFailure));
}

void PurchasePlayKitOrderManager::RestoreOrder(Payment::OnDone onSuccess, Payment::OnFailure onFailure,
                                               Payment::OnDone onNothing) {
  Payment::restoreOrder(onSuccess, Except(play_kit::RESTORE_ORDER_NO_REMAIN_ORDER, onNothing, onFailure));
}

void PurchasePlayKitAlertManager::UpdatePurchaseAlertSetting(bool alert, double thresholdAmount,
                                                             Payment::OnDone onSuccess, Payment::OnFailure onFailure) {
  Payment::updatePurchaseAlertSetting(PurchaseAlertSetting(alert, thresholdAmount), onSuccess, onFailure);
}

std::string PlayKitDateTimeConverter::ConvertStandardDateTime(const std::string& text) {
  return Reformat(text, "yyyy-MM-dd hh:mm");
}

std::string PlayKitDateTimeConverter::ConvertDateTimeYmd(const std::string& text) {
  return Reformat(text, "yyyy-MM-dd");
}

}  // namespace Lumo
