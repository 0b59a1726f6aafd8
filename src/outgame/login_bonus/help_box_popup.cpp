/*
 * Fills the help box with a reward icon and a message, and opens it as a normal popup with the
 * label and amount of a bonus's pass benefit.
 */
#include "outgame/login_bonus/help_box_popup.h"

#include "core/constants/ui_messages.h"
#include "core/localize/localize_manager.h"
#include "engine/ui/ui_text.h"
#include "outgame/login_bonus/login_bonus_logic.h"
#include "screen/item/item_icon_generator.h"
#include "screen/popup/popup_manager.h"

namespace Lumo {

void HelpBoxPopup::SetUI(const ClassPopupHelpBox& data) {
  // The former icon goes first, or a second call would leave two in the slot.
  objItemIcon->DestroyChildren();
  ItemIconGenerator::GenerateGeneralIcon(objItemIcon, ItemIconData::Of(data.strPresentType, data.iObjectId, data.iNum));
  textContents->SetText(data.strContents);
}

void HelpBoxPopup::Open(const LoginBonusInfo& bonus) {
  PopupManager::Instance()->OpenPopup(EnumPopupType::Normal, Object());
  SetUI({Localize(LoginBonusUIMessage::LOGIN_BONUS_POPUP_CONTENTS, bonus.strHelpBoxLabel), 0, bonus.iHelpBoxAmount,
         "freeCoin"});
}

}  // namespace Lumo
