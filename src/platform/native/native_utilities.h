// Questions about the device and the installed application, and a few things the device can do. Sizes are in megabytes.
#pragma once

#include <cstdint>
#include <string>

#include "base/callback.h"
#include "core/motor_application_variables.h"
#include "engine/net/network.h"
#include "kits/device/device.h"

namespace Lumo {

struct NativeUtilitiesPluginInterface {
  static std::string GetVersionName() { return MotorApplicationVariables::version(); }
  // std::stoi reads leading digits, so "120b" gives 120. It throws when the text does not start
  // with a number or the number does not fit an int.
  static int GetVersionCode() { return std::stoi(ApplicationConfig::Instance()->buildNumber); }
  static std::string GetApplicationPackageName() { return MotorApplicationVariables::bundleIdentifier; }
  static std::string GetBuildTime() { return device::ProgramFileTime(); }
  // The three sizes are narrowed to int, which is enough for about two thousand terabytes when
  // counted in megabytes.
  static int GetUsedMemorySize() { return static_cast<int>(device::UsedMemoryMegabytes()); }
  static int GetSystemMemorySize() { return static_cast<int>(device::SystemMemoryMegabytes()); }
  static int GetFreeStorageSize() { return static_cast<int>(device::FreeStorageMegabytes()); }
  static int GetBatteryPercentage() { return device::BatteryPercentage(); }
  // Counted from boot, so the value starts over after a restart and two readings can be compared
  // only within one boot.
  static int64_t GetElapsedRealTimeSeconds() { return device::SecondsSinceBoot(); }
  static bool IsNetworkConnected() { return net::IsReachable(); }
  // The device is not asked: this application's own package name gives true and other names give
  // false.
  static bool IsAppInstalled(const std::string& name) { return name == GetApplicationPackageName(); }
  static bool IsSubAccount() { return false; }

  static void SetClipBoard(const std::string& text) { device::SetClipboard(text); }
  static void SetSleepModeDisabled(bool flag) { device::KeepAwake(flag); }
  static void ShowStatusBar() {}
  static void HideStatusBar() {}
  // The system's own dialog, for when the game's popups may be missing.
  static void ShowAlert(const std::string& title, const std::string& message, const std::string& button,
                        const Callback<>& onPressed) {
    device::ShowAlert(title, message, button);
    // The callback is not handed to the device. It runs once, when device::ShowAlert has returned,
    // so whether it follows the button press depends on that call.
    onPressed();
  }
};

}  // namespace Lumo
