// The super-evolution tab of a character card's detail page: the offer of super evolution while the card has none,
// else its special abilities; and the four server operations behind them, with the loading indicator, the error toast
// and the popup of missions achieved.
#pragma once

#include "engine/ui/node.h"
#include "outgame/card/super_evolution/super_evolution_model.h"
#include "outgame/card/super_evolution/super_evolution_status.h"

namespace Lumo::Card::SuperEvolution {

class SpecialAbilityView;

// What a view asks the controller to do.
struct SuperEvolutionAction {
  int64_t cardSpecialAbilityDataId = 0;
  int specialAbilityMstId = 0;
  std::vector<int64_t> materialCardDataIdList;
  Callback<void(const Shared<SuperEvolutionResponseData>&)> onSuccess;
  Callback<> onError;
};
using ActionHandler = Callback<void(const Shared<SuperEvolutionAction>&)>;

// The confirmation: the six stats now and after, with each gain marked.
class ConfirmSuperEvolutionPopup : public Component {
 public:
  ui::Node Layout();
  void Initialize(const Shared<SuperEvolutionCardData>& cardData, Callback<> onSuperEvolution);
  void setStatusUI();
  static SuperEvolutionStatusClass getExchangeStatus(int hp, int atk, int def, int spd, double ctr, double ctd);
  static SuperEvolutionStatusClass setBonusData(const SuperEvolutionStatusClass& current,
                                                SuperEvolutionStatusClass next);
  void closePopup();

  Ref<SceneObject> okButton, cancelButton;
  Ref<SuperEvolutionStatus> currentStatus, newStatus;

 private:
  void OnClickOk();
  void OnClickCancel();

  Shared<SuperEvolutionCardData> cardData;
  Callback<> onSuperEvolution;
};

// The offer: what super evolution needs, and its button.
class SuperEvolutionConfirmView : public Component {
 public:
  ui::Node Layout();
  void Initialize(const Shared<SuperEvolutionCardData>& cardData, ActionHandler superEvolutionAction,
                  Callback<> changeView);
  void setActiveSuperEvolutionButton(bool isActive);
  void setButtonColor(bool isQualified);

  Ref<SceneObject> superEvolutionButton;
  ui::Node confimPop;

 private:
  bool IsQualified() const;
  bool HasTakenTrial() const;
  void OnClickSuperEvolution();

  Shared<SuperEvolutionCardData> cardData;
  Shared<SuperEvolutionAction> action;
  ActionHandler superEvolutionAction;
};

namespace View {

class SuperEvolutionView : public Component {
 public:
  ui::Node Layout();
  void Initialize(const Shared<SuperEvolutionCardData>& cardData, ActionHandler onSuperEvolution,
                  ActionHandler onOpenSpecialAbility, ActionHandler onLevelUpSpecialAbility,
                  ActionHandler onResetSpecialAbility);
  void setUI(const Shared<SuperEvolutionCardData>& cardData);
  void ChangeView();

  Ref<SuperEvolutionConfirmView> superEvolutionConfirmView;
  Ref<SpecialAbilityView> specialAbilityView;
  Shared<SuperEvolutionCardData> superEvolutionCardData;
  ActionHandler onSuperEvolution, onOpenSpecialAbility, onLevelUpSpecialAbility, onResetSpecialAbility;
};

}  // namespace View

namespace Controller {

class SuperEvolutionController : public Component {
 public:
  ui::Node Layout();
  // Once per card, from the page's own record.
  void Initialize(const Shared<CardDetailData>& cardDetailData,
                  Callback<void(const Shared<CardDetailParamEntity>&)> onSuperEvolutionAction);

  Ref<View::SuperEvolutionView> superEvolutionView;
  Shared<SuperEvolutionCardData> superEvolutionCardData;
  SuperEvolutionModel superEvolutionModel;
  Callback<void(const Shared<CardDetailParamEntity>&)> onSuperEvolutionAction;

 private:
  void OnSuperEvolution(const Shared<SuperEvolutionAction>& action);
  void OnOpenSpecialAbility(const Shared<SuperEvolutionAction>& action);
  void OnLevelUpSpecialAbility(const Shared<SuperEvolutionAction>& action);
  void OnResetSpecialAbility(const Shared<SuperEvolutionAction>& action);
  OnFailure Failing(const Shared<SuperEvolutionAction>& action);
  Routine showAchievement(std::optional<std::vector<std::string>> titles);
};

}  // namespace Controller

// Shows a button active (white, its flash on) or dimmed; a dimmed button still takes taps.
void SetButtonLook(const Ref<SceneObject>& button, bool isActive);

}  // namespace Lumo::Card::SuperEvolution
