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
#include "core/save/player_mng.h"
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

constexpr int kSlotCount = 10;
constexpr float kPresentationSeconds = 3;  // then the presentation ends by itself

void Toast(const std::string& message) { AlertMessageManager::Instance()->Show(message); }
void MiniLoading(bool isActive) { PopupManager::Instance()->SetActiveMiniLoading(isActive); }

// Experience over the experience that the level needs. A cap row needs 0 and a missing row -1: the gauge is full.
float ExpFraction(int exp, int needed) { return needed > 0 ? static_cast<float>(exp) / static_cast<float>(needed) : 1; }

int NeededExp(const CardDetailParamEntity& card, int level) {
  return CardUtility::GetLevelupExp(EnumName(card.type), level, card.rarity, card.rareBreakLevel);
}

// HP, attack and defence of the card's master row at a level, with the card's awakening and super-awakening shares.
std::array<int, 3> StatsAt(const CardDetailParamEntity& card, int level) {
  const auto master = CardMstModelRepository::Instance()->GetByCardId(card.cardMstId);
  if (!master) return {0, 0, 0};
  CardParameter converter(master);
  converter.GetConvertData(level);
  const CardMasterEntity stats(converter.GetMstRecord());
  const auto evolution =
      EvolutionCardMstModelRepository::Instance()->GetBySerialAndEvolutionLevel(card.serial, card.evolutionLevel);
  const auto super = card.superEvolutionLevel >= 1
                         ? SuperEvolutionCardMstModelRepository::Instance()->GetMstBySerialId(card.serial)
                         : nullptr;
  const auto share = [&](int evo, int sup) { return (evolution ? evo : 0) + (super ? sup : 0); };
  return {stats.GetHpByLevel(level) + share(evolution ? evolution->hp : 0, super ? super->hp : 0),
          stats.GetAttackByLevel(level) + share(evolution ? evolution->attack : 0, super ? super->attack : 0),
          stats.GetDefenceByLevel(level) + share(evolution ? evolution->defence : 0, super ? super->defence : 0)};
}

}  // namespace

void TweenSliderValue::Apply() { Object()->GetComponent<UiSlider>()->SetValueSilently(Value()); }

// Slots.

void CardEnhanceInMaterialListPrefab::SetUI(const std::optional<ClassData>& data) {
  // A slot that is filled again stands at rest, after the dedicate animation of a training.
  ResetDedicateAnimation();
  vanish->SetActive(false);
  if (view) {
    longtap->actionClick = Guard([this] { OnClickIcon(); });
    longtap->actionLogTap = Method(this, &CardEnhanceInMaterialListPrefab::SetActionLongTap);
  }
  if (!data) {
    classData.reset();
    if (cardBase) cardBase->Object()->SetActive(false);
    IconPlus->SetActive(true);
    return;
  }
  IconPlus->SetActive(false);
  if (cardBase) {
    cardBase->SetUI(data->cardData, true);
    cardBase->Object()->SetActive(true);
  } else {
    cardBase = CardIconGenerator::GenerateCard(transCover, data->cardData)->GetComponent<CardIconBaseView>();
  }
  classData = data;
  cardBase->SetActiveAll(false);
}

bool CardEnhanceInMaterialListPrefab::HasCardThumbnail() const { return !transCover->Children().empty(); }

void CardEnhanceInMaterialListPrefab::PlayDedicateAnimation() {
  animator->Play("CardEnhanceEffect.Dedicate");
  SetEffectActive(true);
}

void CardEnhanceInMaterialListPrefab::ResetDedicateAnimation() { animator->Play("CardEnhanceEffect.Stay"); }
void CardEnhanceInMaterialListPrefab::SetEffectActive(bool isActive) { vanish->SetActive(isActive); }
bool CardEnhanceInMaterialListPrefab::GetEmittingEffect() const { return vanish->IsActiveInHierarchy(); }

void CardEnhanceInMaterialListPrefab::RemoveItem() {
  for (const Ref<SceneObject>& child : transCover->Children()) child->Destroy();
  cardBase = {};
}

void CardEnhanceInMaterialListPrefab::OnClickIcon() {
  if (view) view->OnClickMaterial(Ref<CardEnhanceInMaterialListPrefab>(this));
}

void CardEnhanceInMaterialListPrefab::SetActionLongTap() {
  if (view && classData && cardBase) view->LongtapIcon(cardBase);
}

void CardEnhanceItemEffectController::onEventTriggerDisableThumbnail() {
  if (cardThumbnailTransform) cardThumbnailTransform->DestroyChildren();
}

// The panel's view.

void CardEnhanceInfoView::ShowStat(const StatTexts& texts, int before, int after, int plusBefore, int plus,
                                   int capBefore, int capAfter, bool isGear) {
  texts.now->SetText(Format("{0:N0}", before));
  texts.bonusNow->SetText(ToText(plusBefore));
  texts.capNow->SetText("/" + ToText(capBefore));
  texts.after->SetText(Format("{0:N0}", after));
  texts.bonusAfter->SetText(ToText(plus));
  texts.capAfter->SetText("/" + ToText(capAfter));
  CardLogic::UpdateUpParamColor(texts.after, before, after);
  CardLogic::UpdateUpBonusParamColor(texts.bonusAfter, plusBefore, plus);
  CardLogic::UpdateUpBonusParamColor(texts.capAfter, capBefore, capAfter);
  texts.bonusBlockNow->SetActive(isGear);
  texts.bonusBlockAfter->SetActive(isGear);
}

