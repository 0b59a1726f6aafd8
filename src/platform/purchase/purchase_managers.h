// Between the purchase sequences and the game library: the caches, and the codes that are answers rather than failures.
#pragma once

#include "platform/playkit/payment.h"

namespace Lumo {

enum class PlayKitProductType { General, Ticket };
enum class PlayKitProductSaleType {
  CampaignNone,
  FirstLimited,
  CountLimited,
  Increase,
  PriceDown,
  IncreaseLimited,
  PriceDownLimited,
  Exception
};
enum class PlayKitCampaignMode {
  CampaignNone = 0,
  CampaignIncrease = 2,
  CampaignBargain = 4,
  CampaignLimitedAmountUp = 5,
  CampaignLimitedPriceDown = 6
};
enum class PlayKitCoinLogType { Consume = 1, Charge = 2, Free = 3 };

// A cached answer is given at once.
struct PurchasePlayKitBalanceManager {
  static void QueryBalance(Payment::OnRecord<Balance> onSuccess, Payment::OnFailure onFailure);
  static void ClearCache();
};

struct PurchasePlayKitAgeManager {
  static void VerifyAge(Payment::OnRecord<AgeVerification> onSuccess, Payment::OnFailure onFailure);
  // Succeeds once the new verification is in the cache.
  static void RegisterAge(bool isMinor, const std::string& birthday, Payment::OnDone onSuccess,
                          Payment::OnFailure onFailure);
  static void ClearCache();
};

struct PurchasePlayKitCoinLogManager {
  static void GetCoinLog(int pageNo, int limit, int offset, Payment::OnRecord<TransactionHistory> onSuccess,
                         Payment::OnFailure onFailure);
  static void ResetHistoryCache();
};

struct PurchasePlayKitProductManager {
  static constexpr auto GetProductList = &Payment::queryProductList;
  static constexpr auto GetTicketStatusList = &Payment::queryTicketStatus;
  static PlayKitProductSaleType GetProductSaleType(int campaignMode, bool consumable, int limitedCount);
};

struct PurchasePlayKitOrderManager {
  static void GetOrder(const std::string& productId, Payment::OnRecord<Order> onSuccess,
                       Payment::OnDone onMinorLimitation, Payment::OnFailure onFailure);
  static constexpr auto OrderSubmit = &Payment::submit;
  static void QueryUnfinishedOrder(Payment::OnRecord<Order> onSuccess, Payment::OnFailure onFailure,
                                   Payment::OnDone onNothing);
  static void RestoreOrder(Payment::OnDone onSuccess, Payment::OnFailure onFailure, Payment::OnDone onNothing);
};

struct PurchasePlayKitAlertManager {
  static constexpr auto QueryPurchaseAlert = &Payment::queryPurchaseAlert;
  static constexpr auto QueryPurchaseAlertSetting = &Payment::queryPurchaseAlertSetting;
  static void UpdatePurchaseAlertSetting(bool alert, double thresholdAmount, Payment::OnDone onSuccess,
                                         Payment::OnFailure onFailure);
};

// A text that is no date comes back unchanged.
struct PlayKitDateTimeConverter {
  static std::string ConvertStandardDateTime(const std::string& text);
  static std::string ConvertDateTimeYmd(const std::string& text);
};

}  // namespace Lumo
