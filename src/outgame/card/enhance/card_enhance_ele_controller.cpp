/*
 * Draws a card cell and keeps its mask, badge and button in step with the entity's status and the
 * selection. SetUI stores the entity, whose status the later calls consult, and the changes of
 * selection all pass through MaskControl.
 */
#include "outgame/card/enhance/card_enhance_ele_controller.h"

#include "base/format.h"
#include "engine/ui/controls.h"
#include "engine/ui/ui_text.h"
#include "outgame/card/card_share_variables.h"
#include "screen/widgets.h"
#include "theme/theme.h"

namespace Lumo {

using namespace ui;

Node CardEnhanceEleController::Layout() {
  return Pressable(Stack({IconSlot(), Label().At(Anchor::Bottom, 0, -6).As(levelText),
                          Solid(Palette::Black).Opacity(0.5f).Named("Mask").As(cardMask).Hidden(),
                          Badge("1").At(Anchor::TopRight, -4, 4).Named("Count").As(countNumObj).Hidden()}))
      .Size(kIconSize, kIconSize);
}

void CardEnhanceEleController::OnCreate() {
  myButton = GetComponent<UiButton>();
  if (!myButton) return;
  myButton->onClick.Add(Guard([this] {
    // A tap on a material cell leaves this flag alone.
    if (!isMaterial) CardEnhanceShareVariable::IsEnhancing = true;
  }));
}

// The level text shows the entity's id, as the cell has always done.
void CardEnhanceEleController::SetUI(const CardIconEntity& entity) {
  cardIconEnity = entity;
  levelText->SetText(ToText(entity.id));
  if (!IsUnselectable()) return;
  cardMask->SetActive(true);
  if (myButton) myButton->interactable = false;
}

void CardEnhanceEleController::MaskControl(bool isOn) {
  cardMask->SetActive(isOn);
  // The badge depends on isSelected, not on isOn, so a masked cell can be without one.
  countNumObj->SetActive(isSelected && !IsUnselectable());
}

// The badge follows the selection as it stood before this change.
void CardEnhanceEleController::IconStatusChange(bool selected) {
  if (IsUnselectable() || selected) {
    MaskControl(true);
    isSelected = true;
  } else {
    // Once selection is complete, even a deselected cell stays masked.
    MaskControl(CardSellShareVariable::SelectComplete);
    isSelected = false;
  }
}

void CardEnhanceEleController::ResetSelectCard() {
  // Cleared first, because MaskControl reads it to hide the badge.
  isSelected = false;
  MaskControl(false);
}

}  // namespace Lumo