void CardEnhanceInfoView::SetUI(const ClassData& data) {
  classData = data;
  textLv->SetText(ToText(data.iLvAfter));
  textLvMax->SetText("/" + ToText(data.iLvMax));
  CardLogic::UpdateUpParamColor(textLv, data.iLvBefore, data.iLvAfter);
  textExp->SetText(Format("{0:#,0}", data.iExpGet));
  CardLogic::UpdateUpParamColor(textExp, 0, data.iExpGet);
  textExpMusicSkill->SetText("+" + Format("{0:#,0}", data.iExpMusicSkill));
  const bool atCap = data.iLvAfter == data.iLvMax;
  textExpNext->SetText(atCap ? "-" : Format("{0:#,0}", data.iExpMax - data.iExpNow - data.iExpGet));
  ShowStat(Hp(), data.iHpBefore, data.iHpAfter, data.iHpPlusBefore, data.iHpPlus, data.iHpPlusMaxBefore,
           data.iHpPlusMaxAfter, data.isGearCard);
  ShowStat(Atk(), data.iAtkBefore, data.iAtkAfter, data.iAtkPlusBefore, data.iAtkPlus, data.iAtkPlusMaxBefore,
           data.iAtkPlusMaxAfter, data.isGearCard);
  ShowStat(Def(), data.iDefBefore, data.iDefAfter, data.iDefPlusBefore, data.iDefPlus, data.iDefPlusMaxBefore,
           data.iDefPlusMaxAfter, data.isGearCard);
  sliderBefore->SetValueSilently(ExpFraction(data.iExpNow, data.iExpMax));
  sliderAfter->SetValueSilently(atCap ? 1 : ExpFraction(data.iExpNow + data.iExpGet, data.iExpMax));
  const bool showsNext = data.iExpNow + data.iExpGet < data.iExpMax || atCap;
  objNextExp->SetActive(showsNext);
  objLvUp->SetActive(!showsNext);
  for (const Ref<TweenAlpha>& tween : listTweenAlpha) {
    tween->ResetToBeginning();
    if (showsNext) {
      tween->SetEnabled(false);
    } else {
      tween->PlayForward();
    }
  }
  PlayFade();
}

void CardEnhanceInfoView::PlayFade() {
  if (!Object()->IsActiveInHierarchy()) return;
  if (classData.iExpMusicSkill > 0) {
    tweenAlphaMusic->SetEnabled(false);
    textExpMusicSkill->SetAlpha(0);
    StartRoutine(Fade(tweenAlphaNoraml));
    return;
  }
  for (const Ref<TweenAlpha>& tween : {tweenAlphaNoraml, tweenAlphaMusic}) {
    tween->ResetToBeginning();
    tween->SetEnabled(false);
  }
  textExp->SetAlpha(1);
  textExpMusicSkill->SetAlpha(0);
}

Routine CardEnhanceInfoView::Fade(Ref<TweenAlpha> tween) {
  co_await NextFrame();
  tween->duration = ViewEntity::fDurationCardIconText;
  tween->SetEnabled(true);
  tween->ResetToBeginning();
  tween->PlayForward();
}

void CardEnhanceInfoView::EndFadeAnimNormal() {
  if (classData.iExpMusicSkill > 0) StartRoutine(Fade(tweenAlphaMusic));
}

void CardEnhanceInfoView::EndFadeAnimMusic() {
  if (classData.iExpMusicSkill > 0) StartRoutine(Fade(tweenAlphaNoraml));
}

void CardEnhanceInfoView::SetUiMoney(int have, int need) {
  textMoneyHave->SetText(Format("{0:N0}", have));
  textMoneyNeed->SetText(Format("{0:N0}", need));
  CardLogic::UpdateTextColorNg(textMoneyNeed, have < need);
}

void CardEnhanceInfoView::SetActiveEnhanceButton(bool isActive) {
  buttonEnhance->interactable = isActive;
  imageEnhanceImage->color = Color::White().WithAlpha(isActive ? 1.0f : 0.5f);
}

void CardEnhanceInfoView::SetActiveEnhanceUp(bool isActive) { objEnhanceUp->SetActive(isActive); }

void CardEnhanceInfoView::SetAfterStatus(bool isActive) {
  objCurrentStatusAfter->SetActive(isActive);
  imageArrow->SetActive(isActive);
}

void CardEnhanceInfoView::SetBulkMaterialButtonAction(Callback<> action) { bulkAction = std::move(action); }

void CardEnhanceInfoView::SetUIBaseCard(const Shared<ClassCardCommonData>& data) {
  baseCardDetailParamEntity = data;
  enhanceCharacterView->SetupUI(data);
  longtap->actionClick = Method(this, &CardEnhanceInfoView::OnClickBase);
  longtap->actionLogTap = Method(this, &CardEnhanceInfoView::SetActionLongTapBase);
}

void CardEnhanceInfoView::SetUIMaterialList(
    const std::vector<std::optional<CardEnhanceInMaterialListPrefab::ClassData>>& list) {
  for (size_t i = 0; i < listMaterial.size(); ++i) {
    listMaterial[i]->view = Ref<CardEnhanceInfoView>(this);
    listMaterial[i]->SetUI(i < list.size() ? list[i] : std::nullopt);
  }
}

void CardEnhanceInfoView::ResetMaterial() {
  for (const auto& slot : listMaterial) slot->SetUI(std::nullopt);
}

