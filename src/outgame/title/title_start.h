// The title's start sequence, from the player's tap to the closing animation: the checks, the login, the player's
// data, a battle left unfinished, the consent to the terms and the master data. It holds the title's parts that the
// sequence shows and hides, is handed the checks it passes, and runs its routines on the title's screen
// (top_controller.h), which holds it.
#pragma once

#include "api/app_api_operation.h"
#include "engine/scene/component.h"
#include "outgame/title/title_checks.h"

namespace Lumo {

class TopAnimatorController;
class UiText;
struct QuestBattleSaveData;
struct QuestBattleSavePartyData;

class TitleStart {
 public:
  using Operation = Shared<AppApiOperation>;

  TitleStart(TitleChecks& checks, Component& host) : checks(checks), host(host) {}

  bool IsBusy() const { return isBusy; }
  void ChangeUiMenu(bool uiState);
  void TapStateSetBusy(bool tapstate);
  void TapStateSetBusyOnly(bool tapstate) { isBusy = tapstate; }

  Routine startGame();
  Routine startTutorial();
  static void OpenUpdatePopup();
  // The title waits for the next tap.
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
  // The friend points of the player's stored data before this login, which the home screen is handed.
  int logoutFriendPoint = 0;
  // Runs once the player's data and the master data are in, before the sounds are checked.
  Callback<> onDataReady;
  // Runs as the closing animation begins, once the start is done.
  Callback<> onClosing;

 private:
  Routine BeginStart();
  Routine LogIn(Operation previous);
  Routine GetUserData(Operation operation);
  static Routine GetMasterData(Operation operation);
  Routine DownloadCommonSounds();
  void FinishStart();
  void AskForConsent();
  bool restoreSavedBattleCheckPoint();
  Routine OfferResume();
  void ResumeBattle();

  TitleChecks& checks;
  Component& host;
  bool isBusy = true;
  bool isPolicyAccepted = false;
  bool isButtonEnable = true;
  Shared<QuestBattleSaveData> questBattleSaveData;
  Shared<QuestBattleSavePartyData> questBattleSavePartyData;
};

}  // namespace Lumo
