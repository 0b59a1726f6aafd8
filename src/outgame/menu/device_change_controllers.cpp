/*
 * Runs the two device-change screens, the menu and the code screen, and the popup that shows the
 * code. Issue asks the library for a code, waits for the answer, then fills the popup and opens
 * it. The popup hands the typed password back to its controller, which registers it with the
 * library. Success leads to a confirmation and then to the migration missions, a refusal to an
 * error popup that returns to the code.
 */
#include "outgame/menu/device_change_controllers.h"

#include "api/endpoints/location_mission_api.h"
#include "core/constants/common_const.h"
#include "core/localize/localize_manager.h"
#include "engine/ui/ui_text.h"
#include "engine/ui/ui_text_field.h"
#include "platform/native/native_utilities.h"
#include "platform/playkit/payment.h"
#include "resource/sound/sound_call_logic.h"
#include "screen/header/header_footer_controller.h"
#include "screen/overlay/alert_message_manager.h"
#include "screen/overlay/filter_manager.h"
#include "screen/popup/popup_manager.h"
#include "screen/scene/scene_loader.h"

namespace Lumo {

namespace {

// Codes that registerMigrationPassword passes to onRefused, which picks the error text by them.
constexpr int kPasswordRefused = 1, kPasswordMissing = 2;

// Takes the texts before translation and localizes them itself, so callers pass the plain keys.
void SetHeader(const char* title, const char* explanation) {
  const Ref<HeaderFooterController> header = HeaderFooterController::Instance();
  header->SetExplainText(Localize(explanation));
  header->SetHeaderTextName(Localize(title));
}

}  // namespace

// ---- The menu

void DeviceChangeTopController::Initialize(const Shared<BaseInitialData>&) {
  BgmCallLogic::PlayBgmHome();
  SetHeader("機種変更", "機種変更に関するメニューです。");
  PopupManager::Instance()->SetActiveMiniLoading(false);
  SceneOpenAnim();
}

void DeviceChangeTopView::GuidePopup() {
  PopupManager::Instance()->OpenWebViewPopup(CommonConst::WebViewUrls::DeviceChangeGuide());
}

void DeviceChangeTopView::NextToDeviceCodePage() {
  SceneLoader::Instance()->StartAddScene(SceneName::ChangeDeviceCode);
}

// GuidePopup and NextToDeviceCodePage play no sound of their own; this is separate from them.
void DeviceChangeTopView::PlayConformSE() { SeCallLogic::PlaySeCommonConfirm(); }

// ---- The code

void DeviceChangeCodeController::Initialize(const Shared<BaseInitialData>&) {
  // Must be set before the popup can be used, because OnClickRegistPassword calls through this
  // reference.
  changeCodePopup->controller = this;
  SetHeader("機種変更コード発行", "機種変更時のデータ移行に必要なコードを発行することができます。");
  PopupManager::Instance()->SetActiveMiniLoading(false);
  SceneOpenAnim();
}

void DeviceChangeCodeController::OnIssueDeviceCode() {
  SeCallLogic::PlaySeCommonConfirm();
  StartRoutine(Issue());
}

// A code the library does not issue leaves the screen as it was, without a word.
Routine DeviceChangeCodeController::Issue() {
  // The callbacks write to issued and code, which live in this routine's frame. They are therefore
  // guarded by a local Lifetime and not by the controller: a late answer must not write to a frame
  // that is gone.
  Lifetime here;
  // Both callbacks lift this filter again, so a failed request does not leave the screen covered.
  FilterManager::Instance()->CanvasFilterView(true, 5);
  bool issued = false;
  std::string code;
  Payment::requestMigrationCode(
      false, here.Guard([&](const std::string& answer) {
        FilterManager::Instance()->CanvasFilterView(false);
        // Stored before issued is set, since issued is what lets the wait below end.
        code = answer;
        issued = true;
      }),
      here.Guard([](int, const std::string&) { FilterManager::Instance()->CanvasFilterView(false); }));
  co_await Until([&] { return issued; });
  changeCodePopup->SetUI({.deviceCode = code, .password = ""});
  OpenCodePopup();
}

// Opens the popup with the texts it already holds. A new code therefore needs SetUI first, while
// the way back from an error needs nothing more.
void DeviceChangeCodeController::OpenCodePopup() {
  PopupManager::Instance()->OpenPopup(EnumPopupType::Normal, changeCodePopup->Object(), Localize("機種変更コード確認"));
}

void DeviceChangeCodeController::CopyDeviceChangeCode(const std::string& code) {
  AlertMessageManager::Instance()->Show(Localize("機種変更コードをコピーしました。"));
  NativeUtilitiesPluginInterface::SetClipBoard(code);
}

// Registers a password for the code issued earlier; it does not request a new code. The text goes
// to the library as typed, and the library's answer decides which popup follows.
void DeviceChangeCodeController::IssueDeviceChangeCode(const std::string& passwordField) {
  const auto onRegistered = Guard([] {
    PopupManager::Instance()->CloseTopPopup();
    PopupManager::Instance()->OpenPopupOk(EnumPopupType::Normal, Localize("パスワードを登録しました。"),
                                          Localize("機種変更コード発行"),
                                          Unowned([] { getMigrationMissionDataList(); }));
  });
  const auto onRefused = Guard([this](int code, const std::string&) {
    if (code == kPasswordMissing) openErrorPopup(Localize("エラー"), Localize("パスワードを入力してください。"));
    if (code == kPasswordRefused) {
      openErrorPopup(Localize("エラー"), Localize("不正なパスワードです。パスワードを8〜32文字で入力してください。"));
    }
  });
  Payment::registerMigrationPassword(passwordField, onRegistered, onRefused);
}

// The code popup comes back after the error with its code, which it still shows.
void DeviceChangeCodeController::openErrorPopup(const std::string& title, const std::string& message) {
  // The code popup is on top at this point. It has to close before the error opens, or this call
  // would close the error instead.
  PopupManager::Instance()->CloseTopPopup();
  onShowErrorPopup(title, message, Guard([this] { OpenCodePopup(); }));
}

void DeviceChangeCodeController::onShowErrorPopup(const std::string& title, const std::string& reason, Callback<> ok) {
  PopupManager::Instance()->OpenPopupOk(EnumPopupType::Normal, reason, title, std::move(ok));
}

// Static and bound to no controller, as it may run from the confirmation's OK button. An empty
// title list opens no mission popup, and success and failure both take the loading mark down.
void DeviceChangeCodeController::getMigrationMissionDataList() {
  PopupManager::Instance()->SetActiveMiniLoading(true);
  MigrationMissionApi::GetMigrationMissionDataList(
      Unowned([](const Shared<MigrationMissionDataRes>& res) {
        if (!res->achievementMissionTitleList.empty())
          PopupManager::Instance()->OpenMission(res->achievementMissionTitleList);
        PopupManager::Instance()->SetActiveMiniLoading(false);
      }),
      Unowned([](const Errors&) { PopupManager::Instance()->SetActiveMiniLoading(false); }));
}

// ---- The code popup

void DeviceChangePopup::SetUI(const DeviceChangeVIew& data) {
  deviceCodeText->SetText(data.deviceCode);
  passwordField->SetText(data.password);
}

void DeviceChangePopup::OnClickRegistPassword() { controller->IssueDeviceChangeCode(passwordField->Text()); }

// Copies the text on display, so the clipboard matches what the player sees.
void DeviceChangePopup::OnClickCopyDeviceChangeCode() {
  DeviceChangeCodeController::CopyDeviceChangeCode(deviceCodeText->Text());
}

}  // namespace Lumo
