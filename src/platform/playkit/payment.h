// The game library's facade: the device's account, migration, age, the store and the balance of paid stones.
// Of an asynchronous operation's callbacks exactly one runs, on a later frame.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "base/callback.h"
#include "platform/playkit/payment_records.h"

namespace Lumo {

struct Payment {
  using OnDone = Callback<void()>;
  template <class Record>
  using OnRecord = Callback<void(const Shared<Record>&)>;
  using OnText = Callback<void(const std::string&)>;
  using OnTickets = Callback<void(const SharedList<Ticket>&)>;
  using OnFailure = Callback<void(int code, const std::string& description)>;

  static constexpr const char* SPK_LIBRARY_VERSION = "1.7.1";

  static void initialize(const std::string& applicationId, const std::string& applicationSecret,
                         const std::map<std::string, std::string>& config);
  static std::string getUUID();
  static bool isAuthorized();
  static bool isDeviceChanged();
  static void resetAuthorization();
  static bool isIdentityLost();
  static void forgetLostIdentity();
  static bool isIdentityUnreadable();
  static bool isDeviceIdUnreadable();
  static std::string sign(const std::string& data);
  // Takes the key now and signs when called, on any thread.
  static std::function<std::string()> signLater(const std::string& data);
  static PaymentError getError(int errorCode);

  static void authorize(const std::string& payload, OnDone onSuccess, OnFailure onFailure);
  static void updateUserToken(OnDone onSuccess, OnFailure onFailure);
  static void queryXuid(OnRecord<Xuid> onSuccess, OnFailure onFailure);
  static void queryXUserIdWithRetry(OnRecord<Xuid> onSuccess, OnFailure onFailure, int retryCount = 4);

  // With `renew` the account gets a new code in place of the one it has.
  static void requestMigrationCode(bool renew, OnText onSuccess, OnFailure onFailure);
  static void registerMigrationPassword(const std::string& password, OnDone onSuccess, OnFailure onFailure);
  static void verifyMigrationCode(const std::string& migrationCode, const std::string& password,
                                  OnRecord<MigrationCodeVerifyResult> onSuccess, OnFailure onFailure);
  static void requestMigration(const MigrationVerifyResult& result, OnDone onSuccess, OnFailure onFailure);

  // An account on an outside platform can stand in for the code and the password.
  struct OutsideAccount {
    int platform;
    std::string accountId;
    std::string accessToken;
  };
  static void registerMigration3rdPartyUserAccount(const OutsideAccount& account, OnDone onSuccess,
                                                   OnFailure onFailure);
  static void clearMigration3rdPartyUserAccount(const OutsideAccount& account, OnDone onSuccess, OnFailure onFailure);
  static void verifyMigration3rdPartyUserAccount(const OutsideAccount& account,
                                                 OnRecord<MigrationVerifyResult> onSuccess, OnFailure onFailure);

  static void registerAge(bool isMinor, const std::string& birthDay, OnDone onSuccess, OnFailure onFailure);
  static void verifyAge(OnRecord<AgeVerification> onSuccess, OnFailure onFailure);

  static void queryProductList(OnRecord<ProductList> onSuccess, OnFailure onFailure);
  static void queryTicketStatus(OnTickets onSuccess, OnFailure onFailure);
  // Fails at once for a product that the last list did not hold.
  static void queryOrder(const std::string& productId, OnRecord<Order> onSuccess, OnFailure onFailure,
                         OnRecord<Order> onSuccessNeedCaution);
  static void queryUnfinishedOrder(OnRecord<Order> onSuccess, OnFailure onFailure);
  static void submit(const Order& order, OnDone onSuccess, OnFailure onFailure);
  static void confirmPurchaseTransaction(Callback<void(bool hasUnfinished)> onSuccess, OnFailure onFailure);
  static void restoreOrder(OnDone onSuccess, OnFailure onFailure);

  static void queryBalance(OnRecord<Balance> onSuccess, OnFailure onFailure, int days = -1);
  static void queryTransactionHistory(OnRecord<TransactionHistory> onSuccess, OnFailure onFailure, int offset,
                                      int limit);

  static void queryPurchaseAlert(const Product& product, OnRecord<PurchaseAlert> onSuccess, OnFailure onFailure);
  static void queryPurchaseAlertSetting(OnRecord<PurchaseAlertSetting> onSuccess, OnFailure onFailure);
  static void updatePurchaseAlertSetting(const PurchaseAlertSetting& setting, OnDone onSuccess, OnFailure onFailure);
};

}  // namespace Lumo
