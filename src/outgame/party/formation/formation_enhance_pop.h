// The popup that raises a formation's level, by one step or by up to five. It plays each step's result, a tap apart.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/controls.h"
#include "engine/ui/node.h"
#include "outgame/party/formation/formation_model.h"
#include "outgame/party/formation/formation_status.h"

namespace Lumo {

class FormationStatusView : public Component {
 public:
  ui::Node Layout();
  void setUI(const FormationStatusData& statusData, int level, int levelMax);

 private:
  Ref<UiText> textLv, textLvMax, textFront, textBack;
};

class FormationEnhanceButtonView : public Component {
 public:
  ui::Node Layout();
  void SetUI(int needGold, int needItem);

  Ref<UiButton> buttonEnhance;
  Ref<UiText> textTitle;

 private:
  Ref<UiText> textNeedGold, textNeedItem;
};

class FormationEnhancePop : public Component {
 public:
  ui::Node Layout();
  // The model outlives the popup.
  void Initialize(const UserFormationData& userFormationData, FormationModel& formationModel);

 private:
  static constexpr float enhanceAnimatorTime = 1.1f;
  static constexpr float enhanceResultTapWaitTime = 1;

  void endEnhance();
  void setUI(UserFormationData entry);
  void ShowHoldings(const UserFormationData& entry);
  void setActiveStatusGroup(bool isComparing);
  void setActiveButtonGroup(bool isActive);
  void setInactiveEffect();
  void onClickEnhance(int count);
  void startEnhance(int count);
  void onResultServerAction(const std::vector<UserFormationDataRes>& results);
  void playEffect();
  Routine onPlayEffect(bool isSuccess);
  void onClickTapAreaButton();
  void onClickSkipButton();

  Ref<UiImage> ImageformationIcon, imageItem;
  Ref<UiText> textFormationName, textSuccesProbability, textHaveGold, textHaveItem;
  Ref<FormationStatusView> currentFormationStatus, nextFormationStatus, resultFormationStatus;
  Ref<FormationEnhanceButtonView> buttonOneEnhance, buttonFiveEnhance;
  Ref<SceneObject> touchScreenObject, buttonSkip, effectSuccess, effectFailed, successRateGroup, statusDetailGroup,
      idleGroup;
  FormationModel* model = nullptr;
  std::vector<UserFormationDataRes> userFormationDataList;  // the steps still to be played
  UserFormationData prevUserFormationData;                  // before the last step
  UserFormationData currentUserFormationData;               // after the step being played
  std::vector<std::string> achievementMissionList;
  RoutineHandle effectTimer;
};

}  // namespace Lumo
