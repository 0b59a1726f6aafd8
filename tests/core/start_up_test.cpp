/*
 * Runs the game from its splash screen and follows it through starts, restarts, errors and cache
 * clearing. The tests wait for a splash state, a text or the title, act by tapping or by calling a
 * service, and then wait again. The order of the waits matters, since each one begins where the
 * last one left the running game.
 */
#include <span>

#include "api/retry_manager.h"
#include "api/transport/vosk_user_info.h"
#include "base/seq.h"
#include "core/app.h"
#include "core/common_system_init.h"
#include "core/device_options.h"
#include "core/lumo_shell.h"
#include "core/save/player_mng.h"
#include "core/save/pref_store_key.h"
#include "core/splash_screen_controller.h"
#include "core/telmo_coroutine.h"
#include "engine/scene/host.h"
#include "kits/device/journal.h"
#include "platform/login/telmo_mng.h"
#include "resource/sound/mdw_sound_mng.h"
#include "screen/scene/scene_loader.h"
#include "screen/scene/scene_name.h"
#include "tests/support/running_game.h"

namespace Lumo {
namespace {

using State = SplashScreenController::eState;

class StartUp : public RunningGame {
 protected:
  bool WaitForSplash(State state) {
    return RunUntil([&] {
      // Looked up afresh on each poll, because the controller may not exist yet and a restart
      // brings another one.
      const auto splash = Scenes::FindComponent<SplashScreenController>();
      return splash && splash->currentState == state;
    });
  }

  float SecondsUntil(State state) {
    // Measures from the call, so the caller has to wait for the preceding state first for the
    // result to be that state's length.
    const float start = Time::Real();
    EXPECT_TRUE(WaitForSplash(state));
    return Time::Real() - start;
  }

  void ThrowAndAnswer() {
    // Announced before the throw, so that the error it logs does not count against the test. A
    // failed ASSERT below leaves only this helper, and the calling test goes on.
    AllowError("on purpose");
    TelmoCoroutine::Process(Fail());
    ASSERT_TRUE(WaitForText("予期せぬエラーが発生しました。"));
    EXPECT_TRUE(WaitForText("エラー"));
    Tap("OK");
  }

