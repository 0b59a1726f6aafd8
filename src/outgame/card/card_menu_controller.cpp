/*
 * Opens the card menu and leads from it to the party, training, list and selling screens.
 * Initialize sets up the music, the restrictions and the help link, then leaves the rest to the
 * Open routine. Each button ends in MoveScene, which empties the state shared by the growth and
 * selling screens before the closing animation, so the next screen starts without old choices.
 */
#include "outgame/card/card_menu_controller.h"

#include "base/format.h"
#include "core/constants/common_const.h"
#include "data/entity/card/card_logic.h"
#include "data/entity/quest/campaign_entities.h"
#include "data/entity/show_chara_data_entity.h"
#include "engine/ui/ui_text.h"
#include "outgame/card/card_share_variables.h"
#include "outgame/tutorial/tutorial_controller.h"
#include "resource/sound/sound_call_logic.h"
#include "screen/background/show_character_view.h"
#include "screen/header/header_footer_controller.h"
#include "screen/popup/popup_manager.h"
#include "screen/restriction/menu_restriction_controller.h"
#include "screen/scene/scene_loader.h"
#include "screen/scene/scene_name.h"

namespace Lumo {

void CardMenuController::Initialize(const Shared<BaseInitialData>&) {
  BgmCallLogic::PlayBgmCardMenu();
  menuRestriction->Initialize();
  HeaderFooterController::Instance()->SetHelpButtonOpenUrl(CommonConst::WebViewUrls::HelpAdventPrepare());
  StartRoutine(Open());
}

Routine CardMenuController::Open() {
  SceneOpenAnim();
  PopupManager::Instance()->SetActiveMiniLoading(false);
  // The character is set up only after a due tutorial has finished; without one the routine goes
  // straight on.
  if (tutorial->PlayIfDue()) co_await While([this] { return tutorial->IsPlayingTutorial; });
  co_await showCharacterView->SetupView(ShowCharaDataEntity::CreateEntity(SceneCode::CardTop),
                                        {.IsCacheRichSpine = true});
}

void CardMenuController::OnClickPartyFormation() { MoveScene(SceneName::QuestParty); }
void CardMenuController::OnClickCharacterEnhance() { MoveToEnhance(CardType::gear); }
void CardMenuController::OnClickMagicItemEnhance() { MoveToEnhance(CardType::support); }
void CardMenuController::OnClickPossessionList() { MoveScene(SceneName::CardStockList); }
void CardMenuController::OnClickSell() { MoveScene(SceneName::CardSell); }

void CardMenuController::MoveToEnhance(CardType type) {
  // The order matters: MoveScene resets the card filter, so a type set before it would be lost and
  // the training list would not open on gear or support cards.
  MoveScene(SceneName::CardEnhanceList);
  CardLogic::SetCardFilterCardType(type, false);
}

void CardMenuController::MoveScene(const std::string& sceneName) {
  // Clears all values, not just the current card, so cached lists and marks are rebuilt by the
  // screens that need them.
  CardRareBreakShareVariable::ClearAllValue();
  CardLimitBreakShareVariable::ClearAllValue();
  CardEnhanceShareVariable::ClearAllValue();
  CardEvolutionShareVariable::ClearAllValue();
  CardSellShareVariable::ClearAllValue();
  CardLogic::ResetCardFilter();
  // The name is captured by value because the lambda may run after the closing animation, when the
  // caller's string can be gone.
  SceneCloseAnim(Unowned([sceneName] { SceneLoader::Instance()->StartAddScene(sceneName); }));
}

void CardMenuController::SetUIBadge(int iNum) {
  // Zero and negative counts hide the badge; its text is still set, which does no harm while
  // hidden.
  objListBadge->SetActive(iNum >= 1);
  textListBadge->SetText(ToText(iNum));
}

bool CardMenuController::isOpenCampaignCardMerge() { return CampaignCardMergeMasterEntity::IsOpenCampaign(); }

}  // namespace Lumo
