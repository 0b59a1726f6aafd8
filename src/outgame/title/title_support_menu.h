// The title's support menu and its account actions: clearing the cache, bringing an account from another device,
// the pages and the mail, and the quit popup of the back key. What the data folder could not mend
// (title_data_notices.h) is built on it.
#pragma once

#include "outgame/title/title_start.h"
#include "platform/login/migration_sequence.h"
#include "screen/scene/back_button_manager.h"

namespace Lumo {

class UiTextField;

class TitleSupportMenu : public TitleStart, public IBackButtonInterface, public IPlayKitMigrationEventHandler {
 public:
  bool ExecBeforeChangeView() override;

 protected:
  Routine ClearCache();
  Routine OpenMigrationForm();
  void OnClickMenu();
  void OnClickCacheClear();
  void OnClickTransforButton() { StartRoutine(OpenMigrationForm()); }
  void OnIssueDeviceCode();
  void OpenContact();
  static void OnClickRestartApp();
  static void OnClickOpenTerms();
  static void OnClickOpenPolicy();
  static void OpenDataForm();
  static void OpenMailer();
  static void OnClickExitGame();

  Ref<SceneObject> objPopupCacheButtonBlock, objPopupExitGame, objChangeDevice, objChangeDeviceFinish, objContact;
  Ref<UiTextField> fieldDeviceCode, fieldPassword;

 private:
  void OnClickCacheClearOK();
  Routine checkServiceAvailability(Operation operation);

  void OnConfirmRequired(const Shared<MigrationCodeVerifyResult>&, const Callback<>& confirmed) override {
    confirmed();
  }
  void OnVerifyFailure(int errorCode, const std::string& errorDescription) override;
  void OnPlayKitServerMaintenance() override;
  void OnMigrationFailure(int errorCode, const std::string& errorDescription) override;
  void OnMigrationSuccess() override;
};

}  // namespace Lumo
