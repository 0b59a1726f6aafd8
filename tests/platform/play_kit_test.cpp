// The game library through its facade, against the local server.
#include "base/files.h"
#include "base/json_value.h"
#include "base/settings.h"
#include "engine/net/web_request.h"
#include "engine/storage/folders.h"
#include "platform/playkit/keyword_filter.h"
#include "platform/playkit/login_helper.h"
#include "platform/playkit/play_kit_account.h"
#include "platform/playkit/play_kit_error_classification.h"
#include "platform/purchase/age_selector.h"
#include "server/frame/accounts_made.h"
#include "tests/support/served_client.h"

namespace Lumo {
namespace {

using namespace play_kit;

// Turns the library's callbacks into plain return values: Done, Keep and Failed write to the one
// shared outcome, and Code runs the game until it is filled. Only one call made through Code can
// be under way at a time. Each test starts out authorized.
class PlayKit : public ServedClient {
 protected:
  void SetUp() override {
    ServedClient::SetUp();
    Initializer::Initialize();
    Payment::resetAuthorization();
    ASSERT_EQ(Code([&] { Payment::authorize("", Done(), Failed()); }), 0);
  }

  // Makes a call with Done or Keep and with Failed, and gives its error code: 0 for a success.
  int Code(const std::function<void()>& call) {
    // Without this the wait below would end at once on the answer of the call before.
    outcome.reset();
    call();
    EXPECT_TRUE(RunUntil([&] { return outcome.has_value(); }));
    // -1 stands for no answer in the time that RunUntil allows, which the check above has then
    // already reported.
    return outcome.value_or(-1);
  }
  Callback<> Done() {
    return Guard([this] { outcome = 0; });
  }
  template <class T>
  Callback<void(const T&)> Keep(T& answer) {
    // The answer is held by reference, so it must outlive the call; that holds as long as the
    // callback is used inside Code, which waits. A failure leaves the answer as it was.
    return Guard([this, &answer](const T& value) {
      answer = value;
      outcome = 0;
    });
  }
  Payment::OnFailure Failed() {
    return Guard([this](int code, const std::string&) { outcome = code; });
  }

  int PaidStones() {
    Shared<Balance> balance;
    Code([&] { Payment::queryBalance(Keep(balance), Failed()); });
    return balance->mCharge;
  }
  std::string Xuid() {
    std::string xuid;
    Code([&] { PlayKitAccount::GetXuid(Keep(xuid), Failed()); });
    return xuid;
  }
  // Asks for an order and submits it, and gives the code of whichever step refuses first, or 0
  // when both pass.
  int Buy(const std::string& productId) {
    Shared<ProductList> products;
    Code([&] { Payment::queryProductList(Keep(products), Failed()); });
    const int refusal = Code([&] { Payment::queryOrder(productId, Keep(order), Failed(), nullptr); });
    return refusal != 0 ? refusal : Code([&] { Payment::submit(*order, Done(), Failed()); });
  }

  // The last order that was given. A refused request leaves the earlier one here, and a test can
  // submit it a second time.
  Shared<Order> order;

