#include "api/endpoints/user_api.h"
#include "api/transport/vosk_user_info.h"
#include "base/files.h"
#include "core/save/pref_store_key.h"
#include "data/player/user_repositories.h"
#include "engine/scene/host.h"
#include "engine/storage/folders.h"
#include "platform/login/telmo_mng.h"
#include "platform/playkit/play_kit_account.h"
#include "server/play_kit/library_call.h"
#include "tests/support/running_game.h"

namespace Lumo {
namespace {

class Login : public RunningGame {
 protected:
  void StartFailingWith(int libraryCode) {
    AllowError("PlayKit login failed");
    ASSERT_TRUE(WaitForTitle());
    server->Faults().Add({.path = "/playkit/authorize", .value = libraryCode});
    TelmoMng::Instance()->AttemptLoginUntilDone();
  }
};

TEST_F(Login, AFreshInstallSignsItsRequests) {
  LogIn();
  bool answered = false;
  UserApi::GetUserData(Guard([&] { answered = true; }));
  ASSERT_TRUE(RunUntil([&] { return answered; }));
  EXPECT_EQ(UserDataModelRepository::Instance()->GetUserData()->userId, VoskUserInfo::UserId);
}

TEST_F(Login, AFailureOffersARetryAfterAPause) {
  StartFailingWith(play_kit::AUTHORIZE_ERROR);
  ASSERT_TRUE(WaitForText("通信エラー"));
  Tap("リトライ");
  const float tapped = Time::Real();
  ASSERT_TRUE(RunUntil([] { return TelmoMng::Instance()->IsLoggedIn(); }));
  EXPECT_GE(Time::Real() - tapped, 1.5f);
  EXPECT_FALSE(ShowsText("通信エラー"));
}

// A first start from an address that has made as many accounts as it may lately meets the server's own bound, not a
// refusal set up for the test: the game shows it as its usual connection error, with リトライ, and a retry that the
// bound still refuses shows it again. No account is made meanwhile.
TEST_F(Login, AFirstStartPastTheBoundOnAccountsMadeShowsTheConnectionErrorAndItsRetry) {
  AllowError("PlayKit login failed");
  ASSERT_TRUE(WaitForTitle());
  uint32_t players = 0;
  server->Transact([&](Server::Call& call) {
    call.peer = "127.0.0.1";
    while (call.MayMakeAnAccount()) {
    }
    players = call.PlayerCount();
  });
  TelmoMng::Instance()->AttemptLoginUntilDone();
  ASSERT_TRUE(WaitForText("通信エラー"));
  Tap("リトライ");
  ASSERT_TRUE(RunUntil([&] { return !ShowsText("通信エラー"); }));
  ASSERT_TRUE(WaitForText("通信エラー"));
  EXPECT_TRUE(ShowsText("リトライ"));
  EXPECT_FALSE(TelmoMng::Instance()->IsLoggedIn());
  server->Transact([&](Server::Call& call) { EXPECT_EQ(call.PlayerCount(), players); });
}

// The library takes one authorization a second: a login asked for at once after the last waits its turn, and is not
// refused as a repeat that the player would read as a bad connection.
TEST_F(Login, ASecondAttemptWithinASecondWaitsItsTurn) {
  LogIn();
  TelmoMng::Instance()->Logout();
  TelmoMng::Instance()->AttemptLoginUntilDone();
  ASSERT_TRUE(RunUntil([] { return TelmoMng::Instance()->IsLoggedIn(); }));
  EXPECT_FALSE(ShowsText("通信エラー"));
}

TEST_F(Login, AChangedDeviceStartsOverAsTheSamePlayer) {
  LogIn();
  const uint32_t userId = VoskUserInfo::UserId;
  TelmoMng::Instance()->Logout();
  WriteFileAtomically(Folders::Root() / "device_id", "another");
  RunFor(1);
  LogIn();
  EXPECT_EQ(VoskUserInfo::UserId, userId);
  EXPECT_EQ(Preferences::GetInt(PrefStoreKey::NoCachedData), 1);
}

TEST_F(Login, ADeviceWhoseAccountHasMovedForgetsItAndQuits) {
  LogIn();
  TelmoMng::Instance()->Logout();
  server->Transact([](Server::Call& call) { Server::FindDevice(call, Payment::getUUID())->isMigrated = true; });
  RunFor(1);
  TelmoMng::Instance()->AttemptLoginUntilDone();
  ASSERT_TRUE(WaitForText("データ引き継ぎが完了した端末のためプレイできません。"));
  EXPECT_EQ(Payment::getUUID(), "");
  Tap("OK");
  EXPECT_TRUE(RunUntil(Host::IsQuitRequested));
}

}  // namespace
}  // namespace Lumo