void CardEnhanceInfoView::RemoveRangeListMaterial(int start) {
  for (size_t i = static_cast<size_t>(std::max(start, 0)); i < listMaterial.size(); ++i)
    if (listMaterial[i]->HasCardThumbnail()) listMaterial[i]->RemoveItem();
}

void CardEnhanceInfoView::RemoveAllListMaterial() {
  for (const auto& slot : listMaterial) slot->RemoveItem();
}

void CardEnhanceInfoView::ResetListMaterialAnimation() {
  for (const auto& slot : listMaterial) {
    if (slot->HasCardThumbnail() || slot->GetEmittingEffect()) {
      slot->ResetDedicateAnimation();
      slot->SetEffectActive(false);
    }
  }
}

void CardEnhanceInfoView::SetMaterialScrollView(bool isActive) {
  scrolLoop->Object()->SetActive(isActive);
  transMaterialGrid->SetActive(!isActive);
}

void CardEnhanceInfoView::SetBulkMaterialList(
    const std::vector<std::optional<CardEnhanceInMaterialListPrefab::ClassData>>& list) {
  bulkMaterialLoop.Show<CardEnhanceInMaterialListPrefab>(
      scrolLoop, list,
      Guard([this](CardEnhanceInMaterialListPrefab& slot,
                   const std::optional<CardEnhanceInMaterialListPrefab::ClassData>& data) {
        slot.view = this;
        slot.SetUI(data);
      }));
}

std::vector<Ref<CardEnhanceInMaterialListPrefab>> CardEnhanceInfoView::GetBulkMaterialList() const {
  return scrolLoop->Object()->GetComponentsInChildren<CardEnhanceInMaterialListPrefab>(true);
}

void CardEnhanceInfoView::ResetScrollPosition() {
  if (bulkMaterialLoop.scrolLoop) bulkMaterialLoop.ResetScroll();
}

void CardEnhanceInfoView::onClickEnhance() {
  SeCallLogic::PlaySeCommonConfirm();
  controller->DoEnhance();
}

void CardEnhanceInfoView::OnClickBase() { controller->OnClickBase(); }

void CardEnhanceInfoView::SetActionLongTapBase() {
  if (baseCardDetailParamEntity) controller->LongtapCard(baseCardDetailParamEntity->cardDetailParamEntity);
}

void CardEnhanceInfoView::LongtapIcon(const Ref<CardIconBaseView>& icon) { controller->LongtapIcon(icon); }
void CardEnhanceInfoView::OnClickMaterial(const Ref<CardEnhanceInMaterialListPrefab>& slot) {
  controller->OnClickMaterial(slot);
}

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

// The confirmation.

void CardEnhanceConfirmPopupController::Initialize(const std::vector<Ref<CardEnhanceInMaterialListPrefab>>& slots,
                                                   Callback<> onEnhance, Callback<> onClose) {
  const Card& base = Share::BaseCardInfo;
  Object()->SetActive(true);
  warningMessageText->SetText("");
  materialCardList = slots;
  doEnhance = std::move(onEnhance);
  onPopClose = std::move(onClose);
  for (const Ref<SceneObject>& child : transGrid->Children()) child->Destroy();
  Share::SkillLevelProbability = 0;
  bool hasRare = false, hasTrained = false;
  for (const int64_t id : Share::SelectedCardsIndex) {
    const Card material = Share::GetCardDetailParamEntityByCardDataId(id);
    if (!material) continue;
    const auto icon =
        GoUtil::CreatePrefab(objItemListPrefab, transGrid)->GetComponent<CardEnhanceInMaterialListPrefab>();
    icon->SetUI(CardEnhanceInMaterialListPrefab::ClassData{ClassCardCommonData::Of(material), 0});
    hasRare = hasRare || material->rarity > CardLogic::CheckMaterialRarity - 1;
    hasTrained = hasTrained || (material->type != CardType::support &&
                                (material->hpBonus > 0 || material->attackBonus > 0 || material->defenceBonus > 0));
    Share::SkillLevelProbability += SkillEnhancementLogic::GetProbability(base, material);
  }
  Share::SkillLevelProbability = std::min(Share::SkillLevelProbability, 100.0);
  messageText->SetText(Localize("以下の素材は強化後になくなります。\nよろしいですか？"));
  std::string warning;
  if (hasRare) warning += Localize("★{0}以上が含まれています。\n", CardLogic::CheckMaterialRarity);
  if (hasTrained) warning += Localize("能力アップしたキャラクターが含まれています。\n");
  setWarningMessage(warning);
  const bool showsSkill = base->IsRareBreakAndMaxRarity();
  skillEffectLevelText->Object()->SetActive(showsSkill);
  if (showsSkill) {
    skillEffectLevelText->SetText(base->skillLevel1 == 10 && base->skillLevel2 == 10
                                      ? Localize("必殺技は最大レベルです。")
                                      : Localize("必殺技Lv上昇確率：{0}%", Share::SkillLevelProbability));
  }
  warningMessageText->SetText(warning);
  warningMessageText->Object()->SetActive(!warning.empty());
}

