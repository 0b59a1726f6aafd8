// After a quest's defeat: the offer to revive the party for stones, or else to retreat.
#pragma once

#include "engine/scene/component.h"
#include "engine/ui/node.h"

namespace Lumo {

struct CanContinueQuestBattleRes;
class UiButton;
class UiText;

class ContinuePopupView : public Component {
 public:
  ui::Node Layout();
  void SetUI(const std::string& text, Callback<> okAction, Callback<> noAction);
  // True enables the OK button.
  void SetWaitContinueDisabled(bool isWait);

 private:
  Ref<UiText> popUpText;
  Ref<UiButton> okButton;
  Ref<UiButton> noButton;
};

// A canvas of its own, hidden until it is shown.
class ContinuePanelController : public Component {
 public:
  ui::Node Layout();
  // `continuesHeld` counts the continues that the battle has carried out.
  void Init(int64_t battleDataId, Callback<> onContinue, Callback<> onRetire, Callback<int()> continuesHeld,
            bool isWithoutServer);
  // Asks the server for the price first.
  void Show();
  // Closes the panel once the continue has been carried out.
  void WaitContinuePopup();

 private:
  void Offer(const CanContinueQuestBattleRes& res);
  void Open(const std::string& information, bool canContinue);
  void Confirm(const std::string& text, Callback<> onOk);
  void OnClickedContinueButton();
  void OnClickedRetireButton();
  void OnClickedLawButton();
  void Continue();
  void AskWhetherTaken();
  void CloseConfirmation();

  int64_t questBattleDataId = 0;
  int needGem = 0;
  int totalGem = 0;
  Callback<> continueAction;
  Callback<> retireAction;
  Callback<int()> continuesHeld;
  bool isRunningInEditor = false;
  Ref<ContinuePopupView> PopupConfirmation;
  Ref<UiText> informationText;
  Ref<UiButton> continueButton;
};

}  // namespace Lumo
