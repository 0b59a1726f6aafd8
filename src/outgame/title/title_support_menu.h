// The title's support menu and its account actions: clearing the cache, bringing an account from another device,
// the pages and the mail, and the quit popup of the back key. It is handed the checks that bringing an account
// passes, the start sequence whose busy state it sets, and the title's screen (top_controller.h), which holds it and
// whose life ends the migration's answers.
#pragma once

#include "outgame/title/title_checks.h"
#include "outgame/title/title_start.h"
#include "platform/login/migration_sequence.h"

namespace Lumo {

class UiTextField;

class TitleSupportMenu : public IPlayKitMigrationEventHandler {
 public:
  TitleSupportMenu(TitleChecks& checks, TitleStart& start, Component& host)
      : checks(checks), start(start), host(host) {}

  // The back key asks whether to quit.
  bool ExecBeforeChangeView();

  Routine ClearCache();
  Routine OpenMigrationForm();
  void OnClickMenu();
  void OnClickCacheClear();
  void OnClickTransforButton() { host.StartRoutine(OpenMigrationForm()); }
  void OnIssueDeviceCode();
  void OpenContact();
  static void OnClickRestartApp();
  static void OnClickOpenTerms();
  static void OnClickOpenPolicy();
  static void OpenDataForm();
  static void OpenMailer();
  static void OnClickExitGame();

  // The migration's answers come while the title's screen lives.
  const Liveness& Watch() const { return host.Watch(); }

  Ref<SceneObject> objPopupCacheButtonBlock, objPopupExitGame, objChangeDevice, objChangeDeviceFinish, objContact;
  Ref<UiTextField> fieldDeviceCode, fieldPassword;

 private:
  void OnClickCacheClearOK();
  Routine checkServiceAvailability(TitleStart::Operation operation);

  void OnConfirmRequired(const Shared<MigrationCodeVerifyResult>&, const Callback<>& confirmed) override {
    confirmed();
  }
  void OnVerifyFailure(int errorCode, const std::string& errorDescription) override;
  void OnPlayKitServerMaintenance() override;
  void OnMigrationFailure(int errorCode, const std::string& errorDescription) override;
  void OnMigrationSuccess() override;

  TitleChecks& checks;
  TitleStart& start;
  Component& host;
};

}  // namespace Lumo
