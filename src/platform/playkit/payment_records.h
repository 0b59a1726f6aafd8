// What the game library's account and store calls answer with. Each record reads its fields from its JSON text.
#pragma once

#include <string>
#include <vector>

#include "base/play_kit_error_codes.h"
#include "base/shared.h"
#include "platform/playkit/plugin_object_base.h"

namespace Lumo {

// Builds one record from each element of the array under the key and keeps the array's order. The
// elements come as JSON texts, so each record's own constructor can parse its element; an empty
// array gives an empty list.
template <class Record>
SharedList<Record> ReadPluginObjects(const PluginObjectBase& owner, const char* key) {
  SharedList<Record> records;
  for (const std::string& json : owner.readAsArray(key)) records.push_back(MakeShared<Record>(json));
  return records;
}

// The inherited constructor takes the JSON text, and the member initialisers then read from it.
// This works because a base is complete before the members of the derived type are initialised. A
// new field therefore needs just its own line with its key. The other records are built the same
// way.
struct Product : PluginObjectBase {
  using PluginObjectBase::PluginObjectBase;

  // These match getCampaignType(), as mCampaignType itself is text. The PRODUCT_TYPE values match
  // mProductType, which is already a number.
  static constexpr int CAMPAIGN_TYPE_NOT_CAMPAIGN = 0;
  static constexpr int CAMPAIGN_TYPE_APPLYING_CAMPAIGN = 1;
  static constexpr int CAMPAIGN_TYPE_CAMPAIGN_ONLY = 2;
  static constexpr int PRODUCT_TYPE_GEM = 0;
  static constexpr int PRODUCT_TYPE_TICKET = 1;

  std::string mProductId = readAsText("product_id");
  std::string mName = readAsText("name");
  std::string mCharge = readAsText("charge_gem");
  std::string mFree = readAsText("free_gem");
  std::string mBonus = readAsText("bonus_gem");
  std::string mTotal = readAsText("total_gem");
  std::string mCampaignType = readAsText("campaign_type");
  double mPrice = readAsReal("price");
  std::string mDescription = readAsText("description");
  std::string mThumbnail = readAsText("thumbnail_url");  // names both the picture and the kind of product
  std::string mDefaultProductId = readAsText("default_product_id");
  double mDefaultPrice = readAsReal("default_price");
  // Not read from the JSON: it stays 0 until other code sets it, while mDefaultTier comes from the
  // answer.
  int mTier = 0;
  int mDefaultTier = readAsInt("default_price_tier");
  int mIncreaseGem = readAsInt("increase_gem");
  int mCampaignMode = readAsInt("campaign_mode");
  int mPriority = readAsInt("priority");
  int mConsumable = readAsInt("consumable");
  std::string mStartDatetime = readAsText("start_datetime");
  std::string mEndDatetime = readAsText("end_datetime");
  std::string mFormattedPrice = readAsText("formatted_price");
  std::string mCountryCode = readAsText("country_code");
  std::string mCurrencyCode = readAsText("currency_code");
  std::string mLimitedDatetime = readAsText("limited_datetime");
  int mLimitedCount = readAsInt("limited_count");
  int mProductType = readAsInt("product_type");
  int mTicketValidDays = readAsInt("ticket_valid_days");
  int mTicketIssuingGem = readAsInt("ticket_issuing_gem");
  std::string mAmenityLabel = readAsText("amenity_label");

  // The gem counts arrive as text, so these getters parse them anew on each call: a charge_gem of
  // "120" gives 120. Changing the text field changes the result too.
  int getCharge() const { return ParseInt(mCharge); }
  int getFree() const { return ParseInt(mFree); }
  int getBonus() const { return ParseInt(mBonus); }
  int getTotal() const { return ParseInt(mTotal); }
  int getCampaignType() const { return ParseInt(mCampaignType); }
};

struct ProductList : PluginObjectBase {
  using PluginObjectBase::PluginObjectBase;

  int mWelcome = readAsInt("welcome");
  // The list is still under construction here, but ReadPluginObjects uses only its base part,
  // which is already finished.
  SharedList<Product> mProducts = ReadPluginObjects<Product>(*this, "products");

  int getProductCount() const { return static_cast<int>(mProducts.size()); }
  // An index at or past the count gives null, so callers have to test the result: with 3 products,
  // index 2 gives the last one and 3 gives null.
  Shared<Product> getProduct(int index) const { return index < getProductCount() ? mProducts.at(index) : nullptr; }
};

// Makes a round trip: queryOrder or queryUnfinishedOrder answers with it, and submit sends its
// JSON back to the plugin.
struct Order : PluginObjectBase {
  using PluginObjectBase::PluginObjectBase;

  std::string mPurchaseId = readAsText("purchase_id");
  std::string mProductId = readAsText("product_id");
  // Decides which of queryOrder's two success callbacks receives the order.
  bool mNeedCaution = readAsBool("need_caution");
  std::string mReceipt = readAsText("receipt");
  std::string mSignature = readAsText("signature");
};

struct AgeVerification : PluginObjectBase {
  using PluginObjectBase::PluginObjectBase;

  static constexpr int AGE_GROUP_UNSUBMITTED = 0;
  static constexpr int AGE_GROUP_MINOR_JUNIOR = 1;  // under 16
  static constexpr int AGE_GROUP_MINOR_SENIOR = 2;  // 16 to 19
  static constexpr int AGE_GROUP_ADULT = 3;

  int mAgeGroup = readAsInt("age_group");
  std::string mBirthday = readAsText("birthday");
  double mLimit = readAsReal("limit");  // of spending, per month
};

// Read both from the answer of queryBalance and, inside MigrationVerifyResult, from a migration
// answer, so a change of key here affects both.
struct Balance : PluginObjectBase {
  using PluginObjectBase::PluginObjectBase;