void CardEnhanceConfirmPopupController::setWarningMessage(std::string& warning) const {
  const Card& base = Share::BaseCardInfo;
  const bool atCap = base->currentLevel == base->limitBreakMaxLevel;
  const bool hasParameter = Share::IsPlusDataInSelectedCard(Share::SelectedCardsIndex);
  const int plus = base->IsPossibleSelectPlusFourMaterial() ? 200 : 0;
  const int hpCap = 500 + plus, statCap = 99 + plus;
  const bool anyAtCap = base->hpBonus == hpCap || base->attackBonus == statCap || base->defenceBonus == statCap;
  const bool anyNotAbove = base->hpBonus <= hpCap || base->attackBonus <= statCap || base->defenceBonus <= statCap;
  const bool allBelow = base->hpBonus < hpCap && base->attackBonus < statCap && base->defenceBonus < statCap;
  const bool allAt = base->hpBonus == hpCap && base->attackBonus == statCap && base->defenceBonus == statCap;
  if (atCap && hasParameter && anyAtCap && anyNotAbove) {
    warning += Localize("※Lv.はこれ以上あがりません。\n※能力上限値以上は加算されません。");
  } else if (atCap && hasParameter && allBelow) {
    warning += Localize("※Lv.はこれ以上あがりません。");
  } else if (!atCap && hasParameter && allAt) {
    warning += Localize("※能力上限値以上は加算されません。");
  }
}

void CardEnhanceConfirmPopupController::DoEnhance() {
  if (isSending) return;  // the filter is up; a second OK sends nothing
  doEnhance();
  MiniLoading(true);
  BackButtonManager::Instance()->SetDisable();
  MasterDataManager::Instance()->SetNoUpdateResourceData();
  StartRoutine(Send());
}

Routine CardEnhanceConfirmPopupController::Send() {
  isSending = true;
  FilterManager::Instance()->CanvasFilterView(true, 5);
  const auto answer =
      co_await Answer(CardApi::CardEnhance, Share::BaseCardInfo->cardDataId, Share::SelectedCardsIndex, kErrorsHere);
  if (answer) {
    OnSuccess(answer.response);
  } else {
    OnError(answer.errors);
  }
  isSending = false;
  if (!answer) co_return;
  StartPresentation();
}

void CardEnhanceConfirmPopupController::OnSuccess(const Shared<CardEnhanceRes>& res) {
  const Card& base = Share::BaseCardInfo;
  Share::ResultCardInfo = res->CardData;
  const bool reachesCap = res->CardData->level == base->limitBreakMaxLevel;
  bonusType = reachesCap ? (base->currentLevel < base->limitBreakMaxLevel ? CardLogic::CardEnhanceLvMaxEffectType : 1)
                         : res->bonusType;
  Share::MissionTitleList = res->achievementMissionTitleList;
  Share::SubMissionTitleList = res->achievementSubMissionTitleList;
  Share::AchievementTitleList = res->achievementTitleList;
  consumed = res->materialCardDataIdList;
  const auto master = CardMstModelRepository::Instance()->GetByCardId(base->cardMstId);
  const bool reachesTop = [&] {
    if (base->type != CardType::gear || !master) return false;
    int top = 0;
    for (const auto& row : CardMstModelRepository::Instance()->GetListBySerial(base->serial))
      top = std::max(top, row->limitBreakLevel);
    return master->limitBreakLevel == top && res->CardData->level == master->maxLevel;
  }();
  // A present list without a player icon counts as an absent one.
  if (res->PresentList && !res->PresentList->userIconDataList.empty()) {
    Share::IsSufferUserIcon = res->PresentList->userIconDataList.front()->isSuffer;
  } else if (reachesTop) {
    Share::IsSufferUserIcon = 1;
  }
}

void CardEnhanceConfirmPopupController::OnError(const Errors& errors) {
  FilterManager::Instance()->CanvasFilterView(false);
  MiniLoading(false);
  BackButtonManager::Instance()->SetEnable();
  MasterDataManager::Instance()->SetUpdateResourceData(false);
  if (!errors.empty() && !errors.front()->reason.empty()) Toast(errors.front()->reason);
}

void CardEnhanceConfirmPopupController::StartPresentation() {
  const auto deckCards = DeckCardDataModelRepository::Instance()->allRecordList();
  SharedList<CardDetailParamEntity> rebuilt;
  for (const Card& card : Share::SelecteCardList) {
    if (card->cardDataId == Share::ResultCardInfo->cardDataId) {
      rebuilt.push_back(UserInventoryManager::Instance()->MarkAsReadCard(
          MakeShared<CardDetailParamEntity>(Share::ResultCardInfo, deckCards)));
    } else if (seq::Contains(consumed, card->cardDataId)) {
      PlayerMng::Instance()->CardNewGetDataLsd.Value->DeleteGetNewCardIdList(card->cardDataId);
    } else {
      rebuilt.push_back(card);
    }
  }
  Share::SelecteCardList = rebuilt;
  PlayerMng::Instance()->CardNewGetDataLsd.Save();
  HeaderFooterController::Instance()->ReloadHeaderData();
  MiniLoading(false);
  const auto effect = GoUtil::CreatePrefab<CardEnhanceEffectController>("Prefabs/EnhancePlay");
  effect->onCloseAction = onPopClose;
  effect->bonusType = bonusType;
  effect->Object()->SetActive(true);
  for (const auto& slot : materialCardList)
    if (slot->HasCardThumbnail()) slot->PlayDedicateAnimation();
  Object()->GetComponent<PopupInner>()->ClosePopup();
  for (const Ref<SceneObject>& child : transGrid->Children()) child->Destroy();
}

// The result.

