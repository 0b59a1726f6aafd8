// A selectable card cell of the training screens: the card's icon entity, a mask over what cannot or can no longer be
// chosen, and a count badge while it is chosen. Status 1 marks a card that can never be chosen.
#pragma once

#include "engine/scene/component.h"
#include "engine/ui/node.h"
#include "outgame/card/card_icon_entity.h"

namespace Lumo {

class UiButton;
class UiText;

class CardEnhanceEleController : public Component {
 public:
  CardIconEntity cardIconEnity;
  bool isSelected = false;
  bool isMaterial = false;

  ui::Node Layout();
  void SetUI(const CardIconEntity& entity);
  void MaskControl(bool isOn);
  void IconStatusChange(bool selected);
  void ClickColorControll() { MaskControl(isSelected); }
  void ResetSelectCard();

 private:
  void OnCreate() override;
  bool IsUnselectable() const { return cardIconEnity.status == 1; }

  Ref<UiButton> myButton;
  Ref<SceneObject> cardMask, countNumObj;
  Ref<UiText> levelText;
};

}  // namespace Lumo
