/*
 * Runs the growth hub: it opens one tab's panel at a time over the shared base card, and shows the
 * training's result. BeforeInit hides the panels and picks the tabs for the card type, then
 * Initialize refreshes the base card, sets the signals and opens the last used category. A tab
 * change goes through OnCategoryChange to ChangeEnhanceCategory, which swaps the panels. Two flags
 * guard this path: IsBeforeInit drops tab changes that come too early, and IsIniting keeps the
 * opening silent.
 */
#include "outgame/card/enhance/card_enhance_info_screen.h"

#include <cmath>

#include "api/answer.h"
#include "api/endpoints/card_api.h"
#include "base/enum_names.h"
#include "base/format.h"
#include "base/seq.h"
#include "base/strings.h"
#include "core/constants/common_const.h"
#include "core/localize/localize_manager.h"
#include "core/util/go_util.h"
#include "data/entity/card/card_detail_logic.h"
#include "data/entity/card/card_logic.h"
#include "data/entity/card/card_master_entity.h"
#include "data/entity/card/card_parameter.h"
#include "data/entity/card/card_utility.h"
#include "data/entity/card/skill_enhancement_logic.h"
#include "data/entity/card/skill_utility.h"
#include "data/entity/quest/campaign_entities.h"
#include "data/master/card_growth_repositories.h"
#include "data/master/card_repositories.h"
#include "data/master/evolution_repositories.h"
#include "data/master/item_repositories.h"
#include "data/player/card_repositories.h"
#include "data/player/deck_repositories.h"
#include "data/player/user_inventory_manager.h"
#include "data/player/user_repositories.h"
#include "data/storage/master_data_manager.h"
#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/ui/controls.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "outgame/card/card_share_variables.h"
#include "outgame/card/enhance/after_card_parameter.h"
#include "outgame/card/enhance/card_enhance_info_parts.h"
#include "outgame/card/enhance/card_enhance_list_screen.h"
#include "outgame/card/enhance/card_enhance_result_view.h"
#include "outgame/card/enhance/enhanceablity_logic.h"
#include "outgame/card/evolution/card_evolution_info.h"
#include "outgame/card/limit_break/card_limit_break_detail_controller.h"
#include "outgame/card/limit_break/card_limit_break_result.h"
#include "outgame/card/list/card_base_list_controller.h"
#include "outgame/card/rare_break/card_rare_break_info.h"
#include "outgame/tutorial/tutorial_controller.h"
#include "resource/loader/image_loader.h"
#include "resource/sound/mdw_sound_mng.h"
#include "resource/sound/sound_call_logic.h"
#include "resource/sound/voice_call_logic.h"
#include "screen/card/card_icon_generator.h"
#include "screen/card/card_parts.h"
#include "screen/header/header_footer_controller.h"
#include "screen/header/user_icon_utility.h"
#include "screen/overlay/alert_message_manager.h"
#include "screen/overlay/filter_manager.h"
#include "screen/popup/popup_inner.h"
#include "screen/popup/popup_manager.h"
#include "screen/restriction/menu_restriction_controller.h"
#include "screen/scene/common_controller.h"
#include "screen/scene/scene_change_animation_view.h"
#include "screen/scene/scene_loader.h"
#include "screen/scene/scene_name.h"
#include "screen/transition/card_transition_data.h"
#include "screen/view_entity.h"
#include "screen/widget/long_tap_view.h"