 private:
  std::optional<int> outcome;
};

TEST_F(PlayKit, AnOrderIsGrantedExactlyOnce) {
  ASSERT_EQ(Buy("stone_100"), 0);
  EXPECT_EQ(Code([&] { Payment::submit(*order, Done(), Failed()); }), SUBMIT_DUPLICATE_PURCHASE_ID);
  EXPECT_EQ(PaidStones(), 100);

  // The grant is lost before the server acts on it, so the stones stay at 100 and the order
  // remains open. The first restore grants it, for 200, and the second finds nothing left to
  // restore.
  server->Faults().Add({.kind = Server::Fault::Kind::DropBefore, .path = "/playkit/grant"});
  EXPECT_EQ(Buy("stone_100"), COMMON_NETWORK_ERROR);
  EXPECT_EQ(PaidStones(), 100);
  EXPECT_EQ(Code([&] { Payment::restoreOrder(Done(), Failed()); }), 0);
  EXPECT_EQ(Code([&] { Payment::restoreOrder(Done(), Failed()); }), RESTORE_ORDER_NO_REMAIN_ORDER);
  EXPECT_EQ(PaidStones(), 200);
}

TEST_F(PlayKit, LimitsHoldForMinorsPacksAndPasses) {
  ASSERT_EQ(Code([&] { Payment::registerAge(true, "2015-01-01", Done(), Failed()); }), 0);
  EXPECT_EQ(Buy("journey_pack"), 0);
  EXPECT_EQ(Buy("journey_pack"), QUERY_ORDER_ERROR);
  EXPECT_EQ(Buy("premium_pass"), 0);
  EXPECT_EQ(Buy("premium_pass"), QUERY_ORDER_TICKET_OVER_MAX_VALID_DAYS);
  // What the pack and the pass cost already counts towards the limit of a minor, so this purchase
  // no longer fits. With the clock 31 days on, the same one does.
  EXPECT_EQ(Buy("stone_3800"), QUERY_ORDER_EXCEEDED_MAX_AMOUNT);
  EXPECT_EQ(Buy("no such thing"), SUBMIT_INVALID_PRODUCT_ID);

  server->SetClockOffset(TimeSpan::FromDays(31));
  EXPECT_EQ(Buy("stone_3800"), 0);
}

TEST_F(PlayKit, TwoCallsOfOneKindEachGetTheirAnswer) {
  std::vector<int> answered;
  // The fault is used up by the first call. Both calls are sent before either is answered, so a
  // mixed-up answer would show as another number or sign than -1 and 2.
  server->Faults().Add({.path = "/playkit/queryBalance", .value = QUERY_BALANCE_ERROR});
  for (int caller : {1, 2}) {
    Payment::queryBalance(Guard([&, caller] { answered.push_back(caller); }),
                          Guard([&, caller] { answered.push_back(-caller); }));
  }
  RunFor(1);
  EXPECT_EQ(answered, (std::vector{-1, 2}));
}

TEST_F(PlayKit, ASilentServerIsANetworkError) {
  // The server accepts the call and never answers, so the error has to come from the library's own
  // time limit.
  server->Faults().Add({.kind = Server::Fault::Kind::Stall, .path = "/playkit/authorize"});
  EXPECT_EQ(Code([&] { Payment::authorize("", Done(), Failed()); }), COMMON_NETWORK_ERROR);
  EXPECT_EQ(PlayKitErrorClassification::GetPaymentErrorModel(COMMON_NETWORK_ERROR).instruction, "通信エラー");
}

TEST_F(PlayKit, AMigrationNeedsThePasswordAndUsesUpTheCode) {
  const std::string xuid = Xuid();
  const std::string oldUuid = Payment::getUUID();
  std::string code;
  Code([&] { LoginHelper::requestLoginID(Keep(code), Failed()); });
  // The registration's own codes: 2 for an empty password, 1 for one that is too short and 0 for
  // one that is taken.
  for (const auto& [password, expected] : {std::pair("", 2), {"short", 1}, {"long enough", 0}}) {
    EXPECT_EQ(Code([&] { Payment::registerMigrationPassword(password, Done(), Failed()); }), expected);
  }

  Shared<Lumo::Xuid> migrated;
  const auto logIn = [&](const char* password) {
    return Code([&] { LoginHelper::login(code, password, Keep(migrated), Failed()); });
  };
  // A wrong password must not use up the code, or the login after it would fail; only the
  // successful login does, as the last line shows.
  EXPECT_EQ(logIn("not the one"), VERIFY_MIGRATION_INCORRECT_PASSWORD);
  ASSERT_EQ(logIn("long enough"), 0);
  EXPECT_EQ(migrated->mXuid, xuid);
  // The player stays the same, by xuid, but the device gets a new uuid.
  EXPECT_NE(Payment::getUUID(), oldUuid);
  EXPECT_EQ(logIn("long enough"), VERIFY_MIGRATION_ERROR);
}

// The outside account's hash is done outside the server's one lock, and its check answered as before: the account
// registered is found, with the same access token only, and no longer once it is cleared.
TEST_F(PlayKit, AnOutsideAccountStandsInForTheCodeUntilItIsCleared) {
  const Payment::OutsideAccount account{.platform = 1, .accountId = "someone", .accessToken = "token"};
  ASSERT_EQ(Code([&] { Payment::registerMigration3rdPartyUserAccount(account, Done(), Failed()); }), 0);
  EXPECT_EQ(Code([&] { Payment::registerMigration3rdPartyUserAccount(account, Done(), Failed()); }),
            REGISTER_3RD_PARTY_ACCOUNT_ALREADY_REGISTERED_ACCOUNT);
  Shared<MigrationVerifyResult> verified;
  const auto verify = [&](const Payment::OutsideAccount& asked) {
    return Code([&] { Payment::verifyMigration3rdPartyUserAccount(asked, Keep(verified), Failed()); });
  };
  ASSERT_EQ(verify(account), 0);
  EXPECT_EQ(verified->sourceXUID, Xuid());
  // A wrong token gets the same code as an account that is not registered, which the last check
  // meets after the clearing.
  EXPECT_EQ(verify({.platform = 1, .accountId = "someone", .accessToken = "another"}),
            VERIFY_3RD_PARTY_ACCOUNT_NOT_REGISTERED_USER_ACCOUNT);
  ASSERT_EQ(Code([&] { Payment::clearMigration3rdPartyUserAccount(account, Done(), Failed()); }), 0);
  EXPECT_EQ(verify(account), VERIFY_3RD_PARTY_ACCOUNT_NOT_REGISTERED_USER_ACCOUNT);
}

TEST_F(PlayKit, AnIdentityOnAnotherDeviceGetsNewKeys) {
  const std::string xuid = Xuid();
  const std::string oldSignature = Payment::sign("text");
  // The device is known by this file, so another text in it makes the saved identity look as if it
  // had been carried to a different device.
  WriteFileAtomically(Folders::Root() / "device_id", "another");
  ASSERT_TRUE(Payment::isDeviceChanged());
  ASSERT_EQ(Code([&] { Payment::updateUserToken(Done(), Failed()); }), 0);
  EXPECT_FALSE(Payment::isDeviceChanged());
  EXPECT_NE(Payment::sign("text"), oldSignature);
  EXPECT_EQ(Xuid(), xuid);
}

// A request of the library's as a device other than the game's own sends it: the answer's status and record.
struct LibraryAnswer {
  int status = 0;
  // A null value when the answer is not JSON.
  Json::Value body;
};

// Builds the library's requests by hand, so that a test can choose the uuid and the keys freely,
// apart from those that the game's own library holds.
class RawLibrary : public PlayKit {
 protected:
  // An empty public key leaves that field out, and an empty private key leaves out the user's
  // signature. The application's signature is sent with each request.
  LibraryAnswer Send(const std::string& operation, const std::string& uuid, const std::string& publicKey,
                     const std::string& privateKey = "") {
    Json::Value content = {{"operation", operation}, {"uuid", uuid}, {"arguments", Json::Value::Array()}};
    if (!publicKey.empty()) content.Set("publicKey", publicKey);
    // Dumped once: both signatures are made over this very text, and a second dump that differed
    // in any byte would not match them.
    const std::string body = content.Dump();
    const ServerEnvironment& application = Settings::Current().live;
    HttpHeaders headers{{"Content-Type", "application/json"},
                        {"X-PlayKit-App", application.playkitPaymentAppId},
                        {"X-PlayKit-App-Signature", ToHex(HmacSha256(application.playkitPaymentAppSecret, body))}};
    if (!privateKey.empty()) headers["X-PlayKit-Signature"] = SignText(privateKey, body);
    const auto request =
        WebRequest::Post("https://" + application.apiServerDomain + "/playkit/" + operation, body, headers);
    EXPECT_TRUE(RunUntil([&] { return request->IsDone(); }));
    return {request->Status(), Json::Value::TryParse(request->Body()).value_or(Json::Value())};
  }