void CardEnhanceResultView::SetUI(const Card& after, int32_t bonusType, const Shared<CardMstRecord>& master,
                                  bool isGearCard, bool skillRaised) {
  const Card& before = Share::BaseCardInfo;
  detailParam = after;
  cardMstRecord = master;
  resultSkillLevel = skillRaised;
  isClosed = false;
  objCardStatus->SetActive(true);
  objSkillEffect->SetActive(false);
  closeButton->SetActive(false);
  const bool higher = before->IsPossibleSelectPlusFourMaterial();
  const int hpCap = higher ? 700 : 500, statCap = higher ? 299 : 99;
  WriteParameters(before->currentLevel);
  addHpText->SetText(ToText(after->hpBonus));
  addAtkText->SetText(ToText(after->attackBonus));
  addDefText->SetText(ToText(after->defenceBonus));
  addHpMaxText->SetText("/" + ToText(hpCap));
  addAtkMaxText->SetText("/" + ToText(statCap));
  addDefMaxText->SetText("/" + ToText(statCap));
  CardLogic::UpdateUpBonusParamColor(addHpText, before->hpBonus, after->hpBonus);
  CardLogic::UpdateUpBonusParamColor(addAtkText, before->attackBonus, after->attackBonus);
  CardLogic::UpdateUpBonusParamColor(addDefText, before->defenceBonus, after->defenceBonus);
  levelText->SetText(ToText(before->currentLevel));
  levelMaxText->SetText("/" + ToText(after->limitBreakMaxLevel));
  CardLogic::UpdateUpParamColor(levelText, before->currentLevel, after->currentLevel);
  objNextNeedExp->SetActive(false);
  objStatusBlock->SetActive(true);
  for (const auto& image : successObj) image->SetActive(false);
  if (bonusType >= 1 && bonusType <= 4) successObj.at(static_cast<size_t>(bonusType - 1))->SetActive(true);
  const float start = ExpFraction(before->currentExp, NeededExp(*before, before->currentLevel));
  expGage->SetValueSilently(start);
  beforeExpGage->SetValueSilently(start);
  beforeExpGage->Object()->SetActive(true);
  sliderTween->SetEnabled(false);

  int top = 0;
  for (const auto& row : CardMstModelRepository::Instance()->GetListBySerial(after->serial))
    top = std::max(top, row->limitBreakLevel);
  if (master->type == "gear" && top == master->limitBreakLevel && after->currentLevel == master->maxLevel) {
    MiniLoading(true);
    AnnounceUserIcon();
  } else {
    AnnounceLevelMax();
  }
  if (!Share::AchievementTitleList.empty()) StartRoutine(AnnounceAchievements());
  objHpPlus->SetActive(isGearCard);
  objAtkPlus->SetActive(isGearCard);
  objDefPlus->SetActive(isGearCard);
  fadeIn->ResetToBeginning();
  fadeIn->PlayForward();
}

void CardEnhanceResultView::SetBaseCard(const Shared<ClassCardCommonData>& data) { cardClipBaseView->SetUI(data); }

void CardEnhanceResultView::ShowSkillPage(const Card& after) {
  const Card& before = Share::BaseCardInfo;
  SkillUtility was, now;
  was.Initialize(before, CardMstModelRepository::Instance()->GetByCardId(before->cardMstId));
  now.Initialize(after, cardMstRecord);
  const auto icon = [](const auto& rareBreakSkill) { return rareBreakSkill ? rareBreakSkill->iconName : ""; };
  ShowSkill(0, now.GetSkillName1(), now.GetSkillNote1(), was.GetSkillNote1(), icon(now.RareBreakSkillData1()),
            before->skillLevel1, after->skillLevel1);
  ShowSkill(1, now.GetSkillName2(), now.GetSkillNote2(), was.GetSkillNote2(), icon(now.RareBreakSkillData2()),
            before->skillLevel2, after->skillLevel2);
  resultMessageText->SetText(resultSkillLevel
                                 ? Localize("{0}の必殺技Lv.がアップしました。\n{1}の必殺技Lv.がアップしました。",
                                            now.GetSkillName1(), now.GetSkillName2())
                                 : Localize("必殺技Lv.はアップしませんでした。"));
  CardLogic::UpdateTextResultColor(resultMessageText, resultSkillLevel);
  objCardStatus->SetActive(false);
  objSkillEffect->SetActive(true);
}

void CardEnhanceResultView::ShowSkill(int index, const std::string& name, const std::string& note,
                                      const std::string& beforeNote, const std::string& iconName, int beforeLevel,
                                      int afterLevel) {
  const SkillTexts texts = Skill(static_cast<size_t>(index));
  texts.name->SetText(name);
  texts.description->SetText(str::Replace(note, "\n", ""));
  CardLogic::UpdateTextColorFromFlg(texts.description, note != beforeNote);
  texts.level->SetText(ToText(afterLevel));
  CardLogic::UpdateUpParamColor(texts.level, beforeLevel, afterLevel);
  CardLogic::UpdateUpParamColor(texts.label, beforeLevel, afterLevel);
  const std::string path = CommonConst::GetSkillImagePath(iconName);
  if (path.empty() || iconName.empty()) return;  // an empty path gets no answer: the icon stays as it was
  const Ref<UiImage> image = texts.image;
  image->Object()->SetActive(false);
  ImageLoader::Instance()->LoadIndividualImage(path, Guard([image](const std::string&, const Shared<Sprite>& sprite) {
                                                 if (!sprite || !image) return;
                                                 image->SetSprite(sprite);
                                                 image->Object()->SetActive(true);
                                               }));
}

void CardEnhanceResultView::WriteParameters(int level) {
  const auto stats = StatsAt(*detailParam, level);
  hpText->SetText(Format("{0:N0}", stats[0]));
  atkText->SetText(Format("{0:N0}", stats[1]));
  defText->SetText(Format("{0:N0}", stats[2]));
}

