/*
 * Carries the game's account, store and balance requests to the play_kit plugin and turns its JSON
 * answers into typed records. The simple questions near the top return the plugin's answer
 * directly. The other operations pass a method name, positional arguments and two callbacks down
 * through Perform or Query, or straight to Call, which registers the callbacks and then starts the
 * method. The one state kept here is the map of products: queryProductList fills it and queryOrder
 * reads it, so a list has to arrive before a product can be ordered.
 */
#include "platform/playkit/payment.h"

#include "base/strings.h"
#include "kits/play_kit/plugin.h"
#include "platform/playkit/spk_receiver.h"

namespace Lumo {
namespace {

using play_kit::Plugin;
using Arguments = std::vector<play_kit::Argument>;

// Both limits are inclusive and apply to what str::Utf16Length returns: 8 and 32 pass, 7 and 33
// fail. The failure text in registerMigrationPassword spells out the same numbers and has to
// change with them.
constexpr int kMinPasswordLength = 8;
constexpr int kMaxPasswordLength = 32;

// Empty until the first list arrives. A failed query leaves the previous products in place, since
// only the success callback of queryProductList changes the map.
std::map<std::string, Shared<Product>> mProducts;  // of the last product list, by id

// The reply type depends on the method name alone, so queryXuid and queryXUserIdWithRetry, which
// name the same plugin method, register under the same type.
void Call(const char* method, Arguments arguments, SPKReceiver::Handler onData, Payment::OnFailure onFailure) {
  // Registration comes before the plugin call, so that the answer finds its handlers however soon
  // it comes.
  SPKReceiver::Receiver()->InitPaymentCallback(
      Plugin::ReplyType(method), onData, Unowned([onFailure](const std::string& json) {
        const PluginObjectBase failure(json);
        onFailure(failure.readAsInt("code"), failure.readAsText("description"));
      }));
  Plugin::Payment().Call(method, std::move(arguments));
}

// For operations whose answer matters only as a sign of success: the lambda takes no argument, so
// any text that comes with the answer stops here.
void Perform(const char* method, Arguments arguments, Payment::OnDone onSuccess, Payment::OnFailure onFailure) {
  Call(method, std::move(arguments), Unowned([onSuccess] { onSuccess(); }), onFailure);
}

// The record's constructor parses the answer, so the caller gets a filled, shared object and never
// sees the JSON. Record is usually deduced from the type of onSuccess.
template <class Record>
void Query(const char* method, Arguments arguments, Payment::OnRecord<Record> onSuccess, Payment::OnFailure onFailure) {
  Call(method, std::move(arguments),
       Unowned([onSuccess](const std::string& json) { onSuccess(MakeShared<Record>(json)); }), onFailure);
}

// Arguments carry no names, so the order is the contract with the plugin: platform, account id,
// token. Swapping the two strings would still compile.
Arguments ToArguments(const Payment::OutsideAccount& account) {
  return {account.platform, account.accountId, account.accessToken};
}

}  // namespace

void Payment::initialize(const std::string& applicationId, const std::string& applicationSecret,
                         const std::map<std::string, std::string>& config) {
  Plugin::initializePayment(applicationId, applicationSecret, config);
}

std::string Payment::getUUID() { return Plugin::getUuid(); }
bool Payment::isAuthorized() { return Plugin::isAuthorized(); }
bool Payment::isDeviceChanged() { return Plugin::isDeviceChanged(); }
void Payment::resetAuthorization() { Plugin::resetAuthorization(); }
bool Payment::isIdentityLost() { return Plugin::isIdentityLost(); }
void Payment::forgetLostIdentity() { Plugin::forgetLostIdentity(); }
bool Payment::isIdentityUnreadable() { return Plugin::isIdentityUnreadable(); }
bool Payment::isDeviceIdUnreadable() { return Plugin::isDeviceIdUnreadable(); }
std::string Payment::sign(const std::string& data) { return Plugin::sign(data); }
std::function<std::string()> Payment::signLater(const std::string& data) { return Plugin::signLater(data); }
// Needs no callback, which lets GetPaymentErrorModel build its whole result in one call.
PaymentError Payment::getError(int errorCode) { return PaymentError(Plugin::getError(errorCode)); }

void Payment::authorize(const std::string& payload, OnDone onSuccess, OnFailure onFailure) {
  Perform("authorize", {payload}, onSuccess, onFailure);
}

void Payment::updateUserToken(OnDone onSuccess, OnFailure onFailure) {
  Perform("updateUserToken", {}, onSuccess, onFailure);
}

void Payment::queryXuid(OnRecord<Xuid> onSuccess, OnFailure onFailure) { Query("queryXuid", {}, onSuccess, onFailure); }

void Payment::queryXUserIdWithRetry(OnRecord<Xuid> onSuccess, OnFailure onFailure, int retryCount) {
  // No retry loop runs here: the count is handed to the plugin as the only argument of the method
  // that queryXuid calls with none.
  Query("queryXuid", {retryCount}, onSuccess, onFailure);
}

void Payment::requestMigrationCode(bool renew, OnText onSuccess, OnFailure onFailure) {
  const auto onData = [onSuccess](const std::string& json) {
    onSuccess(PluginObjectBase(json).readAsText("migration_code"));
  };
  Call("requestMigrationCode", {renew}, Unowned(onData), onFailure);
}

void Payment::registerMigrationPassword(const std::string& password, OnDone onSuccess, OnFailure onFailure) {
  const int length = str::Utf16Length(password);
  // Zero is tested first because it would also fail the range test and be reported as an invalid
  // password instead of a missing one. Both rejections return before anything goes to the plugin.
  if (length == 0) return onFailure(play_kit::COMMON_MISSING_PARAMETER, "The password is missing");
  if (length < kMinPasswordLength || length > kMaxPasswordLength) {
    return onFailure(play_kit::COMMON_INVALID_PARAMETER, "The password must have 8 to 32 characters");
  }
  Perform("registerMigrationPassword", {password}, onSuccess, onFailure);
}

void Payment::verifyMigrationCode(const std::string& migrationCode, const std::string& password,
                                  OnRecord<MigrationCodeVerifyResult> onSuccess, OnFailure onFailure) {
  Query("verifyMigrationCode", {migrationCode, password}, onSuccess, onFailure);
}

// The second step of a migration: sends back the whole JSON of the record that verifyMigrationCode
// or verifyMigration3rdPartyUserAccount answered with, its token included.
void Payment::requestMigration(const MigrationVerifyResult& result, OnDone onSuccess, OnFailure onFailure) {
  Perform("requestMigration", {result.toJsonString()}, onSuccess, onFailure);
}

void Payment::registerMigration3rdPartyUserAccount(const OutsideAccount& account, OnDone onSuccess,
                                                   OnFailure onFailure) {
  Perform("registerMigration3rdPartyUserAccount", ToArguments(account), onSuccess, onFailure);
}

void Payment::clearMigration3rdPartyUserAccount(const OutsideAccount& account, OnDone onSuccess, OnFailure onFailure) {
  Perform("clearMigration3rdPartyUserAccount", ToArguments(account), onSuccess, onFailure);
}

void Payment::verifyMigration3rdPartyUserAccount(const OutsideAccount& account,
                                                 OnRecord<MigrationVerifyResult> onSuccess, OnFailure onFailure) {
  Query("verifyMigration3rdPartyUserAccount", ToArguments(account), onSuccess, onFailure);
}

void Payment::registerAge(bool isMinor, const std::string& birthDay, OnDone onSuccess, OnFailure onFailure) {
  Perform("registerAge", {isMinor, birthDay}, onSuccess, onFailure);
}

void Payment::verifyAge(OnRecord<AgeVerification> onSuccess, OnFailure onFailure) {
  Query("verifyAge", {}, onSuccess, onFailure);
}

void Payment::queryProductList(OnRecord<ProductList> onSuccess, OnFailure onFailure) {
  // The map is rebuilt before onSuccess runs, so the caller may order from inside its callback.
  // Clearing drops products that the new list no longer holds; of two products with the same id
  // the later one stays.
  const auto keepProducts = [onSuccess](const Shared<ProductList>& list) {
    mProducts.clear();
    for (const Shared<Product>& product : list->mProducts) mProducts[product->mProductId] = product;
    onSuccess(list);
  };
  Query<ProductList>("queryProductList", {}, Unowned(keepProducts), onFailure);
}

void Payment::queryTicketStatus(OnTickets onSuccess, OnFailure onFailure) {
  const auto onData = [onSuccess](const std::string& json) {
    onSuccess(ReadPluginObjects<Ticket>(PluginObjectBase(json), "tickets"));
  };
  Call("queryTicketStatus", {}, Unowned(onData), onFailure);
}

void Payment::queryOrder(const std::string& productId, OnRecord<Order> onSuccess, OnFailure onFailure,
                         OnRecord<Order> onSuccessNeedCaution) {
  const auto product = mProducts.find(productId);
  if (product == mProducts.end()) return onFailure(play_kit::SUBMIT_INVALID_PRODUCT_ID, "ProductIdentifier is invalid");
  // The order goes to one of the two success callbacks, by its need_caution field. The lambda
  // captures just those callbacks and not the iterator, so a new list may replace the map while
  // the answer is pending.
  const auto onOrder = [=](const Shared<Order>& order) {
    (order->mNeedCaution ? onSuccessNeedCaution : onSuccess)(order);
  };
  // The plugin gets the product's full JSON, not its id, which is why the product must be in the
  // map.
  Query<Order>("queryOrder", {product->second->toJsonString()}, Unowned(onOrder), onFailure);
}

void Payment::queryUnfinishedOrder(OnRecord<Order> onSuccess, OnFailure onFailure) {
  Query("queryUnfinishedOrder", {}, onSuccess, onFailure);
}

void Payment::submit(const Order& order, OnDone onSuccess, OnFailure onFailure) {
  Perform("submit", {order.toJsonString()}, onSuccess, onFailure);
}

void Payment::confirmPurchaseTransaction(Callback<void(bool)> onSuccess, OnFailure onFailure) {
  const auto onData = [onSuccess](const std::string& json) {
    // Only the exact text "true" counts as true; "TRUE" or "1" gives false.
    onSuccess(PluginObjectBase(json).readAsText("status") == "true");
  };
  Call("confirmPurchaseTransaction", {}, Unowned(onData), onFailure);
}

void Payment::restoreOrder(OnDone onSuccess, OnFailure onFailure) {
  Perform("restorePurchaseTransaction", {}, onSuccess, onFailure);
}

void Payment::queryBalance(OnRecord<Balance> onSuccess, OnFailure onFailure, int days) {
  Query("queryBalance", {days}, onSuccess, onFailure);
}

void Payment::queryTransactionHistory(OnRecord<TransactionHistory> onSuccess, OnFailure onFailure, int offset,
                                      int limit) {
  Query("queryHistory", {offset, limit}, onSuccess, onFailure);
}

void Payment::queryPurchaseAlert(const Product& product, OnRecord<PurchaseAlert> onSuccess, OnFailure onFailure) {
  Query("queryPurchaseAlert", {product.toJsonString()}, onSuccess, onFailure);
}

void Payment::queryPurchaseAlertSetting(OnRecord<PurchaseAlertSetting> onSuccess, OnFailure onFailure) {
  Query("queryPurchaseAlertSetting", {}, onSuccess, onFailure);
}

void Payment::updatePurchaseAlertSetting(const PurchaseAlertSetting& setting, OnDone onSuccess, OnFailure onFailure) {
  // Goes as two separate arguments, the flag first, where submit and requestMigration send a
  // record's JSON.
  Perform("updatePurchaseAlertSetting", {setting.AlertPurchase, setting.ThresholdAmount}, onSuccess, onFailure);
}

}  // namespace Lumo
