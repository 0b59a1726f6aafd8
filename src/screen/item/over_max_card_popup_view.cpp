/*
 * Fills the full-box popup and carries the player to the screen chosen there. Each button handler
 * prepares the state or transition data of its target and hands over to GoTo, which reports the
 * scene, starts it, and then resets the card filter and closes the popups.
 */
#include "screen/item/over_max_card_popup_view.h"

#include "base/format.h"
#include "core/constants/common_const.h"
#include "data/entity/card/card_logic.h"
#include "data/player/card_repositories.h"
#include "data/player/user_repositories.h"
#include "outgame/card/card_share_variables.h"
#include "screen/popup/popup_manager.h"
#include "screen/scene/scene_loader.h"
#include "screen/transition/card_transition_data.h"
#include "screen/transition/shop_transition_data.h"

namespace Lumo {

void OverMaxCardPopupView::Initialize() {
  const int maxCardCount = UserDataModelRepository::Instance()->GetUserData()->maxCard;
  // A player whose limit has reached CARD_MAX cannot extend it, so the way to the shop is hidden;
  // at one below it still shows.
  objShopButton->SetActive(maxCardCount < CommonConst::CARD_MAX);
  SetActive(true);
  Tx_CardCount->SetText(Format("<COLOR=RED>{0}</COLOR> / {1}",
                               CardDataModelRepository::Instance()->allRecordList().size(), maxCardCount));
}

void OverMaxCardPopupView::OnClickSell() {
  CardSellShareVariable::ClearAllValue();
  const auto data = MakeShared<CardTransitionData>();
  data->SelectType = CardTransitionData::Type::INIT_SELECT;
  GoTo(SceneName::CardSell, data);
}

void OverMaxCardPopupView::OnClickEnhance() {
  CardEnhanceShareVariable::ClearValue();
  GoTo(SceneName::CardEnhanceList, nullptr);
  // Must follow GoTo, whose CleanUpButton resets the card filter: set any earlier, the choice of
  // gear would be lost.
  CardLogic::SetCardFilterCardType(CardType::gear, false);
}

void OverMaxCardPopupView::OnClickShop() {
  const auto data = MakeShared<ShopTransitionData>();
  data->ShopType = ShopTransitionData::Type::TYPE_USEFUL;
  GoTo(SceneName::ShopList, data);
}

void OverMaxCardPopupView::GoTo(const std::string& sceneName, const Shared<BaseInitialData>& data) {
  onClickTransitionScene(sceneName);
  SceneLoader::Instance()->StartAddScene(sceneName, data);
  CleanUpButton();
}

void OverMaxCardPopupView::CleanUpButton() {
  CardLogic::ResetCardFilter();
  PopupManager::Instance()->CloseAllPopupViews();
}

}  // namespace Lumo
