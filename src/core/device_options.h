// The player's options that concern the device, and the battle camera's distance for the screen's shape.
#pragma once

#include "core/telmo_singleton.h"

namespace Lumo {

class Camera;

class VibrationManager : public TelmoSingleton<VibrationManager> {
 public:
  bool VibrateWhenBattleIsOver() const;
  void SetVibrateWhenBattleIsOver(bool on);
  void VibrateIfTurnedOnBattleIsOver() const;
};

class ScreenUtil : public TelmoSingleton<ScreenUtil> {
 public:
  static constexpr float ASPECT_RATIO_5_5 = 1.0f;
  static constexpr float ASPECT_RATIO_5_4 = 1.25f;
  static constexpr float ASPECT_RATIO_16_9 = 1.77f;
  static constexpr float ASPECT_RATIO_21_9 = 2.33f;

  void AdjustScreen(const Camera& camera) const;
};

struct HighResolutionLogic {
  static constexpr int WIDTH = 1024;  // of the reduced resolution

  static void ChangeScreenResolution(bool isHigh, bool showAlertMessage, bool saveAfterChange);
  static bool ReadHighResoulutionSetting();
  static void WriteHighResoulutionSetting(bool isHigh);
  static void SetScreenResolutionFromSetting() { ChangeScreenResolution(ReadHighResoulutionSetting(), false, false); }
};

}  // namespace Lumo
