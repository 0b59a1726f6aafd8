/*
 * Applies the device options and keeps the vibration and resolution choices in Preferences. A
 * resolution change sets the screen size first, and the outcome picks the message that may then be
 * shown. AdjustScreen is separate: it stores nothing and only moves the camera it is given.
 */
#include "core/device_options.h"

#include "core/common_system_init.h"
#include "core/constants/ui_messages.h"
#include "core/debug.h"
#include "core/localize/localize_manager.h"
#include "core/save/pref_store_key.h"
#include "engine/render/camera.h"
#include "engine/scene/host.h"
#include "kits/device/device.h"
#include "screen/overlay/alert_message_manager.h"

namespace Lumo {
namespace {

// These give the message for the player.
const char* UseNativeResolution() {
  const Ref<CommonSystemInit> system = CommonSystemInit::Instance();
  // A zero means that the native size is not known; the screen then keeps its present size and the
  // player gets the failure message.
  if (system->highResolutionWidth == 0 || system->highResolutionHeight == 0) {
    Debug::LogError("設定する解像度値が取得できず、高解像度設定に失敗しました。");
    return OptionViewMessage::OPTION_RESOLUTION_HIGH_FAILURE;
  }
  Screen::SetSize(system->highResolutionWidth, system->highResolutionHeight);
  return OptionViewMessage::OPTION_RESOLUTION_HIGH_SUCCESS;
}

const char* UseReducedResolution() {
  constexpr int width = HighResolutionLogic::WIDTH;
  // Only ever shrinks: a screen of 1024 or less in width is left as it is.
  if (Screen::Width() > width) {
    const int height = CeilToInt(static_cast<float>(Screen::Height()) / static_cast<float>(Screen::Width()) * width);
    // Keeps the screen's shape and makes the height even. For 2436 x 1125, the height is 472.9,
    // rounded up to 473, then raised to 474.
    Screen::SetSize(width, height + height % 2);
  }
  return OptionViewMessage::OPTION_RESOLUTION_LOW;
}

}  // namespace

bool VibrationManager::VibrateWhenBattleIsOver() const {
  return Preferences::GetInt(PrefStoreKey::OptionVibrateWhenBattleIsOver) == 1;
}

void VibrationManager::SetVibrateWhenBattleIsOver(bool on) {
  Preferences::SetInt(PrefStoreKey::OptionVibrateWhenBattleIsOver, on ? 1 : 0);
}

void VibrationManager::VibrateIfTurnedOnBattleIsOver() const {
  if (!VibrateWhenBattleIsOver()) return;
  Debug::Log("<color=yellow>[VibrationManager] Vibrate</color>");
  device::Vibrate();
}

void ScreenUtil::AdjustScreen(const Camera& camera) const {
  struct Distance {
    float fromRatio;
    float z;
  };
  // Must stay ordered from widest to narrowest, because the first ratio reached wins. A 4:3
  // screen, about 1.33, misses 1.77 but reaches 1.25 and gets -1100.
  constexpr Distance distances[] = {
      {ASPECT_RATIO_21_9, -620}, {ASPECT_RATIO_16_9, -800}, {ASPECT_RATIO_5_4, -1100}, {ASPECT_RATIO_5_5, -1300}};
  const float ratio = static_cast<float>(Screen::Width()) / static_cast<float>(Screen::Height());
  for (const auto& [fromRatio, z] : distances) {
    // Only z changes. A screen taller than wide matches no entry, and its camera stays where it
    // was.
    if (ratio >= fromRatio)
      return camera.Object()->SetWorldPosition(Vec3::From(camera.Object()->WorldPosition().XY(), z));
  }
}

void HighResolutionLogic::ChangeScreenResolution(bool isHigh, bool showAlertMessage, bool saveAfterChange) {
  const char* message = isHigh ? UseNativeResolution() : UseReducedResolution();
  if (showAlertMessage) AlertMessageManager::Instance()->Show(Localize(message));
  if (saveAfterChange) WriteHighResoulutionSetting(isHigh);
}

bool HighResolutionLogic::ReadHighResoulutionSetting() {
  // A player who has never chosen gets the high resolution. The key holds one of two constants,
  // not a yes or no.
  return Preferences::GetInt(PrefStoreKey::LowResolution, CommonConst::iHighResolution) == CommonConst::iHighResolution;
}

void HighResolutionLogic::WriteHighResoulutionSetting(bool isHigh) {
  Preferences::SetInt(PrefStoreKey::LowResolution, isHigh ? CommonConst::iHighResolution : CommonConst::iLowResolution);
}

}  // namespace Lumo
