// The guided first battle, screen by screen from the quest selection to the party. Each tutorial goes anywhere under
// its screen's controller, and finds the controls that it points at there.
#pragma once

#include "outgame/tutorial/tutorial_controller.h"

namespace Lumo {

class UiScroll;

// What the quest screens share.
struct TutorialQuest {
  static TutorialStepData BattleTutorialData();
  static bool IsAlreadyBattleStarted();
  static bool IsPlayedBattleSelect();
  static void RecordStepBattleSelect();
};

// A screen with a list, which is held still while one of its rows is framed.
class TutorialQuestList : public TutorialController {
 public:
  void SaveTutorial(Callback<> callback) override;

 protected:
  void FocusOnRow(const Ref<SceneObject>& row);

 private:
  Ref<UiScroll> listScroll;
};

// A screen on the way to the stage list. Once the battle has been fought, it only ends the guidance.
class TutorialQuestEntrance : public TutorialQuestList {
 public:
  bool IsTutorial() override;
  void Initialize() override;
  void PlayTutorial() override;

 private:
  virtual TutorialStepData ContentFocus() = 0;
};

class TutorialQuestSelect : public TutorialQuestEntrance {
  TutorialStepData ContentFocus() override;
};

class TutorialQuestChapter : public TutorialQuestEntrance {
 public:
  bool IsTutorial() override;

 private:
  TutorialStepData ContentFocus() override;
  void SetFocusChapter();
};

class TutorialQuestSceneList : public TutorialQuestList {
 public:
  bool IsTutorial() override;
  void Initialize() override;

 private:
  void SetFocusSceneList();
};

class TutorialQuestFriend : public TutorialQuestList {
 public:
  bool IsTutorial() override;
  void Initialize() override;

 private:
  void SetFocusTarget();
};

// The party screen's own first-visit tutorial, followed by its share of the guided battle.
class TutorialQuestParty : public TutorialController {
 public:
  bool IsTutorial() override { return IsPartyTutorialDue() || IsBattlePartyTutorialDue(); }
  void Initialize() override;
  void SaveTutorial(Callback<> callback) override;

 private:
  bool IsPartyTutorialDue() const;
  bool IsBattlePartyTutorialDue() const;
  void AddCurrentTutorial(const TutorialStepData& more);
  void SetFocusTargetAutoEdit();
  void SetFocusTargetSaveParty();
  void SetFocusTargetGoBattle();
  void OnFrame() override;

  bool isPlayedPartyTutorial = false;
  bool isPlayedBattlePartyTutorial = false;
  Ref<SceneObject> autoEditButton;  // while the guide points at it
};

}  // namespace Lumo
