// The training panel: the base card, its materials, what training would give, and why it cannot start.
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
#include "outgame/card/card_detail_logic.h"
#include "outgame/card/card_icon_generator.h"
#include "outgame/card/card_parts.h"
#include "outgame/card/card_transition_data.h"
#include "outgame/card/enhance/after_card_parameter.h"
#include "outgame/card/enhance/card_enhance_info_parts.h"
#include "outgame/card/enhance/card_enhance_list_screen.h"
#include "outgame/card/enhance/enhanceablity_logic.h"
#include "outgame/card/evolution/card_evolution_info.h"
#include "outgame/card/limit_break/card_limit_break_detail_controller.h"
#include "outgame/card/limit_break/card_limit_break_result.h"
#include "outgame/card/list/card_base_list_controller.h"
#include "outgame/card/rare_break/card_rare_break_info.h"
#include "outgame/tutorial/tutorial_controller.h"
#include "outgame/voice/voice_call_logic.h"
#include "resource/loader/image_loader.h"
#include "resource/sound/mdw_sound_mng.h"
#include "resource/sound/sound_call_logic.h"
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
#include "screen/view_entity.h"
#include "screen/widget/long_tap_view.h"

namespace Lumo {

namespace {

using Share = CardEnhanceShareVariable;
using Card = Shared<CardDetailParamEntity>;

}  // namespace

using namespace CardEnhanceInfoParts;

// The panel.

void CardEnhanceDetailController::Initialize() {
  enhanceBtn = view->EnhanceButton();
  HeaderFooterController::Instance()->SetExplainText(Localize(
      "強化に使う素材を選択してください。素材をタップすると入れ替えができます。長押しすることで詳細が確認できます。"));
  if (Share::SelectedCardsIndex.size() > kSlotCount) Share::SelectedCardsIndex.clear();
  if (Share::TmpSelectedCardsIndex.size() > kSlotCount) Share::TmpSelectedCardsIndex.clear();
  if (Share::SelecteCardList.empty()) {
    const auto deckCards = DeckCardDataModelRepository::Instance()->allRecordList();
    Share::SelecteCardList = seq::Select(CardDataModelRepository::Instance()->allRecordList(), [&](const auto& record) {
      return MakeShared<CardDetailParamEntity>(record, deckCards);
    });
  }
  musicSkillEffectData = {};
  musicSkillEffectData.SetData();
  setStatus();
  setMaterialCard();
  checkError();
  checkEnhanceBtn();
  view->SetMaterialScrollView(false);
  ShowMoneyAndCampaign();
  view->SetBulkMaterialButtonAction(Method(this, &CardEnhanceDetailController::OnClickBulkMaterialButton));
  if (!CardLogic::IsGearTypeFilterOn() || !tutorialCharacter->PlayIfDue()) MiniLoading(false);
}

void CardEnhanceDetailController::ShowMoneyAndCampaign() {
  view->SetUiMoney(UserDataModelRepository::Instance()->GetUserData()->virtualMoney,
                   Share::EnhancePrice(Share::SelectedCardsIndex));
  view->SetActiveEnhanceUp(CampaignCardMergeMasterEntity::IsOpenCampaign());
}

void CardEnhanceDetailController::setStatus() {
  const Card& base = Share::BaseCardInfo;
  const auto sums = Share::GetEnhanceParam(Share::SelectedCardsIndex, musicSkillEffectData);
  const int afterLevel =
      CardUtility::GetNextLevel(EnumName(base->type), base->currentLevel, base->rarity, base->currentExp,
                                sums.at("exp"), base->limitBreakMaxLevel, base->rareBreakLevel);
  const auto levelRow = CardLevelMstModelRepository::Instance()->GetByTypeAndLevelAndRarity(
      EnumName(base->type), base->currentLevel, base->rarity, base->rareBreakLevel);
  const bool higher = base->IsPossibleSelectPlusFourMaterial();
  const int hpCap = higher ? 700 : 500, statCap = higher ? 299 : 99;
  const int hpAfter = std::min(base->hpBonus + sums.at("bonusHp"), hpCap);
  const int atkAfter = std::min(base->attackBonus + sums.at("bonusAtk"), statCap);
  const int defAfter = std::min(base->defenceBonus + sums.at("bonusDef"), statCap);
  const bool higherAfter = base->IsPossibleSelectPlusForMaterial(afterLevel, hpAfter, atkAfter, defAfter);
  const int hpCapAfter = higherAfter ? 700 : 500, statCapAfter = higherAfter ? 299 : 99;
  const auto before = StatsAt(*base, base->currentLevel);
  const auto after = StatsAt(*base, afterLevel);
  CardEnhanceInfoView::ClassData data{
      .isGearCard = base->type == CardType::gear,
      .iLvBefore = base->currentLevel,
      .iLvAfter = afterLevel,
      .iLvMax = base->limitBreakMaxLevel,
      .iExpGet = sums.at("exp"),
      .iExpNow = base->currentExp,
      .iExpMax = levelRow ? levelRow->exp : 0,
      .iExpMusicSkill = sums.at("upExp"),
      .iHpBefore = before[0],
      .iHpAfter = after[0],
      .iHpPlus = hpAfter,
      .iHpPlusBefore = base->hpBonus,
      .iHpPlusMaxBefore = hpCap,
      .iHpPlusMaxAfter = hpCapAfter,
      .iAtkBefore = before[1],
      .iAtkAfter = after[1],
      .iAtkPlus = atkAfter,
      .iAtkPlusBefore = base->attackBonus,
      .iAtkPlusMaxBefore = statCap,
      .iAtkPlusMaxAfter = statCapAfter,
      .iDefBefore = before[2],
      .iDefAfter = after[2],
      .iDefPlus = defAfter,
      .iDefPlusBefore = base->defenceBonus,
      .iDefPlusMaxBefore = statCap,
      .iDefPlusMaxAfter = statCapAfter,
      .strCardName = base->cardName + " " + base->cardSkillName,
  };
  view->SetUIBaseCard(ClassCardCommonData::Of(base));
  view->SetUI(data);
}

void CardEnhanceDetailController::setMaterialCard() {
  if (Share::SelectedCardsIndex.size() > kSlotCount) {
    view->ResetMaterial();
    return;
  }
  std::vector<std::optional<CardEnhanceInMaterialListPrefab::ClassData>> slots(kSlotCount);
  for (size_t i = 0; i < Share::SelectedCardsIndex.size(); ++i) {
    const Card card = Share::GetCardDetailParamEntityByCardDataId(Share::SelectedCardsIndex[i]);
    if (card) slots[i] = CardEnhanceInMaterialListPrefab::ClassData{ClassCardCommonData::Of(card), static_cast<int>(i)};
  }
  view->SetUIMaterialList(slots);
  view->SetAfterStatus(!Share::SelectedCardsIndex.empty());
}

void CardEnhanceDetailController::checkError() {
  const Card& base = Share::BaseCardInfo;
  const auto& selected = Share::SelectedCardsIndex;
  const bool atCap = base->currentLevel == base->limitBreakMaxLevel;
  const bool skillsFull = base->skillLevel1 == 10 && base->skillLevel2 == 10;
  const bool hasParameter = Share::IsPlusDataInSelectedCard(selected);
  const int plus = base->IsPossibleSelectPlusFourMaterial() ? 200 : 0;
  const bool moneyShort =
      UserDataModelRepository::Instance()->GetUserData()->virtualMoney < Share::EnhancePrice(selected);
  const auto first = [](std::initializer_list<std::pair<bool, const char*>> rules) -> std::string {
    for (const auto& [holds, message] : rules)
      if (holds) return Localize(message);
    return "";
  };
  const std::pair<bool, const char*> money{moneyShort, "強化に必要な魔力が不足しています。"};
  const std::pair<bool, const char*> none{selected.empty(), "素材が選択されていません。"};
  const std::pair<bool, const char*> locked{Share::IsLockCard(selected), "お気に入りは素材にすることができません。"};
  if (base->IsRareBreakAndMaxRarity()) {
    const bool full = atCap && base->hpBonus == 500 + plus && base->attackBonus == 99 + plus &&
                      base->defenceBonus == 99 + plus && skillsFull;
    errorMsg = first({{full, "これ以上強化できません。"},
                      none,
                      {atCap && skillsFull && !hasParameter, "Lv.はこれ以上あがりません。"},
                      money,
                      locked});
  } else if (base->IsCardMaxRarity()) {
    errorMsg = first({{atCap && skillsFull && !hasParameter, "Lv.はこれ以上あがりません。"}, money, none, locked});
  } else {
    const bool full = atCap && base->hpBonus == 500 && base->attackBonus == 99 && base->defenceBonus == 99;
    errorMsg = first({{full, "これ以上強化できません。"},
                      {atCap && !hasParameter, "Lv.はこれ以上あがりません。"},
                      money,
                      none,
                      locked});
  }
}

// Only dimmed: a tap on it still says why training cannot start.
void CardEnhanceDetailController::checkEnhanceBtn() {
  CardLogic::updateButtonAlpha(enhanceBtn->Object()->GetComponent<UiImage>(), !errorMsg.empty(), 0.5f);
}

void CardEnhanceDetailController::ValidateMaterialCards() {
  checkError();
  checkEnhanceBtn();
}

void CardEnhanceDetailController::UpdateAllCategorySignal() { baseController->UpdateAllCategorySignal(); }

void CardEnhanceDetailController::DoEnhance() {
  if (!errorMsg.empty()) {
    Toast(errorMsg);
    return;
  }
  confirmPopup->Initialize(view->GetUIMaterialList(), Guard([this] { view->ResetScrollPosition(); }),
                           Guard([this] { materialCardDataList.clear(); }));
  PopupManager::Instance()->OpenPopup(EnumPopupType::Normal, confirmPopup->Object(), Localize("強化確認"));
  view->beforeMaterialCount = static_cast<int>(view->GetUIMaterialList().size());
}

void CardEnhanceDetailController::OnClickBulkMaterialButton() {
  const Card& base = Share::BaseCardInfo;
  if (base->IsMaxLevel()) {
    Toast(Localize("Lv.MAX時は素材一括選択は使用できません。"));
    return;
  }
  materialCardDataList = seq::Where(CardMaterialBulkLogic().GetCardDataList(base, Share::SelecteCardList),
                                    [](const Card& card) { return !card->lockFlg; });
  if (!materialCardDataList.empty()) {
    view->RemoveRangeListMaterial(static_cast<int>(materialCardDataList.size()));
    view->ResetListMaterialAnimation();
    Share::TmpSelectedCardsIndex.clear();
    Share::SelectComplete = false;
    AfterCardParameter predicted = AfterCardParameter::Of(Share::TmpSelectedCardsIndex, musicSkillEffectData);
    for (const Card& card : materialCardDataList) {
      if (!AfterCardParameter::getEnhanceErrorMessage(card, predicted, AfterCardParameter::Variant::BulkSelection)
               .empty())
        break;
      Share::TmpSelectedCardsIndex.push_back(card->cardDataId);
      predicted = AfterCardParameter::Of(Share::TmpSelectedCardsIndex, musicSkillEffectData);
    }
  }
  if (!materialCardDataList.empty() && !Share::TmpSelectedCardsIndex.empty()) {
    Share::SelectedCardsIndex = Share::TmpSelectedCardsIndex;
    materialCardDataList.resize(Share::SelectedCardsIndex.size());
    setMaterialCard();
    setStatus();
    checkError();
    checkEnhanceBtn();
    ShowMoneyAndCampaign();
    return;
  }
  materialCardDataList.clear();
  Toast(Localize("一括選択ができる素材がありません。"));
}

void CardEnhanceDetailController::OnClickBase() {
  auto parameter = MakeShared<CardTransitionData>();
  parameter->SelectType = CardTransitionData::BASE_SELECT;
  baseController->ChangeScene(SceneName::CardEnhanceList, parameter);
}

void CardEnhanceDetailController::OnClickMaterial(const Ref<CardEnhanceInMaterialListPrefab>& slot) {
  if (Share::SelectedCardsIndex.size() > kSlotCount) Share::SelectedCardsIndex.clear();
  if (slot->GetData()) Share::MaterialSpaceIndex = slot->GetData()->iListNo;
  auto parameter = MakeShared<CardTransitionData>();
  parameter->SelectType = CardTransitionData::MATERIAL_SELECT;
  baseController->ChangeScene(SceneName::CardEnhanceList, parameter);
}

void CardEnhanceMaterialSpaceView::SetButton(int32_t index) {
  selfIndex = index;
  myButton = GetComponent<UiButton>();
  if (myButton) myButton->onClick.Add(Method(this, &CardEnhanceMaterialSpaceView::OpenMaterialSelectList));
}

void CardEnhanceMaterialSpaceView::OpenMaterialSelectList() {
  Share::MaterialSpaceIndex = selfIndex;
  auto parameter = MakeShared<CardTransitionData>();
  parameter->SelectType = CardTransitionData::MATERIAL_SELECT;
  SceneLoader::Instance()->StartAddScene(SceneName::CardEnhanceList, parameter,
                                         SceneLoadType::ADD_AND_OLDSCENE_DESTROY);
}

void CardEnhanceDetailController::LongtapCard(const Card& entity) {
  const auto abilities = CardSpecialAbilityDataModelRepository::Instance()->GetListByCardDataId(entity->cardDataId);
  const int superLevel = entity->superEvolutionLevel;
  PopupManager::Instance()->ShowPopUp(entity, CardDetailRoute::RouteA,
                                      Guard([this, abilities, superLevel](const Card& closed) {
                                        const Card read = UserInventoryManager::Instance()->MarkAsReadCard(closed);
                                        if (CardBaseListController::isInitializeList(read->cardDataId, abilities) ||
                                            read->superEvolutionLevel > superLevel)
                                          onInitializeList(read);
                                      }));
}

void CardEnhanceDetailController::LongtapIcon(const Ref<CardIconBaseView>& icon) {
  const Card card = icon->GetData()->cardDetailParamEntity;
  const auto abilities = CardSpecialAbilityDataModelRepository::Instance()->GetListByCardDataId(card->cardDataId);
  PopupManager::Instance()->ShowPopUp(card, CardDetailRoute::RouteF, Guard([this, icon, abilities](const Card& closed) {
                                        const Card read = UserInventoryManager::Instance()->MarkAsReadCard(closed);
                                        icon->SetUI(ClassCardCommonData::Of(read), true);
                                        icon->SetActiveAll(false);
                                        if (read->cardDataId != Share::BaseCardInfo->cardDataId)
                                          icon->SetActiveCover(read->lockFlg);
                                        ValidateMaterialCards();
                                        // A slot card whose abilities grew stays a material: the base card is kept and
                                        // the selection dropped.
                                        if (CardBaseListController::isInitializeList(read->cardDataId, abilities))
                                          onInitializeList(Share::BaseCardInfo);
                                      }));
}

void CardEnhanceDetailController::onInitializeList(const Card& card) {
  view->RemoveAllListMaterial();
  Share::SelectedCardsIndex.clear();
  Share::TmpSelectedCardsIndex.clear();
  Share::SelecteCardList.clear();
  const auto record = CardDataModelRepository::Instance()->GetCardDataById(card->cardDataId);
  Share::BaseCardInfo =
      record ? MakeShared<CardDetailParamEntity>(record, DeckCardDataModelRepository::Instance()->allRecordList())
             : card;
  Initialize();
}

}  // namespace Lumo