  int mCharge = readAsInt("balance_charge_gem");
  int mFree = readAsInt("balance_free_gem");
  int mTotal = readAsInt("balance_total_gem");
};

struct Transaction : PluginObjectBase {
  using PluginObjectBase::PluginObjectBase;

  // To be compared with getType(), since mType holds the number as text.
  static constexpr int TYPE_CONSUME_GEM = 1;
  static constexpr int TYPE_PURCHASE_CHARGE_GEM = 2;
  static constexpr int TYPE_ISSUING_FREE_GEM = 3;

  std::string mType = readAsText("transaction_type");
  std::string mDate = readAsText("date");
  std::string mReason = readAsText("reason");
  std::string mCharge = readAsText("balance_change_charge");
  std::string mFree = readAsText("balance_change_free");
  double mPrice = readAsReal("price");
  std::string mExpireCharge = readAsText("expire_charge");
  std::string mExpireFree = readAsText("expire_free");
  std::string mFormattedPrice = readAsText("formatted_price");

  int getType() const { return ParseInt(mType); }
  int getCharge() const { return ParseInt(mCharge); }
  int getFree() const { return ParseInt(mFree); }
};

// One page of the history. The offset and limit come back as text although queryTransactionHistory
// sends them as numbers; mHasNext tells whether asking again with a further offset is worthwhile.
struct TransactionHistory : PluginObjectBase {
  using PluginObjectBase::PluginObjectBase;

  std::string mOffset = readAsText("offset");
  std::string mLimit = readAsText("limit");
  bool mHasNext = readAsBool("has_next");
  SharedList<Transaction> mTransactions = ReadPluginObjects<Transaction>(*this, "transactions");
};

// The keys of this record, PurchaseAlertSetting and Ticket are in camel case, unlike the snake
// case of the others. Note that AlertPurchase is read from "purchaseAlert", with the words the
// other way round.
struct PurchaseAlert : PluginObjectBase {
  using PluginObjectBase::PluginObjectBase;

  double TotalAmount = readAsReal("totalAmount");
  double ThresholdAmount = readAsReal("thresholdAmount");
  double Price = readAsReal("price");
  bool AlertPurchase = readAsBool("purchaseAlert");
  bool DisplayAlert = readAsBool("displayAlert");
};

struct PurchaseAlertSetting : PluginObjectBase {
  using PluginObjectBase::PluginObjectBase;
  // Writes the JSON that the fields below then read back, so a setting made by the game and one
  // from the plugin are filled by the same code. With true and 5000 the text is
  // {"purchaseAlert":true,"thresholdAmount":5000.000000}, as std::to_string writes six decimals.
  PurchaseAlertSetting(bool alertPurchase, double thresholdAmount)
      : PluginObjectBase(std::string(R"({"purchaseAlert":)") + (alertPurchase ? "true" : "false") +
                         R"(,"thresholdAmount":)" + std::to_string(thresholdAmount) + "}") {}

  bool AlertPurchase = readAsBool("purchaseAlert");
  double ThresholdAmount = readAsReal("thresholdAmount");
};

// A pass that runs for some days.
struct Ticket : PluginObjectBase {
  using PluginObjectBase::PluginObjectBase;

  // The values of AllowNextPurchase.
  static constexpr int TICKET_NEXT_PURCHASE_NOT_ALLOWED = 0;
  static constexpr int TICKET_NEXT_PURCHASE_ALLOWED = 1;

  std::string AmenityLabel = readAsText("amenityLabel");
  std::string TicketStartDatetime = readAsText("ticketStartDatetime");
  std::string TicketEndDatetime = readAsText("ticketEndDatetime");
  int AllowNextPurchase = readAsInt("allowNextPurchase");
  int ValidDays = readAsInt("validDays");
};

struct Xuid : PluginObjectBase {
  using PluginObjectBase::PluginObjectBase;

  std::string mXuid = readAsText("x_uid");
  std::string mXAppId = readAsText("x_app_id");
};

// The account that a migration would bring to this device.
struct MigrationVerifyResult : PluginObjectBase {
  using PluginObjectBase::PluginObjectBase;

  std::string migrationToken = readAsText("migration_token");
  std::string sourceUUID = readAsText("src_uuid");
  std::string sourceXUID = readAsText("src_x_uid");
  // Parsed from this record's own JSON, so the balance keys are expected beside migration_token
  // and not in a nested object.
  Balance balance{toJsonString()};
};

// Adds no fields; being a MigrationVerifyResult, it can be passed to requestMigration as it is.
struct MigrationCodeVerifyResult : MigrationVerifyResult {
  using MigrationVerifyResult::MigrationVerifyResult;
};

struct LoginVerifyResult : MigrationVerifyResult {
  using MigrationVerifyResult::MigrationVerifyResult;
};

struct PaymentError : PluginObjectBase {
  using PluginObjectBase::PluginObjectBase;

  using ErrorCodeType = play_kit::ErrorCodeType;
  // The plugin's numbers are cast straight to these two enums, so the order of the names carries
  // meaning: level 0 is Info, 1 Warning, 2 Error; location 0 is Client, 1 Server. Inserting a name
  // in the middle would shift those after it.
  enum class ErrorLevelType { Info, Warning, Error };
  enum class ErrorLocationType { Client, Server };

  int ErrorCode = readAsInt("error_code");
  std::string ErrorMessage = readAsText("error_message");
  // The cast does not check the range: a level of 5 would be kept and equal none of the three
  // names.
  ErrorLevelType ErrorLevel = static_cast<ErrorLevelType>(readAsInt("error_level"));
  ErrorLocationType ErrorLocation = static_cast<ErrorLocationType>(readAsInt("error_location"));
};

}  // namespace Lumo