float CardEnhanceResultView::Fraction(int exp, int level, const CardDetailParamEntity& card) const {
  return ExpFraction(exp, NeededExp(card, level));
}

void CardEnhanceResultView::PlaySlider(float from, float to) {
  sliderTween->from = from;
  sliderTween->to = to;
  sliderTween->SetEnabled(true);
  sliderTween->ResetToBeginning();
  sliderTween->PlayForward();
}

void CardEnhanceResultView::PlayAnim() {
  FilterManager::Instance()->CanvasFilterView(false);
  const Card& before = Share::BaseCardInfo;
  if (before->currentLevel == detailParam->limitBreakMaxLevel) {
    SkipAnim();
    return;
  }
  isSliderAnimPlaying = true;
  iSliderPlayingLv = before->currentLevel;
  const float start = Fraction(before->currentExp, before->currentLevel, *before);
  const float end = before->currentLevel == detailParam->currentLevel
                        ? Fraction(detailParam->currentExp, detailParam->currentLevel, *detailParam)
                        : 1;
  PlaySlider(start, end);
  MdwSoundMng::Instance()->PlaySe("menu_common", "se_menu_success_1");
}

void CardEnhanceResultView::EndAnim() {
  if (!isSliderAnimPlaying) return;
  const int beforeLevel = Share::BaseCardInfo->currentLevel;
  const int afterLevel = detailParam->currentLevel;
  ++iSliderPlayingLv;
  if (iSliderPlayingLv > beforeLevel && iSliderPlayingLv <= afterLevel) beforeExpGage->Object()->SetActive(false);
  if (iSliderPlayingLv > afterLevel) {
    SkipAnim();
  } else {
    const bool atCap = afterLevel == detailParam->limitBreakMaxLevel;
    if (iSliderPlayingLv == afterLevel) {
      PlaySlider(atCap ? 1 : 0, atCap ? 1 : Fraction(detailParam->currentExp, afterLevel, *detailParam));
    } else {
      PlaySlider(0, 1);
    }
    objLevelUp->SetActive(false);
    objLevelUp->SetActive(true);
    levelText->SetText(ToText(iSliderPlayingLv));
    WriteParameters(iSliderPlayingLv);
  }
  MdwSoundMng::Instance()->PlaySe("menu_common", "se_menu_success_2");
}

void CardEnhanceResultView::SkipAnim() {
  sliderTween->SetEnabled(false);
  isSliderAnimPlaying = false;
  const int level = detailParam->currentLevel;
  levelText->SetText(ToText(level));
  const int needed = NeededExp(*detailParam, level);
  // A card at its cap, or on a row that needs nothing, shows a full gauge.
  if (level == detailParam->limitBreakMaxLevel || needed <= 0) {
    nextNeedExp->SetText("0");
    expGage->SetValueSilently(1);
  } else {
    nextNeedExp->SetText(Format("{0:N0}", needed - detailParam->currentExp));
    expGage->SetValueSilently(ExpFraction(detailParam->currentExp, needed));
  }
  objNextNeedExp->SetActive(true);
  objStatusBlock->SetActive(true);
  closeButton->SetActive(true);
  WriteParameters(level);
  MdwSoundMng::Instance()->StopSe(0.5f);
}

void CardEnhanceResultView::AnnounceUserIcon() {
  const auto icon = CardIconMstModelRepository::Instance()->GetMstById(cardMstRecord->cardMstId);
  if (!icon) {
    MiniLoading(false);
    AnnounceLevelMax();
    return;
  }
  if (Share::IsSufferUserIcon == 1) {
    MiniLoading(false);
    return;
  }
  const auto userIcon = UserIconMstModelRepository::Instance()->GetMstById(icon->userIconMstId);
  Toast(Localize("{0}の{1}達成!!\nNo.{2}のプレイヤーアイコンが付与されました！",
                 CardUtility::GetCardFullName(cardMstRecord), "Lv." + ToText(cardMstRecord->maxLevel),
                 userIcon ? userIcon->iconNo : icon->userIconMstId));
  UserIconUtility::SetNewIcon(icon->userIconMstId);
  StartRoutine(LevelMaxLater());
}

Routine CardEnhanceResultView::LevelMaxLater() {
  co_await Seconds(ViewEntity::fLongAlertTime);
  AnnounceLevelMax();
}

Routine CardEnhanceResultView::HideLoadingLater() {
  co_await Seconds(ViewEntity::fLongAlertTime);
  MiniLoading(false);
}

void CardEnhanceResultView::AnnounceLevelMax() {
  if (!Share::SubMissionTitleList.empty()) {
    std::vector<std::string> lines;
    for (std::string title : Share::SubMissionTitleList) lines.push_back(str::Replace(title, "\\n", "\n"));
    Toast(str::Join(lines, "\n"));
  }
  StartRoutine(HideLoadingLater());
}

Routine CardEnhanceResultView::AnnounceAchievements() {
  if (!Share::SubMissionTitleList.empty()) {
    co_await Seconds(ViewEntity::fLongAlertTime);
  } else {
    co_await NextFrame();
  }
  AchievementCheck();
}

void CardEnhanceResultView::AchievementCheck() {
  if (Share::AchievementTitleList.empty()) return;
  std::vector<std::string> lines;
  for (const std::string& title : Share::AchievementTitleList) lines.push_back(str::Replace(title, "\\n", "\n"));
  Toast(str::Join(lines, "\n"));
  Share::AchievementTitleList.clear();
  StartRoutine(HideLoadingLater());
}

