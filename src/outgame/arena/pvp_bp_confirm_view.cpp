/*
 * Writes the confirmation's question, with the item's name and the number it costs, on the view's
 * first frame, and opens the law's page in a web popup when asked.
 */
#include "outgame/arena/pvp_bp_confirm_view.h"

#include "core/constants/common_const.h"
#include "core/localize/localize_manager.h"
#include "engine/ui/ui_text.h"
#include "screen/popup/popup_manager.h"

namespace Lumo {

void PvpBpConfirmView::OnFirstFrame() {
  text->SetText(Localize("{0}x{1}を消費して討伐ポイントを満タンにしますか？", CommonConst::PURCHASE_ITEM_NAME,
                         CommonConst::RECOVERY_STONE));
}

void PvpBpConfirmView::OnClickSpecifiedCommercialTransactions() {
  PopupManager::Instance()->OpenWebViewPopup(CommonConst::WebViewUrls::SpecifiedCommercialTransactions());
}

}  // namespace Lumo