  static int Xuid(const LibraryAnswer& answer) { return std::stoi(answer.body.At("x_uid").Get<std::string>()); }
  // 0 when the answer carries no code, as for a success.
  static int Refusal(const LibraryAnswer& answer) { return answer.body.Get<int>("code", 0); }
};

// A device's key is stored only when it is one as the library makes: anything else is refused before an account is
// made or a key replaced, and the next account made has the next id, as if the refused calls had never come.
TEST_F(RawLibrary, AKeyIsKeptOnlyWhenItIsOneThatADeviceMakes) {
  // The keys of a second device, which gets an account of its own beside the fixture's.
  const SigningKeys device = MakeSigningKeys();
  const LibraryAnswer made = Send("authorize", "", device.publicKey);
  ASSERT_EQ(made.status, 200);
  const std::string uuid = made.body.At("uuid").Get<std::string>();
  const std::pair<std::string, std::string> refused[] = {
      {"900 KB", std::string(900 << 10, 'k')},
      {"any text", "a key"},
      {"a key with more after it", device.publicKey + "more"},
      {"a private key", device.privateKey},
  };
  for (const auto& [what, key] : refused) {
    const LibraryAnswer authorized = Send("authorize", "", key);
    EXPECT_EQ(authorized.status, 400) << what;
    EXPECT_EQ(Refusal(authorized), COMMON_INVALID_PARAMETER) << what;
    // Signed with the key that is still valid, so the new key is the only thing left to refuse.
    EXPECT_EQ(Refusal(Send("updateUserToken", uuid, key, device.privateKey)), COMMON_INVALID_PARAMETER) << what;
  }
  // The first key still signs for the account, so none of the refused updates has replaced it.
  EXPECT_EQ(Send("queryXuid", uuid, "", device.privateKey).status, 200);
  EXPECT_EQ(Xuid(Send("authorize", "", MakeSigningKeys().publicKey)), Xuid(made) + 1);
}

// One address makes so many accounts and is then refused, with the code that the game shows as a bad connection,
// the game's own first start as well; nothing is made for the refused.
TEST_F(RawLibrary, AnAddressThatHasMadeAsManyAccountsAsItMayIsRefusedForNow) {
  const std::string key = MakeSigningKeys().publicKey;
  int made = 1;  // the fixture's own
  LibraryAnswer last;
  // The count is checked before sending, so a server that never refused would end the loop at one
  // more than the bound and fail the check below, rather than keep it running. An empty uuid makes
  // a new account each time, even with the same key.
  while (made <= Server::AccountsMade::kAtOnceFromAnAddress && (last = Send("authorize", "", key)).status == 200)
    ++made;
  EXPECT_EQ(made, Server::AccountsMade::kAtOnceFromAnAddress);
  EXPECT_EQ(Refusal(last), AUTHORIZE_ERROR);
  Payment::resetAuthorization();
  EXPECT_EQ(Code([&] { Payment::authorize("", Done(), Failed()); }), AUTHORIZE_ERROR);
}

// The first text waits for the list to load. The second comes while that one is waiting and is
// answered with ERROR ahead of it, so ERROR stands first in the results. The same text passes as
// OK once the list is there.
TEST_F(PlayKit, TheKeywordFilterHoldsOneRequestWhileItLoads) {
  using enum KeywordFilter::Result;
  std::vector<KeywordFilter::Result> results;
  const KeywordFilter::OnResult keep = Guard([&](KeywordFilter::Result result) { results.push_back(result); });
  KeywordFilter::Load(nullptr, nullptr);
  KeywordFilter::Filter("ばかもの", keep);
  KeywordFilter::Filter("ルカ", keep);
  RunFor(1);
  KeywordFilter::Filter("ルカ", keep);
  RunFor(1);
  EXPECT_EQ(results, (std::vector{ERROR, GRAY, OK}));
}

// The age goes up on the day itself: born on 1 April 2006 gives 20, and a day later still 19. A
// birth date in the future is not raised to 0: 2026 less 2027 gives -1.
TEST(Age, TurnsOnTheBirthday) {
  const DateTime today(2026, 4, 1);
  EXPECT_EQ(PurchasePlayKitAgeSelector::AgeOn(today, DateTime(2006, 4, 1)), 20);
  EXPECT_EQ(PurchasePlayKitAgeSelector::AgeOn(today, DateTime(2006, 4, 2)), 19);
  EXPECT_EQ(PurchasePlayKitAgeSelector::AgeOn(today, DateTime(2027, 1, 1)), -1);
}

}  // namespace
}  // namespace Lumo
