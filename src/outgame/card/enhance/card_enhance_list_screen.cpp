/*
 * Runs the card selection scene and chooses the materials for a bulk selection. On entry the
 * transition data decides between the base list and the material list; the chosen show method sets
 * the header, stores the mode, and has the main controller hide one list and initialize the other.
 * The scene opens once that list reports that its data is ready. The mode has to be stored before
 * ChangeView(), which reads it. The bulk choice stands apart from this: it filters the cards it is
 * given, sorts them and cuts the result to the maximum.
 */
#include "outgame/card/enhance/card_enhance_list_screen.h"

#include "base/enum_names.h"
#include "base/format.h"
#include "base/seq.h"
#include "core/constants/common_const.h"
#include "core/localize/localize_manager.h"
#include "data/entity/card/card_detail_logic.h"
#include "data/entity/card/card_logic.h"
#include "data/entity/card/skill_enhancement_logic.h"
#include "data/master/card_repositories.h"
#include "data/master/evolution_repositories.h"
#include "data/player/deck_repositories.h"
#include "data/player/user_inventory_manager.h"
#include "data/player/user_repositories.h"
#include "engine/animation/tweener.h"
#include "engine/ui/controls.h"
#include "engine/ui/ui_text.h"
#include "outgame/card/card_share_variables.h"
#include "outgame/card/enhance/enhanceablity_logic.h"
#include "outgame/card/list/card_sort_utility.h"
#include "resource/sound/mdw_sound_mng.h"
#include "resource/sound/sound_call_logic.h"
#include "screen/card/card_icon_generator.h"
#include "screen/header/header_footer_controller.h"
#include "screen/overlay/alert_message_manager.h"
#include "screen/popup/popup_manager.h"
#include "screen/scene/scene_loader.h"
#include "screen/scene/scene_name.h"
#include "screen/transition/card_transition_data.h"
#include "screen/view_entity.h"
#include "screen/widget/long_tap_view.h"

