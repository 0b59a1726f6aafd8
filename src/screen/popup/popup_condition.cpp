/*
 * Fills a reusable popup with a message and an optional item icon, and switches a plain overlay
 * together with its mask.
 */
#include "screen/popup/popup_condition.h"

#include "screen/item/item_icon_generator.h"
#include "screen/widgets.h"

namespace Lumo {

using namespace ui;

Node PopupCondition::Layout() {
  return PopupBody(720, 0, Column({IconSlot().As(iconCommonEleObject), Message().As(message).Height(110)}),
                   {CloseButton()});
}

void PopupCondition::SetUI(const ClassPopupData& data) {
  message->SetText(data.message);
  // Clears the icon of an earlier call, so that repeated use does not pile icons up in the slot.
  iconCommonEleObject->DestroyChildren();
  iconCommonEleObject->SetActive(data.objectId >= 1);
  if (data.objectId >= 1)
    ItemIconGenerator::GenerateGeneralIcon(iconCommonEleObject, ItemIconData::Of(data.imageType, data.objectId, 0));
}

void PopupView::SetShown(bool isShown) {
  SetActive(isShown);
  MaskImage->SetActive(isShown);
}

}  // namespace Lumo
