// The device-change screens: the menu "ChangeDeviceTop" with the guide, and "ChangeDeviceCode", which has the game
// library issue a code, shows it, and registers the password that goes with it. Neither the code nor the password is
// kept or logged.
#pragma once

#include <string>

#include "screen/scene/base_controller.h"

namespace Lumo {

class UiTextField;
class DeviceChangeCodeController;

class DeviceChangeTopController : public BaseController {
 public:
  ui::Node Layout();
  void Initialize(const Shared<BaseInitialData>& data) override;
};

// The menu's two buttons: the guide page and the way to the code.
class DeviceChangeTopView : public Component {
 public:
  ui::Node Layout();
  static void GuidePopup();
  static void NextToDeviceCodePage();
  static void PlayConformSE();

 private:
  Ref<SceneObject> guideButton, deviceButton;
};

class DeviceChangePopup : public Component {
 public:
  struct DeviceChangeVIew {
    std::string deviceCode;
    std::string password;
  };

  Ref<DeviceChangeCodeController> controller;

  ui::Node Layout();
  void SetUI(const DeviceChangeVIew& data);
  void OnClickRegistPassword();
  void OnClickCopyDeviceChangeCode();

 private:
  Ref<UiTextField> passwordField;
  Ref<UiText> deviceCodeText;
};

class DeviceChangeCodeController : public BaseController {
 public:
  ui::Node Layout();
  void Initialize(const Shared<BaseInitialData>& data) override;

  void OnIssueDeviceCode();
  void IssueDeviceChangeCode(const std::string& passwordField);
  static void CopyDeviceChangeCode(const std::string& code);
  void openErrorPopup(const std::string& title, const std::string& message);
  static void onShowErrorPopup(const std::string& title, const std::string& reason, Callback<> ok);
  static void getMigrationMissionDataList();

 private:
  Routine Issue();
  void OpenCodePopup();

  Ref<DeviceChangePopup> changeCodePopup;
};

}  // namespace Lumo