namespace Lumo {

namespace {

using Share = CardEnhanceShareVariable;

}  // namespace

// Bulk candidates.

SharedList<CardDetailParamEntity> CardMaterialBulkLogic::GetCardDataList(
    const Shared<CardDetailParamEntity>& base, const SharedList<CardDetailParamEntity>& cards) const {
  std::vector<TargetCardData> targets;
  for (const auto& card : cards) {
    // The attribute number depends on the base card, so it cannot be read from the material alone
    // like the other sort values. It is worked out here once and kept with the card.
    if (validate(*base, *card)) targets.push_back({card, getAttributeSortNo(*base, *card)});
  }
  using enum CardSortUtility::OrderType;
  // The order of the columns is their priority: rarity counts only between cards with equal
  // attribute numbers, and the creation time only when rarity is equal too.
  const CardSortUtility::Columns columns = {{ASC, "sortAttribute"}, {ASC, "rarity"}, {ASC, "createdTime"}};
  const auto keyOf = [&](const TargetCardData& target) {
    // Gives a list of numbers that is compared from the front: {0, 3, t} for a rarity 3 card of
    // the base's attribute comes before {1, 1, t} for a rarity 1 all-rounder. A descending column
    // would be negated, so one ascending comparison serves both directions.
    return seq::Select(columns, [&](const CardSortUtility::Column& column) {
      const double value = column.name == "sortAttribute" ? target.sortAttrNo
                                                          : CardSortUtility::ValueOf(*target.paramEntity, column.name);
      return column.order == ASC ? value : -value;
    });
  };
  // Stable, so cards with equal keys keep the order in which they were passed in. The key is built
  // anew during comparisons, so keyOf should stay cheap.
  std::ranges::stable_sort(targets, std::less<>(), keyOf);
  SharedList<CardDetailParamEntity> chosen;
  for (const auto& target : targets) {
    // Tested before the push, so the result cannot exceed the maximum: with a maximum of 10 and 13
    // targets, the first ten are taken. Fewer targets are all returned, and none gives an empty
    // list.
    if (chosen.size() >= CardLogic::SelectBulkMaterialMaxCount) break;
    chosen.push_back(target.paramEntity);
  }
  return chosen;
}

// Plain experience materials of the base card's type: no parameter materials, none kept for selling.
bool CardMaterialBulkLogic::validate(const CardDetailParamEntity& base, const CardDetailParamEntity& card) {
  const auto rec = CardAttributeMstModelRepository::Instance()->GetByCardMstId(card.cardMstId);
  // A card without a master record is rejected, and testing rec first keeps the flags from being
  // read through a null record.
  return rec && rec->isParameterMaterial != 1 && rec->isSaleMaterial != 1 && card.type == base.type;
}

// The base card's attribute first, then the all-rounders, then the others by attribute.
int32_t CardMaterialBulkLogic::getAttributeSortNo(const CardDetailParamEntity& base,
                                                  const CardDetailParamEntity& card) {
  const int attribute = static_cast<int>(card.attribute);
  // Adding 10 keeps the remaining attributes behind 0 and 1: an attribute with value 2 gets 12.
  // The comparison with the base comes first, so for an all-rounder base the all-rounders get 0,
  // not 1.
  return card.attribute == base.attribute ? 0 : card.attribute == Attribute::AllRounder ? 1 : attribute + 10;
}

// The scene.

void CardEnhanceListMainController::ChangeView() {
  // Deactivates the list that is not wanted and initializes the other. Nothing here activates the
  // wanted list, so its Initialize() has to take care of that.
  const bool isMaterial = viewMode == EnumViewMode::MaterialList;
  (isMaterial ? baseList->Object() : materialList->Object())->SetActive(false);
  if (isMaterial) {
    materialList->Initialize();
  } else {
    baseList->Initialize();
  }
}

// Asks for the current list at each click, so the same button serves both lists.
void CardEnhanceListMainController::OnClickFliter() { GetCurrentController()->PopupOpenSort(); }

void CardEnhanceListMainController::ChildInitialize(int kind) {
  // Rebuilds the named list whatever mode is set; a kind other than 1 or 2 does nothing.
  if (kind == 2) materialList->RemakeCardIconList();
  if (kind == 1) baseList->RemakeCardIconList();
}

Ref<CardBaseListController> CardEnhanceListMainController::GetCurrentController() const {
  if (viewMode == EnumViewMode::MaterialList) return materialList;
  return baseList;
}

void CardEnhanceListBaseController::Initialize(const Shared<BaseInitialData>& data) {
  BgmCallLogic::PlayBgmCardMenu();
  // Null when the scene is opened without data or with data of another type; the branches below
  // test for that and fall through to the last one.
  const auto transition = data ? data.As<CardTransitionData>() : nullptr;
  if (transition && transition->SelectType == CardTransitionData::MATERIAL_SELECT) {
    showMaterialListView();
  } else if (transition && transition->SelectType != CardTransitionData::INIT_SELECT) {
    showBaseListView();
  } else {
    // Reached without transition data or with INIT_SELECT. The material-only setting is cleared on
    // a fresh visit but kept when the player has come back to the scene.
    if (!SceneLoader::Instance()->HasCameBackAgain()) Share::IsMaterialOnly = false;
    showBaseListView();
  }
  // Has to follow the branches above, since they set cardBaseListController. The loading mark
  // stays and the opening animation waits until the list has its data.
  cardBaseListController->CheckFinishInitData(Guard([this] {
    PopupManager::Instance()->SetActiveMiniLoading(false);
    SceneOpenAnim();
  }));
}

void CardEnhanceListBaseController::showBaseListView() {
  auto* header = HeaderFooterController::Instance().operator->();
  std::string help;
  // The gear filter is tested first and wins if both are on. With neither on, the title and
  // explanation are left as they are.
  if (CardLogic::IsGearTypeFilterOn()) {
    header->SetHeaderTextName(Localize("キャラクター選択"));
    header->SetExplainText(
        Localize("育成したいキャラクターを選択してください。選択したキャラクターを変更すると素材は"
                 "リセットされます。長押しすることで詳細が確認できます。"));
    help = CommonConst::WebViewUrls::HelpCharacterGrow();
  } else if (CardLogic::IsSupportTypeFilterOn()) {
    header->SetHeaderTextName(Localize("魔道具選択"));
    header->SetExplainText(
        Localize("強化したい魔道具を選択してください。選択した魔道具を変更すると素材はリセットされ"
                 "ます。長押しすることで詳細が確認できます。"));
    help = CommonConst::WebViewUrls::HelpAdventPrepare();
  }
  SceneLoader::Instance()->PopParamAndEmptyDictonaryClear(SceneName::CardEnhanceList);
  mainController->SetViewMode(CardEnhanceListMainController::EnumViewMode::BaseList);
  // From here on the filter calls of this scene go to the base list.
  cardBaseListController = mainController->baseList;
  mainController->ChangeView();
  header->SetHelpButtonOpenUrl(help);
}

void CardEnhanceListBaseController::showMaterialListView() {
  auto* header = HeaderFooterController::Instance().operator->();
  header->SetHeaderTextName(Localize("素材選択"));
  header->SetExplainText(
      Localize("強化に使う素材を選択してください。10個までまとめて選択することができます。長押しする"
               "ことで詳細が確認できます。"));
  // As for the base list, the mode is stored first: with the old value, ChangeView() would hide
  // the material list and initialize the base list.
  mainController->SetViewMode(CardEnhanceListMainController::EnumViewMode::MaterialList);
  cardBaseListController = mainController->materialList;
  mainController->ChangeView();
}

void CardEnhanceListBaseController::ChangeScene(const std::string& sceneName, const Shared<BaseInitialData>& data) {
  // The new scene is loaded after the closing animation. The name and data are captured by value
  // because the parameters are references and may be gone by the time the callback runs.
  SceneCloseAnim(Unowned([sceneName, data] {
    SceneLoader::Instance()->StartAddScene(sceneName, data, SceneLoadType::ADD_AND_OLDSCENE_DESTROY);
  }));
}

}  // namespace Lumo