namespace Lumo {

namespace {

using Share = CardEnhanceShareVariable;
using Card = Shared<CardDetailParamEntity>;

// What the card's record sets of its growth.
// A call whose answer was lost may have grown the base card behind the screen, and its cards have been fetched again:
// the screen then shows the card as stored, with no material, as after the call's own result.
void TakeBaseCardAsStored() {
  const Card& shown = Share::BaseCardInfo;
  // Without a positive data id there is no stored record to compare the card with.
  if (shown->cardDataId <= 0) return;
  const auto record = CardDataModelRepository::Instance()->GetCardDataById(shown->cardDataId);
  if (!record) return;
  const auto stored =
      MakeShared<CardDetailParamEntity>(record, DeckCardDataModelRepository::Instance()->allRecordList());
  // A card whose growth is unchanged is left as it is, so an ordinary opening of the hub does not
  // lose the materials already chosen.
  if (stored->Growth() != shown->Growth()) HandGrownCardToGrowth(stored);
}

}  // namespace

using namespace CardEnhanceInfoParts;

// The scene singleton.

void CardEnhanceInfoMainController::ShowResult(int32_t bonusType) {
  enhanceResult->ShowPopup();
  BackButtonManager::Instance()->SetEnable();
  // The shared base card stands for the state before the training; its data id, which the training
  // does not change, finds the card as it is now.
  const Card& before = Share::BaseCardInfo;
  const auto record = CardDataModelRepository::Instance()->GetCardDataById(before->cardDataId);
  // The stored record names the current master row; the earlier card's own row serves only when
  // there is no record.
  const auto master = CardMstModelRepository::Instance()->GetByCardId(record ? record->cardMstId : before->cardMstId);
  const Card trained = Share::GetCardDetailParamEntityByCardDataId(before->cardDataId);
  if (!trained || !master) return;
  // The last argument tells whether the training raised the first skill: level 3 before and 4 in
  // the result gives true, 3 and 3 gives false.
  enhanceResult->SetUI(trained, bonusType, master, trained->type == CardType::gear,
                       before->skillLevel1 < Share::ResultCardInfo->skillLevel_1);
  enhanceResult->SetBaseCard(ClassCardCommonData::Of(trained));
  VoiceCallLogic::StartCardEnhanceVoice(master->cardMstId, bonusType);
}

// Gives the view only while it is open and an empty reference otherwise, so a caller can test and
// use the answer in one step, as ExecBeforeChangeView does.
Ref<CardEnhanceResultView> CardEnhanceInfoMainController::IsResultView() const {
  return enhanceResult && enhanceResult->Object()->IsActiveSelf() ? enhanceResult : Ref<CardEnhanceResultView>();
}

// The hub.

const std::vector<IEnhanceDetailController*>& CardEnhanceBaseController::DetailControllerList() {
  // Filled at the first call and kept. The pointers are borrowed from the Ref members, which must
  // be set before that call. Panels are looked up by their Category, so the order here does not
  // matter.
  if (detailControllerList.empty())
    detailControllerList = {enhanceController.operator->(), awakeningController.operator->(),
                            limitBreakController.operator->(), rareBreakController.operator->()};
  return detailControllerList;
}

// None until a first panel is opened, so the first change of category is not mistaken for a
// repeat.
EnhanceCategory CardEnhanceBaseController::CurrentCategory() const {
  return CurrentDetailController ? CurrentDetailController->Category() : EnhanceCategory::None;
}

void CardEnhanceBaseController::BeforeInit() {
  IsBeforeInit = true;
  BaseController::BeforeInit();
  // Every panel starts hidden; ChangeEnhanceCategory later shows the one that is chosen. A panel
  // may have no animation view, hence the test here and wherever one is played.
  for (IEnhanceDetailController* panel : DetailControllerList()) {
    panel->SetActive(false);
    if (panel->AnimationView()) panel->AnimationView()->InitAnim();
  }
  auto header = HeaderFooterController::Instance();
  if (CardLogic::IsGearTypeFilterOn()) {
    headeName = Localize("キャラクター育成");
    header->SetHeaderTextName(headeName);
    for (const auto& toggle : togglesEnhanceCategory) toggle->Object()->SetActive(true);
  } else if (CardLogic::IsSupportTypeFilterOn()) {
    headeName = Localize("魔道具強化");
    header->SetHeaderTextName(headeName);
    // Support cards keep only the tabs at 0 and 2. A tab's index is also the value of its
    // EnhanceCategory, since OnCategoryChange and SetCategoryTabOn cast one to the other, so the
    // tabs must stay in the order of the enum.
    for (size_t i = 0; i < togglesEnhanceCategory.size(); ++i)
      togglesEnhanceCategory.at(i)->Object()->SetActive(i == 0 || i == 2);
  }
}

void CardEnhanceBaseController::Initialize(const Shared<BaseInitialData>& data) {
  // Cleared before SetCategoryTabOn below, or OnCategoryChange would drop the change that opens
  // the first panel. IsIniting then holds until the end, so that this change plays no confirm
  // sound.
  IsBeforeInit = false;
  IsIniting = true;
  BgmCallLogic::PlayBgmCardMenu();
  MiniLoading(true);
  // Comes before the signals and the panel, so that both are set up after a base card that has
  // grown has been replaced.
  TakeBaseCardAsStored();
  if (CardLogic::IsGearTypeFilterOn()) menuRestrictionCharacter->Initialize();
  if (CardLogic::IsSupportTypeFilterOn()) menuRestrictionMagicItem->Initialize();
  UpdateAllCategorySignal();
  SetCategoryTabOn(Share::LastActivedEnhanceCategory);
  SceneOpenAnim();
  const auto transition = data ? data.As<CardTransitionData>() : nullptr;
  if (transition && transition->SelectType == CardTransitionData::BASE_SELECT) {
    // Cleared once it is used, so that the same transition data does not start the selection voice
    // a second time.
    transition->SelectType = -1;
    VoiceCallLogic::StartCharacterTrainingSelectVoice(Share::BaseCardInfo->cardMstId);
  }
  IsIniting = false;
}

void CardEnhanceBaseController::OnCategoryChange(int index) {
  // A tab that has just gone off is ignored; the one that is now on makes the switch.
  if (IsBeforeInit || !togglesEnhanceCategory.at(static_cast<size_t>(index))->IsOn()) return;
  if (!IsIniting) PlayConfirmSE();
  ChangeEnhanceCategory(static_cast<EnhanceCategory>(index), false);
}

void CardEnhanceBaseController::SetCategoryTabOn(EnhanceCategory category) {
  const auto& toggle = togglesEnhanceCategory.at(static_cast<size_t>(category));
  // A toggle that is already on has no change to report, so its category is opened directly, and
  // by force because it may be the current one. Otherwise switching it on opens the panel by way
  // of OnCategoryChange.
  if (toggle->IsOn()) {
    ChangeEnhanceCategory(category, true);
  } else {
    toggle->SetOn(true);
  }
}

void CardEnhanceBaseController::ChangeEnhanceCategory(EnhanceCategory category, bool isForce) {
  // Choosing the open tab again does nothing, unless isForce asks for its panel to be set up anew.
  if (!isForce && CurrentCategory() == category) return;
  const auto& panels = DetailControllerList();
  const auto found = std::ranges::find_if(panels, [&](auto* panel) { return panel->Category() == category; });
  // Without a panel for the category nothing has been touched yet: the open panel and the
  // remembered category stay.
  if (found == panels.end()) return;
  Share::LastActivedEnhanceCategory = category;
  if (CurrentDetailController) CurrentDetailController->SetActive(false);
  IEnhanceDetailController* panel = *found;
  // The panel is shown before it is initialized, because some of its work needs an active object:
  // CardEnhanceInfoView::PlayFade, for one, returns at once on a hidden panel.
  panel->SetActive(true);
  panel->Initialize();
  if (panel->AnimationView()) {
    panel->AnimationView()->ResetAllToBeginning();
    panel->AnimationView()->PlayInAnim();
  }
  CurrentDetailController = panel;
  using Urls = CommonConst::WebViewUrls;
  // The help button follows the open tab; a category other than these four gets an empty address.
  const std::string url = category == EnhanceCategory::Training     ? Urls::HelpReinforcement()
                          : category == EnhanceCategory::Awakening  ? Urls::HelpAwakening()
                          : category == EnhanceCategory::LimitBreak ? Urls::HelpLimitBreak()
                          : category == EnhanceCategory::RarityUp   ? Urls::HelpRarityUp()
                                                                    : "";
  HeaderFooterController::Instance()->SetHelpButtonOpenUrl(url);
}

void CardEnhanceBaseController::UpdateAllCategorySignal() {
  // Each operation keeps its own shared base card, so the three signals are judged on three
  // separate variables.
  objAwakeningSignal->SetActive(EnhanceablityLogic::CheckCanBeAwakened(CardEvolutionShareVariable::BaseCardInfo));
  objLimitBreakSignal->SetActive(EnhanceablityLogic::CheckCanBeLimitBreaked(CardLimitBreakShareVariable::baseCardInfo));
  objRarityUpSignal->SetActive(EnhanceablityLogic::CheckCanBeRarityUpped(CardRareBreakShareVariable::BaseCardInfo));
}

void CardEnhanceBaseController::ChangeScene(const std::string& strName, const Shared<CardTransitionData>& parameter) {
  // The scene changes only when the closing animation calls back. The name and the parameter are
  // captured by value, since the caller's references may be gone by then.
  SceneCloseAnim(Unowned([strName, parameter] {
    // Without a parameter, or for anything but a material selection, the whole scene is changed. A
    // material selection instead adds one of the two list scenes and destroys the old one.
    if (!parameter || parameter->SelectType != CardTransitionData::MATERIAL_SELECT) {
      SceneLoader::Instance()->StartChangeScene(strName, parameter);
    } else if (strName == SceneName::CardEnhanceList || strName == "CardLimitBreakList") {
      SceneLoader::Instance()->StartAddScene(strName, parameter, SceneLoadType::ADD_AND_OLDSCENE_DESTROY);
    }
  }));
}

void CardEnhanceBaseController::SceneCloseAnim(Callback<> action) {
  // Only the base class gets the action; the panel's own closing animation runs beside it with no
  // callback, so the action is not run twice.
  BaseController::SceneCloseAnim(std::move(action));
  if (CurrentDetailController && CurrentDetailController->AnimationView())
    CurrentDetailController->AnimationView()->PlayOutAnim(nullptr);
}

bool CardEnhanceBaseController::ExecBeforeChangeView() {
  // Whichever operation's result is open closes as its own button closes it; leaving would strand it on the popup
  // layer over the next screen.
  if (const auto training = CardEnhanceInfoMainController::Instance()->IsResultView()) {
    training->CloseSet();
    return true;
  }
  if (const auto awakening = CardEvolutionInfoMainController::Instance()->IsResultView()) {
    awakening->closeSet();
    return true;
  }
  if (const auto limitBreak = CardLimitBreakInfoMainController::Instance()->IsResultView()) {
    limitBreak->CloseSet();
    return true;
  }
  // With none of the other results open, the rarity-up panel gives the answer: like the branches
  // above, true stands for a view that was closed in place of leaving.
  return rareBreakController->CloseOpenView();
}

void ReloadGrowthScreen(IEnhanceDetailController& ownPanel) {
  // Within the hub the whole page is reloaded, so that the tabs and their signals follow the grown
  // card too. Elsewhere there is only the caller's own panel to set up again.
  if (SceneLoader::ContainsScene(SceneName::CardEnhanceInfo)) {
    SceneLoader::Instance()->ReloadSamePage(SceneName::CardEnhanceInfo, nullptr);
  } else {
    ownPanel.Initialize();
  }
}

void CardEnhanceBaseController::PlayConfirmSE() { MdwSoundMng::Instance()->PlaySe("common", "se_confirm"); }

}  // namespace Lumo