void CardEnhanceResultView::CloseSet() {
  if (isClosed) return;  // the close button and the back key may both ask
  if (isSliderAnimPlaying) {
    SkipAnim();
    return;
  }
  MdwSoundMng::Instance()->StopSe(0.5f);
  SeCallLogic::PlaySeCommonConfirm();
  if (Share::BaseCardInfo->IsRareBreakAndMaxRarity() && Share::SkillLevelProbability > 0 &&
      objCardStatus->IsActiveSelf()) {
    ShowSkillPage(detailParam);
    return;
  }
  isClosed = true;
  const auto allowReloads = [] { MasterDataManager::Instance()->SetUpdateResourceData(false); };
  if (Share::MissionTitleList.empty()) {
    allowReloads();
    AchievementCheck();
  } else {
    PopupManager::Instance()->OpenMission(Share::MissionTitleList, Guard([this, allowReloads] {
                                            allowReloads();
                                            AchievementCheck();
                                          }));
  }
  const Card trained = detailParam;
  Share::ClearValue();
  Share::BaseCardInfo = trained;
  HandGrownCardToGrowth(trained);
  const auto main = CardEnhanceInfoMainController::Instance();
  main->enhanceDetail->Initialize();
  main->enhanceDetail->UpdateAllCategorySignal();
  Object()->SetActive(false);
}

// The scene singleton.

void CardEnhanceInfoMainController::ShowResult(int32_t bonusType) {
  enhanceResult->ShowPopup();
  BackButtonManager::Instance()->SetEnable();
  const Card& before = Share::BaseCardInfo;
  const auto record = CardDataModelRepository::Instance()->GetCardDataById(before->cardDataId);
  const auto master = CardMstModelRepository::Instance()->GetByCardId(record ? record->cardMstId : before->cardMstId);
  const Card trained = Share::GetCardDetailParamEntityByCardDataId(before->cardDataId);
  if (!trained || !master) return;
  enhanceResult->SetUI(trained, bonusType, master, trained->type == CardType::gear,
                       before->skillLevel1 < Share::ResultCardInfo->skillLevel_1);
  enhanceResult->SetBaseCard(ClassCardCommonData::Of(trained));
  VoiceCallLogic::StartCardEnhanceVoice(master->cardMstId, bonusType);
}

Ref<CardEnhanceResultView> CardEnhanceInfoMainController::IsResultView() const {
  return enhanceResult && enhanceResult->Object()->IsActiveSelf() ? enhanceResult : Ref<CardEnhanceResultView>();
}

// The hub.

const std::vector<IEnhanceDetailController*>& CardEnhanceBaseController::DetailControllerList() {
  if (detailControllerList.empty())
    detailControllerList = {enhanceController.operator->(), awakeningController.operator->(),
                            limitBreakController.operator->(), rareBreakController.operator->()};
  return detailControllerList;
}

EnhanceCategory CardEnhanceBaseController::CurrentCategory() const {
  return CurrentDetailController ? CurrentDetailController->Category() : EnhanceCategory::None;
}

void CardEnhanceBaseController::BeforeInit() {
  IsBeforeInit = true;
  BaseController::BeforeInit();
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
    for (size_t i = 0; i < togglesEnhanceCategory.size(); ++i)
      togglesEnhanceCategory.at(i)->Object()->SetActive(i == 0 || i == 2);
  }
}

void CardEnhanceBaseController::Initialize(const Shared<BaseInitialData>& data) {
  IsBeforeInit = false;
  IsIniting = true;
  BgmCallLogic::PlayBgmCardMenu();
  MiniLoading(true);
  if (CardLogic::IsGearTypeFilterOn()) menuRestrictionCharacter->Initialize();
  if (CardLogic::IsSupportTypeFilterOn()) menuRestrictionMagicItem->Initialize();
  UpdateAllCategorySignal();
  SetCategoryTabOn(Share::LastActivedEnhanceCategory);
  SceneOpenAnim();
  const auto transition = data ? data.As<CardTransitionData>() : nullptr;
  if (transition && transition->SelectType == CardTransitionData::BASE_SELECT) {
    transition->SelectType = -1;
    VoiceCallLogic::StartCharacterTrainingSelectVoice(Share::BaseCardInfo->cardMstId);
  }
  IsIniting = false;
}

void CardEnhanceBaseController::OnCategoryChange(int index) {
  if (IsBeforeInit || !togglesEnhanceCategory.at(static_cast<size_t>(index))->IsOn()) return;
  if (!IsIniting) PlayConfirmSE();
  ChangeEnhanceCategory(static_cast<EnhanceCategory>(index), false);
}

void CardEnhanceBaseController::SetCategoryTabOn(EnhanceCategory category) {
  const auto& toggle = togglesEnhanceCategory.at(static_cast<size_t>(category));
  if (toggle->IsOn()) {
    ChangeEnhanceCategory(category, true);
  } else {
    toggle->SetOn(true);
  }
}