  static Routine Fail() {
    // Waiting a frame first makes the exception come out of a resumed routine and not out of the
    // call that starts it.
    co_await NextFrame();
    throw std::runtime_error("on purpose");
  }
};

TEST_F(StartUp, PlaysTheVoiceAndTheLogosAndCountsOnlyTheFirstStart) {
  ASSERT_TRUE(RunUntil([] { return MdwSoundMng::Instance()->IsVoicePlaying(); }));
  EXPECT_TRUE(ShowsText("LANTERN"));
  ASSERT_TRUE(WaitForSplash(State::CESA));
  EXPECT_TRUE(ShowsText("楽しく遊んでいただくために"));
  EXPECT_NEAR(SecondsUntil(State::CESA_FadeOut), 1.5, 0.1);
  ASSERT_TRUE(WaitForTitle());
  EXPECT_EQ(Preferences::GetInt(PrefStoreKey::DoneAutomaticallyCleanup), 1);

  ASSERT_TRUE(LumoShell::Instance()->RestartAppFromSplashScene());
  ASSERT_TRUE(WaitForSplash(State::Logo));
  // Skips the journal lines from before this test. The second start has reached its logo by now,
  // so a count of 1 means that the restart added no event.
  EXPECT_EQ(seq::Count(std::span(device::Journal::ThisRun()).subspan(journalBefore),
                       [](const std::string& line) { return line.starts_with("attribution event"); }),
            1);
}

TEST_F(StartUp, OneTapShortensTheSecondLogo) {
  ASSERT_TRUE(WaitForSplash(State::Logo));
  Tap("600,300");
  ASSERT_TRUE(WaitForSplash(State::CESA_FadeIN));
  Tap("600,300");
  // Untouched, this screen stays for about 1.5 seconds; the tap cuts that to under 0.2.
  EXPECT_LT(SecondsUntil(State::CESA_FadeOut), 0.2);
  EXPECT_TRUE(WaitForTitle());
}

TEST_F(StartUp, AnExceptionRestartsThroughTheSplashEvenFromTheSplash) {
  // Kept to show that a restart goes through the splash again with the same App object.
  const Ref<App> app = App::Instance();
  ThrowAndAnswer();  // before there is a popup service
  ASSERT_TRUE(WaitForTitle());

  ThrowAndAnswer();
  ASSERT_TRUE(WaitForSplash(State::Logo));
  ASSERT_TRUE(WaitForTitle());
  EXPECT_EQ(App::Instance(), app);
  EXPECT_FALSE(SceneLoader::Instance()->IsBackButtonAvailable());
}

TEST_F(StartUp, ADroppedDownloadDialogCountsAsAccepted) {
  ASSERT_TRUE(WaitForTitle());
  const Ref<CommonSystemInit> system = CommonSystemInit::Instance();
  // Puts another dialog up first, so the system's own question has to wait: the flag is still
  // false after a second. Reset then drops the dialogs, and the dropped question is taken as
  // confirmed.
  RetryManager::Instance()->ShowCustomNetworkErrorDialog("前の", "ダイアログ", "OK", nullptr);
  system->networkErrorFlg = true;
  RunFor(1);
  EXPECT_FALSE(system->waitRetryConfirm);
  RetryManager::Instance()->Reset();
  EXPECT_TRUE(system->waitRetryConfirm);
}

TEST_F(StartUp, ClearingTheCacheKeepsTheOptionsAndThePlayer) {
  LogIn();
  const uint32_t userId = VoskUserInfo::UserId;
  const Ref<PlayerMng> saves = PlayerMng::Instance();
  const auto clear = [&] {
    const RoutineHandle wipe = LumoShell::Instance()->ClearCacheAtOnline();
    // A failed ASSERT returns from the lambda only, so the expectations after clear() still run.
    ASSERT_TRUE(RunUntil([&] { return !wipe.IsRunning(); }));
  };
  Preferences::SetFloat(PrefStoreKey::OptionSoundBgmVolume, 0.25f);
  Preferences::SetInt(PrefStoreKey::TutorialEndKey, 1);
  Preferences::SetString("ArenaBattle_BattleId", "battle-7");
  // This entry is changed in memory without a save and must keep its value, whereas the card sort
  // order below is saved and must still go back to 0.
  saves->MenuRestrictionDataLsd.Value->unlockedMenuTypes = {3};
  saves->CardSortOptionLsd.Value->sortType = 4;
  saves->CardSortOptionLsd.Save();

  clear();
  EXPECT_EQ(Preferences::GetFloat(PrefStoreKey::OptionSoundBgmVolume), 0.25f);
  EXPECT_EQ(Preferences::GetInt(PrefStoreKey::TutorialEndKey), 1);
  EXPECT_EQ(Preferences::GetString("ArenaBattle_BattleId"), "battle-7");
  EXPECT_EQ(Preferences::GetInt(PrefStoreKey::NoCachedData), 1);
  EXPECT_TRUE(Preferences::HasKey("TutorialStateOption"));
  EXPECT_EQ(saves->MenuRestrictionDataLsd.Value->unlockedMenuTypes.size(), 1u);
  EXPECT_EQ(saves->CardSortOptionLsd.Value->sortType, 0);

  // With nothing to carry over, the clear must leave the key absent and not write an empty value
  // back.
  Preferences::DeleteKey("ArenaBattle_BattleId");
  clear();
  EXPECT_FALSE(Preferences::HasKey("ArenaBattle_BattleId"));

  TelmoMng::Instance()->Logout();
  RunFor(1);
  // Getting the same user after logging out and in again shows that the clear left the player's
  // identity in place.
  LogIn();
  EXPECT_EQ(VoskUserInfo::UserId, userId);
}

// A screen change under way would refuse the title's own, and its screen would be entered logged out, where the gacha
// screen waits for a login for good.
TEST_F(StartUp, ARestartDuringAScreenChangeStillEndsOnTheTitle) {
  AllowError("bgm_adv_highlight_01");  // nothing has downloaded the screen's music here
  LogIn();
  SceneLoader::Instance()->StartChangeScene(SceneName::GachaTop);
  // Makes sure that the change is really under way, or the restart below would not meet the case
  // being tested.
  ASSERT_TRUE(SceneLoader::Instance()->IsLoadingScene);
  ASSERT_TRUE(LumoShell::Instance()->RestartApp());
  RunFor(10);
  EXPECT_EQ(Scenes::ActiveName(), SceneName::Top);
  EXPECT_FALSE(SceneLoader::Instance()->IsLoadingScene);
}

TEST_F(StartUp, TheReducedResolutionHasAnEvenHeight) {
  Screen::SetSize(2400, 1080);
  HighResolutionLogic::ChangeScreenResolution(false, false, true);
  // At a width of 1024 the height would be 1080 * 1024 / 2400 = 460.8, and the result is the even
  // 462.
  EXPECT_EQ(std::pair(Screen::Width(), Screen::Height()), std::pair(1024, 462));
  EXPECT_FALSE(HighResolutionLogic::ReadHighResoulutionSetting());
}

}  // namespace
}  // namespace Lumo
