// The title's start sequence, from the player's tap to the closing animation: the checks, the login, the player's
// data, a battle left unfinished, the consent to the terms and the master data. It holds the title's parts that the
// sequence shows and hides; the support menu (title_support_menu.h) is built on it.
#pragma once

#include "api/app_api_operation.h"
#include "outgame/title/title_checks.h"

namespace Lumo {

class TopAnimatorController;
struct QuestBattleSaveData;
struct QuestBattleSavePartyData;

class TitleStart : public TitleChecks {
 public:
  bool IsBusy() const { return isBusy; }
  void ChangeUiMenu(bool uiState);
  void TapStateSetBusy(bool tapstate);
  void TapStateSetBusyOnly(bool tapstate) { isBusy = tapstate; }

 protected:
  using Operation = Shared<AppApiOperation>;

  Routine startGame();
  Routine startTutorial();
  static void OpenUpdatePopup();
  void GiveUpStart();
  void OnClickAcceptPolicy();
  void OnClickQuestBattleResumeButtonYes();
  void OnClickQuestBattleResumeButtonNo();
  void ShowPlayerId();
  static void Close(const Ref<SceneObject>& popup);

  Ref<UiText> versionText, idText;
  Ref<SceneObject> objIdBlock, objMenuButton, ObjAppVersionBlock, objViewBlock, objTouchScreen, objPolicyView,
      questBattleResume;
  Ref<TopAnimatorController> topAnimatorController;
  bool isBusy = true;
  int logoutFriendPoint = 0;

 private:
  Routine BeginStart();
  Routine LogIn(Operation previous);
  Routine GetUserData(Operation operation);
  static Routine GetMasterData(Operation operation);
  void FinishStart();
  void AskForConsent();
  bool restoreSavedBattleCheckPoint();
  Routine OfferResume();
  void ResumeBattle();

  bool isPolicyAccepted = false;
  bool isButtonEnable = true;
  Shared<QuestBattleSaveData> questBattleSaveData;
  Shared<QuestBattleSavePartyData> questBattleSavePartyData;
};

}  // namespace Lumo
