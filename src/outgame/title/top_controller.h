// The title scene "Top": the start sequence from the player's tap to the tutorial or the home screen, and the support
// menu with its account actions.
#pragma once

#include "api/app_api_operation.h"
#include "platform/login/migration_sequence.h"
#include "screen/scene/back_button_manager.h"
#include "screen/scene/base_controller.h"

namespace Lumo {

class TopAnimatorController;
class UiTextField;
struct PromotionMstRecord;
struct QuestBattleSaveData;
struct QuestBattleSavePartyData;

class TopController : public BaseController, public IBackButtonInterface, public IPlayKitMigrationEventHandler {
 public:
  static constexpr char TopBgDefaultPrefabName[] = "applytitle_default_1";
  static constexpr char TopBgDefaultMusicName[] = "musicBase";

  ui::Node Layout();
  void Initialize(const Shared<BaseInitialData>& data) override;
  void BeforeInit() override;
  bool ExecBeforeChangeView() override;

  bool IsBusy() const { return isBusy; }
  void ChangeUiMenu(bool uiState);
  void TapStateSetBusy(bool tapstate);
  void TapStateSetBusyOnly(bool tapstate) { isBusy = tapstate; }
  void OnClickAnyPositionAtScreen();
  // After the background's closing animation.
  void OnAnimationEnd();

  // The first throws for a document that it cannot read, and remembers a released version.
  static bool isReviewVersion(const std::string& json, const std::string& platform, const std::string& version);
  static bool isForceMaintenance(const std::string& json);

 protected:
  void OnFirstFrame() override { StartRoutine(Appear()); }

 private:
  using Operation = Shared<AppApiOperation>;
  using Check = void (TopController::*)(Callback<>);

  // Entering (top_controller.cpp).
  Routine Appear();
  Routine SwapBackground(std::string name);
  Routine ClearCache();
  Routine RecoverLocalDb();
  void ShowPlayerId();

  // What the data folder could not mend (top_controller_damage.cpp), told at the tap that would start the game. Each
  // tells whether it held the start back.
  bool ShowFileNotices();
  bool OfferWayBack();
  void AskForNewGame();
  Routine ForgetLostGame(bool toTransfer);

  // The start sequence (top_controller_start.cpp).
  Routine startGame();
  Routine startTutorial();
  Routine BeginStart();
  Routine LogIn(Operation previous);
  Routine GetUserData(Operation operation);
  static Routine GetMasterData(Operation operation);
  static void OpenUpdatePopup();
  void GiveUpStart();
  void FinishStart();
  void AskForConsent();
  void OnClickAcceptPolicy();
  bool restoreSavedBattleCheckPoint();
  Routine OfferResume();
  void OnClickQuestBattleResumeButtonYes();
  void OnClickQuestBattleResumeButtonNo();
  void ResumeBattle();

  // Leaving (top_controller.cpp).
  static void tutorialOnAnimationEnd();
  void loadingBgAsset();
  void ApplyPromotion(const Shared<PromotionMstRecord>& promotion);
  void homeOnAnimationEnd() const;

  // Each check calls `onFinish` only when the start may go on (top_controller_checks.cpp).
  Routine Passing(Check check);
  void checkVersion(Callback<> onFinish);
  void checkOuterMaintenance(Callback<> onFinish);
  void checkInnerMaintenance(Callback<> onFinish);
  static std::string getCheckVersionKey(const std::string& platform, const std::string& version);
  static void setReviewSettings();

  // The menu (top_controller_menu.cpp).
  void OnClickMenu();
  void OnClickCacheClear();
  void OnClickCacheClearOK();
  void OnClickTransforButton() { StartRoutine(OpenMigrationForm()); }
  Routine OpenMigrationForm();
  Routine checkServiceAvailability(Operation operation);
  void OnIssueDeviceCode();
  void OpenContact();
  static void OnClickRestartApp();
  static void OnClickOpenTerms();
  static void OnClickOpenPolicy();
  static void OpenDataForm();
  static void OpenMailer();
  static void OnClickExitGame();
  static void Close(const Ref<SceneObject>& popup);

  void OnConfirmRequired(const Shared<MigrationCodeVerifyResult>&, const Callback<>& confirmed) override {
    confirmed();
  }
  void OnVerifyFailure(int errorCode, const std::string& errorDescription) override;
  void OnPlayKitServerMaintenance() override;
  void OnMigrationFailure(int errorCode, const std::string& errorDescription) override;
  void OnMigrationSuccess() override;

  std::vector<ui::Node> Popups();

  Ref<UiText> versionText, idText;
  Ref<SceneObject> objIdBlock, objMenuButton, ObjAppVersionBlock, objViewBlock, objTouchScreen, objDefaultBg;
  Ref<SceneObject> objPopupCacheButtonBlock, objPopupExitGame, objChangeDevice, objChangeDeviceFinish, objPolicyView,
      objContact, questBattleResume;
  Ref<UiTextField> fieldDeviceCode, fieldPassword;
  Ref<TopAnimatorController> topAnimatorController;

  bool isBusy = true;
  bool isPolicyAccepted = false;
  bool isButtonEnable = true;
  Shared<QuestBattleSaveData> questBattleSaveData;
  Shared<QuestBattleSavePartyData> questBattleSavePartyData;
  int logoutFriendPoint = 0;
};

}  // namespace Lumo
