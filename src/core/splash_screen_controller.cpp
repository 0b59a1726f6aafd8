/*
 * Drives the splash from Initialize, which sets the display flags, prepares the configuration,
 * cleans up on a first start and then starts DelaySceneChange. That routine waits for the system,
 * plays the voice and runs three fades in turn. StartFade reports back to it through
 * completeAlpha, while currentState tells OnSkip whether a tap counts and which fade to cut short.
 */
#include "core/splash_screen_controller.h"

#include <numeric>

#include "core/app_config.h"
#include "core/common_system_init.h"
#include "core/constants/common_const.h"
#include "core/lumo_shell.h"
#include "core/save/pref_store_key.h"
#include "data/master/voice_repositories.h"
#include "engine/animation/tween.h"
#include "engine/scene/host.h"
#include "kits/device/device.h"
#include "platform/native/adjust_tracking_logic.h"
#include "resource/sound/mdw_sound_mng.h"
#include "resource/sound/voice_call_logic.h"
#include "screen/popup/popup_manager.h"
#include "screen/scene/scene_loader.h"
#include "screen/scene/scene_name.h"

namespace Lumo {

void SplashScreenController::Initialize(const Shared<BaseInitialData>&) {
  BaseController::OnCreate();
  ClassifyDisplay();
  AppConfig::Initilize();
  CleanUpOnFirstStart();
  StartRoutine(DelaySceneChange());
}

void SplashScreenController::ClassifyDisplay() {
  const Ref<CommonSystemInit> system = CommonSystemInit::Instance();
  const float ratio = static_cast<float>(Screen::Width()) / static_cast<float>(Screen::Height());
  // A flag once set stays set here. Of these three, 2400 by 1080 (about 2.22) sets the last two,
  // and 2160 by 1080 (exactly 2) only the middle one.
  system->isDevicePixel3XL |= ratio >= 1.9f && ratio < 2;
  system->isDeviceiPhoneX |= ratio >= 2;
  system->isDeviceLarge |= ratio > 2.1875f;

  const int divisor = std::gcd(Screen::Width(), Screen::Height());
  // 2048 by 1536 has the divisor 512 and gives 4 by 3; 2732 by 2048 has 4 and gives 683 by 512.
  const std::pair shape(Divide(Screen::Width(), divisor), Divide(Screen::Height(), divisor));
  system->isDeviceiPad11 |= shape == std::pair(1169, 834);
  system->isDeviceiPad |= system->isDeviceiPad11 || shape == std::pair(4, 3) || shape == std::pair(683, 512);
}

void SplashScreenController::CleanUpOnFirstStart() {
  if (Preferences::GetInt(PrefStoreKey::DoneAutomaticallyCleanup) != 0) return;
  AdjustTrackingLogic::SendOnFirstStart();
  // Stored before the files are cleared, so a start that breaks off during the clearing does not
  // repeat it.
  Preferences::SetInt(PrefStoreKey::DoneAutomaticallyCleanup, 1);
  Preferences::Save();
  LumoShell::Instance()->ClearExternalFiles();
}

// The master data is checked and mended on the title, after the splash: a voice table that cannot be read yet plays
// the fixed voice, and is fetched again there.
Routine SplashScreenController::PlayCompanyName() {
  const bool inTutorial =
      Preferences::GetInt(PrefStoreKey::TutorialEndKey, CommonConst::iTutorialNotEnd) == CommonConst::iTutorialNotEnd;
  VoiceMstModelRepository* voices = VoiceMstModelRepository::Instance();
  // The order counts: the records are looked at after caching, and the last test is itself the
  // call that starts the voice.
  if (inTutorial || !voices->TryCacheAll() || voices->allRecordList().size() == 0 ||
      !VoiceCallLogic::StartCompanyNameVoice()) {
    VoiceCallLogic::StartCompanyNameVoiceNoMasterFixVoice();
  }
  co_await While([] { return MdwSoundMng::Instance()->IsVoicePlaying(); });
}

Routine SplashScreenController::DelaySceneChange() {
  co_await Until([] {
    const Ref<LumoShell> shell = LumoShell::Instance();
    return Scenes::IsLoaded(SceneName::Common) && shell->IsReadySoundSystem() && shell->IsReadyFileSystem();
  });
  device::KeepAwake(false);
  co_await PlayCompanyName();
  const auto faded = [this] { return completeAlpha; };

  PopupManager::Instance()->SetActiveMiniLoading(false);
  currentState = eState::Logo;
  StartFade(goLogo, 1, 0);
  co_await Until(faded);

  currentState = eState::CESA_FadeIN;
  goCesa->SetActive(true);
  StartFade(goCesa, 0, 1);
  co_await Until(faded);

  // Set before the fade starts, because its first step moves on from this state alone. The delay
  // is read now: 1.5 seconds, or 0.1 after a tap during the fade-in.
  currentState = eState::CESA;
  StartFade(goCesa, 1, 0, fDelayAnim);
  co_await Until(faded);

  PopupManager::Instance()->SetActiveMiniLoading(false);
  SceneLoader::Instance()->StartChangeScene(SceneName::Top, nullptr);
}

void SplashScreenController::StartFade(const Ref<UiGroup>& logo, float from, float to, float delay) {
  // Cleared at once, or the caller's next wait would pass on the previous fade's end.
  completeAlpha = false;
  logo->alpha = from;
  const auto step = [this, logo](float fAlpha) {
    logo->alpha = fAlpha;
    if (currentState == eState::CESA) currentState = eState::CESA_FadeOut;
  };
  Tweens::To(this, from, to, fDurationAlpha, Guard(step))
      .SetEase(Ease::Linear)
      .SetDelay(delay)
      .OnComplete(Guard([this] { completeAlpha = true; }));
}

void SplashScreenController::OnSkip() {
  if (isSkip || (currentState != eState::CESA_FadeIN && currentState != eState::CESA)) return;
  isSkip = true;
  if (currentState == eState::CESA_FadeIN) {
    fDelayAnim = 0.1f;
    // The fade-in has to complete and not just stop: its OnComplete sets completeAlpha, which
    // DelaySceneChange waits for.
    Tweens::Kill(this, true);
    Tweens::KillAll();
  } else {
    // Killing comes first, or the new fade would go too. That one has no delay, and its end
    // releases the wait already under way.
    Tweens::KillAll();
    StartFade(goCesa, 1, 0);
  }
}

}  // namespace Lumo