void CardEnhanceBaseController::ChangeEnhanceCategory(EnhanceCategory category, bool isForce) {
  if (!isForce && CurrentCategory() == category) return;
  const auto& panels = DetailControllerList();
  const auto found = std::ranges::find_if(panels, [&](auto* panel) { return panel->Category() == category; });
  if (found == panels.end()) return;
  Share::LastActivedEnhanceCategory = category;
  if (CurrentDetailController) CurrentDetailController->SetActive(false);
  IEnhanceDetailController* panel = *found;
  panel->SetActive(true);
  panel->Initialize();
  if (panel->AnimationView()) {
    panel->AnimationView()->ResetAllToBeginning();
    panel->AnimationView()->PlayInAnim();
  }
  CurrentDetailController = panel;
  using Urls = CommonConst::WebViewUrls;
  const std::string url = category == EnhanceCategory::Training     ? Urls::HelpReinforcement()
                          : category == EnhanceCategory::Awakening  ? Urls::HelpAwakening()
                          : category == EnhanceCategory::LimitBreak ? Urls::HelpLimitBreak()
                          : category == EnhanceCategory::RarityUp   ? Urls::HelpRarityUp()
                                                                    : "";
  HeaderFooterController::Instance()->SetHelpButtonOpenUrl(url);
}

void CardEnhanceBaseController::UpdateAllCategorySignal() {
  objAwakeningSignal->SetActive(EnhanceablityLogic::CheckCanBeAwakened(CardEvolutionShareVariable::BaseCardInfo));
  objLimitBreakSignal->SetActive(EnhanceablityLogic::CheckCanBeLimitBreaked(CardLimitBreakShareVariable::baseCardInfo));
  objRarityUpSignal->SetActive(EnhanceablityLogic::CheckCanBeRarityUpped(CardRareBreakShareVariable::BaseCardInfo));
}

void CardEnhanceBaseController::ChangeScene(const std::string& strName, const Shared<CardTransitionData>& parameter) {
  SceneCloseAnim(Unowned([strName, parameter] {
    if (!parameter || parameter->SelectType != CardTransitionData::MATERIAL_SELECT) {
      SceneLoader::Instance()->StartChangeScene(strName, parameter);
    } else if (strName == SceneName::CardEnhanceList || strName == "CardLimitBreakList") {
      SceneLoader::Instance()->StartAddScene(strName, parameter, SceneLoadType::ADD_AND_OLDSCENE_DESTROY);
    }
  }));
}

void CardEnhanceBaseController::SceneCloseAnim(Callback<> action) {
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
  return rareBreakController->CloseOpenView();
}

void ReloadGrowthScreen(IEnhanceDetailController& ownPanel) {
  if (SceneLoader::ContainsScene(SceneName::CardEnhanceInfo)) {
    SceneLoader::Instance()->ReloadSamePage(SceneName::CardEnhanceInfo, nullptr);
  } else {
    ownPanel.Initialize();
  }
}

void CardEnhanceBaseController::PlayConfirmSE() { MdwSoundMng::Instance()->PlaySe("common", "se_confirm"); }

// The presentation.

void CardEnhanceEffectController::OnCreate() {
  if (PopupManager::Instance()) MiniLoading(true);
  StartRoutine(Present());
}

// Where a grade's words stand, from the middle of the screen: above the big card, which stands lower.
constexpr Vec2 kWordsAboveCard = {0, 210};

Routine CardEnhanceEffectController::Present() {
  co_await Until([] { return SceneLoader::ContainsScene("CommonScene"); });
  if (!MyCanvas) MyCanvas = GetComponent<Canvas>();
  if (MyCanvas) MyCanvas->camera = CommonController::CommonCamera();
  frontCanvas->SetLocalScale({1, 1, 1});
  frontCanvas->SetLocalPosition({1, 1, 1});
  const auto data = MakeShared<CardIconBaseBigView::ClassData>();
  data->Init(Share::BaseCardInfo);
  co_await NextFrame();
  constexpr const char* kCues[] = {"se_menu_success", "se_menu_greatsuccess", "se_menu_supersuccess",
                                   "se_menu_success"};
  if (bonusType >= 1 && bonusType <= 4) {
    const auto grade = static_cast<size_t>(bonusType - 1);
    const auto groups = Groups();
    for (size_t i = 0; i < groups.size(); ++i) (*groups.at(i))->SetActive(i == grade);
    CardIconGenerator::GenerateCardBig(*Anchors().at(grade), data, objCardBigPrefab);
    // The grade's words stand above the card and in front of it, which would otherwise hide them.
    const Ref<SceneObject>& group = *groups.at(grade);
    if (const Ref<SceneObject> words = group->FindDescendant("Words")) {
      words->SetParent(group, true);
      words->SetAnchoredPosition(words->AnchoredPosition() + kWordsAboveCard);
    }
    MdwSoundMng::Instance()->PlaySe("menu_common", kCues[grade]);
  } else {
    CardIconGenerator::GenerateCardBig(Object(), data, objCardBigPrefab);
  }
  if (PopupManager::Instance()) MiniLoading(false);
  closeButton->SetActive(true);
  co_await Seconds(kPresentationSeconds);
  GetComponent<CardEnhanceEffectAnimView>()->EndAnim();
}

void CardEnhanceEffectController::OnClickClose() {
  if (isClosing) return;  // the close button and the animation's end both ask
  isClosing = true;
  StartRoutine(Close());
}

Routine CardEnhanceEffectController::Close() {
  co_await RealSeconds(0.1f);
  // Played in a scene of its own, it has no result to show.
  if (SceneLoader::ContainsScene(SceneName::CardEnhanceInfo))
    CardEnhanceInfoMainController::Instance()->ShowResult(bonusType);
  bonusType = 0;
  if (onCloseAction) onCloseAction();
  (parentObj ? parentObj : Object())->Destroy();
}

void CardEnhanceEffectBaseController::Initialize(const Shared<BaseInitialData>&) { MiniLoading(false); }

}  // namespace Lumo
