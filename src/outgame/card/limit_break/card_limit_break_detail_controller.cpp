/*
 * Shows what a limit break would change for the chosen base card and decides whether it may go
 * ahead. The controller reads the cards from Share, works out the present and next stage from the
 * master data, and hands both to the view, which spreads them over before and after blocks. Its
 * errorMsg is the single gate: an empty text opens the confirmation, while a filled one greys the
 * button and answers the tap. The view keeps the last data for tab changes and passes taps back to
 * the controller, which leaves through the hub or the stand-alone scene.
 */
#include "outgame/card/limit_break/card_limit_break_detail_controller.h"

#include "base/format.h"
#include "base/seq.h"
#include "core/constants/common_const.h"
#include "core/localize/localize_manager.h"
#include "data/entity/card/card_detail_logic.h"
#include "data/entity/card/card_logic.h"
#include "data/entity/event/event_scene_mst_entity.h"
#include "data/master/card_growth_repositories.h"
#include "data/master/card_repositories.h"
#include "data/master/event_repositories.h"
#include "data/player/user_inventory_manager.h"
#include "data/player/user_repositories.h"
#include "engine/ui/controls.h"
#include "outgame/card/card_share_variables.h"
#include "outgame/card/enhance/card_enhance_info_screen.h"
#include "outgame/card/growth_missions.h"
#include "outgame/card/limit_break/card_limit_break_confirm.h"
#include "outgame/event/event_scene_logic.h"
#include "resource/sound/sound_call_logic.h"
#include "screen/card/card_parts.h"
#include "screen/header/header_footer_controller.h"
#include "screen/overlay/alert_message_manager.h"
#include "screen/popup/popup_manager.h"
#include "screen/scene/scene_loader.h"
#include "screen/scene/scene_name.h"
#include "screen/show_picture.h"
#include "screen/transition/card_transition_data.h"
#include "screen/view_entity.h"
#include "screen/widget/long_tap_view.h"

namespace Lumo {
namespace {

using Share = CardLimitBreakShareVariable;

// Gives two entries in a fixed order, so index 0 is the first skill and index 1 the second, as
// OnTabToggleValueChange expects.
std::vector<SkillInfoData> SkillsOf(const SkillUtility& skills) {
  return {{skills.GetSkillIconPath1(), skills.GetSkillLevel1(), skills.GetSkillName1(), skills.GetSkillNote1()},
          {skills.GetSkillIconPath2(), skills.GetSkillLevel2(), skills.GetSkillName2(), skills.GetSkillNote2()}};
}

std::string Decimal(int value) { return std::to_string(value); }

}  // namespace

// --- the panel ---

void CardLimitBreakDetailController::Initialize() {
  HeaderFooterController::Instance()->SetExplainText(
      "リミットブレイクすることで最大Lv."
      "の上限値があがります。キャラクターはリーダースキルの効果がUPします。魔道具はパッシブス"
      "キルの効果があがります。");
  // This order matters: the event keys must be known before SetUIData looks up effects, and
  // SetUIData writes the effects it finds into the base card before SetUIBaseCard wraps that same
  // card for display.
  SetEventParameters();
  SetUIData(Share::baseCardInfo);
  view->SetUIBaseCard(ClassCardCommonData::Of(Share::baseCardInfo));
  checkError();
  // The argument means refused, not allowed: a filled message passes true and greys the button.
  view->SetActiveLimitBreakButton(!errorMsg.empty());
  if (!Share::missionTitleList.empty()) StartRoutine(OpenMissionsNextFrame(&Share::missionTitleList));
  // The limit-break tutorials of either mode have no content in this game, so none plays here.
  PopupManager::Instance()->SetActiveMiniLoading(false);
}

void CardLimitBreakDetailController::SetEventParameters() {
  // The first of the open events is the one that counts. The type and quest id stored here are the
  // keys for the row lookup in CreateEventEffectData, and the flag switches that lookup on.
  const auto events = EventSceneLogic::GetOpenBattleContentEvents();
  if (events.empty()) return;
  const auto content = events.front()->GetBattleQuestContent();
  if (!content) return;
  isActiveEventEffect = true;
  eventType = CommonConst::EVENT_SPECIAL_EFFECT_QUEST;
  eventQuestMstId = content->ContentMstId;
}

// Compares the card as it is with the same card one limit break further. currentMst is read
// without a check, so the base card's id must exist in the card master, whereas a null nextMst is
// a normal case that means there is no further stage.
void CardLimitBreakDetailController::SetUIData(const Shared<CardDetailParamEntity>& baseCard) {
  const bool isMax = baseCard->IsLimitBreakMaxLevel();
  const auto cards = CardMstModelRepository::Instance();
  const Shared<CardMstRecord> currentMst = cards->GetByCardId(baseCard->cardMstId);
  // The next stage is another master row with the same serial and rare-break level. A card at
  // limit-break level 1 looks for level 2; a card at the maximum skips the lookup.
  const Shared<CardMstRecord> nextMst =
      isMax ? nullptr : cards->GetBySerial(baseCard->serial, baseCard->limitBreakLevel + 1, baseCard->rareBreakLevel);
  const bool isGear = baseCard->type == CardType::gear;

  SkillUtility before;
  before.Initialize(baseCard, currentMst);
  std::optional<SkillUtility> after;
  if (nextMst) after.emplace().Initialize(baseCard, nextMst);

  // Each stage is measured at its own level cap but with the card's present evolution levels, so
  // the differences shown come from the limit break alone.
  CardLimitBreakInfoView::StatusInfoData beforeStage{
      .LimitBreakLevel = currentMst->limitBreakLevel,
      .MaxParameter = ParameterData::CreateParameter(currentMst, currentMst->maxLevel, baseCard->evolutionLevel,
                                                     baseCard->superEvolutionLevel),
      .LeaderSkill = before.GetLeaderSkillNote(),
      .PassiveSkill = before.GetPassiveSkillNote(),
      .SkillInfoArray = isGear ? std::optional(SkillsOf(before)) : std::nullopt,
      .EventEffectDataList = CreateEventEffectData(baseCard->cardMstId, baseCard)};
  // Without a next stage, MaxParameter stays null, which is the signal that makes the base tab
  // hide its after block and arrow. The effect lookup passes a null entity here, because the
  // effects of a stage not yet reached must not be written into the player's card.
  CardLimitBreakInfoView::StatusInfoData afterStage{
      .LimitBreakLevel = nextMst ? nextMst->limitBreakLevel : currentMst->limitBreakLevel,
      .MaxParameter = nextMst ? ParameterData::CreateParameter(nextMst, nextMst->maxLevel, baseCard->evolutionLevel,
                                                               baseCard->superEvolutionLevel)
                              : nullptr,
      .LeaderSkill = after ? after->GetLeaderSkillNote() : "",
      .PassiveSkill = after ? after->GetPassiveSkillNote() : "",
      .SkillInfoArray = after && isGear ? std::optional(SkillsOf(*after)) : std::nullopt,
      .EventEffectDataList = CreateEventEffectData(nextMst ? nextMst->cardMstId : 0, nullptr)};
  if (isActiveEventEffect) SetDiffColorValue(beforeStage.EventEffectDataList, afterStage.EventEffectDataList);

  // The level counts as sufficient at the maximum stage, for rarity 2 or lower from limit-break
  // level 2 on, or once the cap is reached. With a cap of 50, level 49 falls short and level 50
  // passes. This drives the level's colour and the note beside the price; the button follows
  // checkError instead.
  const bool suffices = isMax || (currentMst->rarity <= 2 && baseCard->limitBreakLevel >= 2) ||
                        baseCard->currentLevel >= currentMst->maxLevel;
  view->SetUI({.Type = baseCard->type,
               .CurrentLevel = baseCard->currentLevel,
               .IsCurrentLevelSuffice = suffices,
               .BeforeStatusInfoData = beforeStage,
               .AfterStatusInfoData = afterStage,
               .IsLimitBreakMax = isMax,
               .NeedMoney = getNeedMoney(),
               .HaveMoney = getHaveMoney(),
               .MaterialData = Share::IsMaterialCard() ? ClassCardCommonData::Of(Share::materialCardInfo) : nullptr});
}

// Returns no value, rather than an empty list, when no event applies or the card has no rows in
// it, and the status block then hides its effect area. Given an entity, it also stores the rows in
// that entity as a side effect, which is why the before stage passes the base card.
EventEffectList CardLimitBreakDetailController::CreateEventEffectData(
    int cardMstId, const Shared<CardDetailParamEntity>& entity) const {
  if (!isActiveEventEffect) return std::nullopt;
  const auto rows = EventSpecialEffectMstModelRepository::Instance()->GetListByCardMstIdAndEventTypeAndEventMstId(
      cardMstId, eventType, eventQuestMstId);
  if (rows.empty()) return std::nullopt;
  if (entity) {
    entity->eventEffectFlg = true;
    entity->lstEventEffect = rows;
  }
  return seq::Select(rows, [](const auto& row) { return EventEffectPartsData(*row); });
}

// Colours the effects in place, pairing the two stages by EffectType. A growth in either rate or
// value is enough for the up colour: a rate going from 1.2 to 1.5 is marked even if the value
// stays the same. Equal or lower figures leave the later colour alone.
void CardLimitBreakDetailController::SetDiffColorValue(EventEffectList& before, EventEffectList& after) {
  if (!after) return;
  for (EventEffectPartsData& later : *after) {
    // An effect with no partner in the before stage is compared with zero, so a newly gained one
    // with a value of 10 is marked as a rise.
    double rate = 0;
    int value = 0;
    if (before) {
      for (EventEffectPartsData& earlier : *before) {
        if (earlier.EffectType != later.EffectType) continue;
        earlier.ValueColor = ViewEntity::colorBaseValue;
        rate = earlier.EffectRate;
        value = earlier.EffectValue;
        break;
      }
    }
    if (later.EffectRate > rate || later.EffectValue > value) later.ValueColor = ViewEntity::colorUpValue;
  }
}

// The price row is the one for the level being reached: a card at level 1 pays the price listed
// under 2. A missing row gives 0, which the money check in checkError lets through.
int CardLimitBreakDetailController::getNeedMoney() const {
  const CardDetailParamEntity& base = *Share::baseCardInfo;
  const auto price = CardLimitBreakPriceMstModelRepository::Instance()->GetByTypeAndRarity(base.type, base.rarity,
                                                                                           base.limitBreakLevel + 1);
  return price ? price->limitBreakPrice : 0;
}

int CardLimitBreakDetailController::getHaveMoney() {
  return UserDataModelRepository::Instance()->GetUserData()->virtualMoney;
}

// The first reason that applies wins, so the order decides what the player reads: a card below its
// cap with no material chosen is told about the level, not the material. An empty text means that
// nothing stands in the way.
void CardLimitBreakDetailController::checkError() {
  const CardDetailParamEntity& base = *Share::baseCardInfo;
  const auto reason = [&]() -> std::string {
    if (base.IsLimitBreakMaxLevel()) return "これ以上リミットブレイクすることはできません。";
    if (Share::IsLockMaterialCard()) return "お気に入りが含まれています。\nお気に入りは素材にすることができません。";
    if (!base.IsMaxLevel()) return kLimitBreakLevelBelowCap;
    if (!Share::IsMaterialCard()) return "素材を選択してください。";
    // Having exactly the price is enough: with a price of 1000, holding 1000 passes and 999 is
    // refused.
    return getHaveMoney() < getNeedMoney() ? "魔力が不足しています。" : "";
  }();
  errorMsg = reason.empty() ? "" : Localize(reason);
}

// Repeats the check and the button state without redrawing the panel. It must run after a change
// to the material's lock, since doLimitBreak trusts the stored message and does not check again.
void CardLimitBreakDetailController::ValidateMaterialCards() {
  checkError();
  view->SetActiveLimitBreakButton(!errorMsg.empty());
}

void CardLimitBreakDetailController::doLimitBreak() {
  if (!errorMsg.empty()) {
    AlertMessageManager::Instance()->Show(errorMsg);
    return;
  }
  // The popup's grid and text are filled before it opens, from the cards that Share holds at this
  // moment.
  confirmPopup->GetComponent<CardLimitBreakConfirmPopupController>()->Initialize();
  PopupManager::Instance()->OpenPopup(EnumPopupType::Normal, confirmPopup, Localize("リミットブレイク確認"));
}

void CardLimitBreakMaterialSpaceView::SetButton() {
  // On an object without a UiButton this stays null and no tap is hooked up.
  myButton = GetComponent<UiButton>();
  if (myButton) myButton->onClick.Add(Method(this, &CardLimitBreakMaterialSpaceView::openMaterialSelectList));
}

void CardLimitBreakMaterialSpaceView::openMaterialSelectList() {
  // The slot index and the name of the present scene are stored before the list scene starts,
  // because this screen is destroyed on the way there and the return has to be found from Share.
  Share::materialSpaceIndex = selfIndex;
  Share::materialListCaller = SceneLoader::Instance()->GetCurrentSceneName();
  const auto transition = MakeShared<CardTransitionData>();
  transition->SelectType = CardTransitionData::MATERIAL_SELECT;
  SceneLoader::Instance()->StartAddScene(SceneName::CardLimitBreakList, transition,
                                         SceneLoadType::ADD_AND_OLDSCENE_DESTROY);
}

// The hub takes precedence over the stand-alone scene, and the two lead to different lists: the
// hub opens the enhance list, the scene the limit-break list in its base-select mode.
void CardLimitBreakDetailController::OnClickBase() {
  const auto transition = MakeShared<CardTransitionData>();
  transition->SelectType = CardTransitionData::BASE_SELECT;
  if (hub) {
    hub->ChangeScene(SceneName::CardEnhanceList, transition);
  } else {
    baseController->ChangeScene(SceneName::CardLimitBreakList, transition);
  }
}

// Both routes name the same list, but the stand-alone scene's ChangeScene looks at MATERIAL_SELECT
// rather than the name and adds the list as a scene of its own.
void CardLimitBreakDetailController::OnClickMaterial() {
  const auto transition = MakeShared<CardTransitionData>();
  transition->SelectType = CardTransitionData::MATERIAL_SELECT;
  if (hub) {
    hub->ChangeScene(SceneName::CardLimitBreakList, transition);
  } else {
    baseController->ChangeScene(SceneName::CardLimitBreakList, transition);
  }
}

void CardLimitBreakDetailController::OnLongTapCard(const Shared<CardDetailParamEntity>& card) {
  PopupManager::Instance()->ShowPopUp(card, CardDetailRoute::RouteA,
                                      Unowned([](const Shared<CardDetailParamEntity>& closed) {
                                        UserInventoryManager::Instance()->MarkAsReadCard(closed);
                                      }));
}

// The lock may have changed by the time the detail popup closes, so the icon, the shared material
// and the button are all brought up to date then. The icon must carry card data, which the view
// makes sure of through IsMaterialOn.
void CardLimitBreakDetailController::OnLongTapMaterial(const Ref<CardIconBaseView>& icon) {
  const Shared<CardDetailParamEntity> card = icon->GetData()->cardDetailParamEntity;
  PopupManager::Instance()->ShowPopUp(
      card, CardDetailRoute::RouteF, Guard([this, icon](const Shared<CardDetailParamEntity>& closed) {
        const auto data = ClassCardCommonData::Of(UserInventoryManager::Instance()->MarkAsReadCard(closed));
        icon->SetUI(data, true);
        // The cover is set after this call, which would otherwise switch it off again.
        icon->SetActiveAll(false);
        if (closed->cardDataId == Share::materialCardInfo->cardDataId) {
          // Copied into the shared card before ValidateMaterialCards below, so that the repeated
          // check works with the new lock state.
          Share::materialCardInfo->lockFlg = closed->lockFlg;
          icon->SetActiveCover(closed->lockFlg);
        }
        ValidateMaterialCards();
      }));
}

// --- the view ---

void CardLimitBreakInfoView::SetUI(const InitData& initData) {
  // Kept so that a later tab change can redraw its block without asking the controller; until it
  // is set, tab changes are ignored and IsMaterialOn is false.
  HoldData = initData;
  skill1Tab->SetActive(false);
  skill2Tab->SetActive(false);
  SetBaseTabView(initData);
  levelNote->SetActive(!initData.IsCurrentLevelSuffice);
  objLimitBreakMax->SetActive(initData.IsLimitBreakMax);
  materialSlot->SetActive(!initData.IsLimitBreakMax);
  // At the maximum stage the slot is hidden and not filled, since there is nothing left to spend a
  // material on.
  if (!initData.IsLimitBreakMax) SetMaterialSlot(initData.MaterialData);
  SetNeedMoney(initData.NeedMoney);
  SetHaveMoney(initData.HaveMoney);
  SetParamColor(initData);
}

void CardLimitBreakInfoView::SetBaseTabView(const InitData& initData) {
  const bool isGear = initData.Type == CardType::gear;
  const StatusInfoData& before = initData.BeforeStatusInfoData;
  const StatusInfoData& after = initData.AfterStatusInfoData;
  // The rarity fields are left at 0 here, which makes the status blocks show the row of
  // limit-break stages instead of a rarity.
  baseTabView->SetUI({.CurrentLevel = initData.CurrentLevel,
                      .IsCurrentLevelSuffice = initData.IsCurrentLevelSuffice,
                      .BeforeLimitBreakLevel = before.LimitBreakLevel,
                      .BeforeMaxParameter = before.MaxParameter,
                      .BeforeSkill = isGear ? before.LeaderSkill : before.PassiveSkill,
                      .BeforeEventEffectDataList = before.EventEffectDataList,
                      .AfterLimitBreakLevel = after.LimitBreakLevel,
                      .AfterMaxParameter = after.MaxParameter,
                      .AfterSkill = isGear ? after.LeaderSkill : after.PassiveSkill,
                      .AfterEventEffectDataList = after.EventEffectDataList});
}

void CardLimitBreakInfoView::SetSkillTabView(const InitData& initData, int index) {
  const auto& before = initData.BeforeStatusInfoData.SkillInfoArray;
  const auto& after = initData.AfterStatusInfoData.SkillInfoArray;
  // Cards other than gear carry no skill list, and for them, or for an index past its end, the tab
  // is left as it was. A missing after entry is passed on as no value, which hides the after
  // block.
  if (!before || index >= static_cast<int>(before->size())) return;
  skillTabView->SetUI({.BeforeSkillInfo = (*before)[index],
                       .AfterSkillInfo = after && index < static_cast<int>(after->size())
                                             ? std::optional((*after)[index])
                                             : std::nullopt});
}

void CardLimitBreakInfoView::SetUIBaseCard(const Shared<ClassCardCommonData>& data) {
  // Held for OnLongtapCard, which does nothing until a base card has been set.
  BaseCardDetailParamEntity = data->cardDetailParamEntity;
  enhanceCharacterView->SetupUI(data);
  // Gear takes its picture from the entity's clip image, the other card types from the card path.
  cardPicture->SetUI(data->type != CardType::gear ? data->strCardPath : data->cardDetailParamEntity->cardClipImageName);
  characterViewLongTap->actionClick = Method(this, &CardLimitBreakInfoView::OnClickBase);
  characterViewLongTap->actionLogTap = Method(this, &CardLimitBreakInfoView::OnLongtapCard);
}

void CardLimitBreakInfoView::SetMaterialSlot(const Shared<ClassCardCommonData>& data) {
  // Null data shows the blank slot. The actions are set in that case too, because tapping the
  // blank slot is how a material gets chosen.
  materialSlot->SetUI(data);
  materialSlot->SetClickAction(Method(this, &CardLimitBreakInfoView::OnClickMaterial));
  materialSlot->SetLongTapAction(Method(this, &CardLimitBreakInfoView::OnLongTapMaterial));
}

// The pattern groups the digits by thousands, so 12500 reads as 12,500, and a price of zero still
// shows a 0.
void CardLimitBreakInfoView::SetNeedMoney(int money) { needMoney->SetText(Format("{0:#,0}", money)); }
void CardLimitBreakInfoView::SetHaveMoney(int money) { haveMoney->SetText(Format("{0:#,0}", money)); }
void CardLimitBreakInfoView::SetParamColor(const InitData& initData) {
  CardLogic::UpdateMoneyLabel(initData.NeedMoney, needMoney);
}

void CardLimitBreakInfoView::SetActiveLimitBreakButton(bool isActive) {
  CardLogic::updateButtonAlpha(buttonImage, isActive);
}

void CardLimitBreakInfoView::PlayConfirmSE() { SeCallLogic::PlaySeCommonConfirm(); }

// Runs for the toggle being left as well as for the one being chosen. Both skill tabs share one
// view, so in a change from one to the other the off call has to come first; in the reverse order
// the view just filled would be hidden.
void CardLimitBreakInfoView::OnTabToggleValueChange(const Ref<UiToggle>& toggle) {
  if (!HoldData) return;
  if (!toggle->IsOn()) {
    (toggle == baseTab ? baseTabView->Object() : skillTabView->Object())->SetActive(false);
    return;
  }
  // Placed after the off branch, so a tab change sounds once and not twice.
  PlayConfirmSE();
  if (toggle == baseTab) {
    baseTabView->SetActive(true);
    SetBaseTabView(*HoldData);
  } else {
    skillTabView->SetActive(true);
    SetSkillTabView(*HoldData, toggle == skill1Tab ? 0 : 1);
  }
}

void CardLimitBreakInfoView::OnClickLimitBreak() {
  // The sound follows in either case, whether the controller opens the confirmation or answers
  // with a refusal.
  controller->doLimitBreak();
  PlayConfirmSE();
}

void CardLimitBreakInfoView::OnClickBase() {
  controller->OnClickBase();
  PlayConfirmSE();
}

void CardLimitBreakInfoView::OnLongtapCard() {
  if (BaseCardDetailParamEntity) controller->OnLongTapCard(BaseCardDetailParamEntity);
}

void CardLimitBreakInfoView::OnClickMaterial() {
  controller->OnClickMaterial();
  PlayConfirmSE();
}

void CardLimitBreakInfoView::OnLongTapMaterial(const Ref<CardIconBaseView>& icon) {
  // A blank slot has no card to show, and the controller would read the card from the icon's data.
  if (IsMaterialOn()) controller->OnLongTapMaterial(icon);
}

// --- the blocks ---

void CardLimitBreakBaseTabView::SetUI(const InitData& data) {
  // The rise flags keep their default of false for this block, so improvements are marked in the
  // after block alone.
  beforeBlock->SetUI({.CurrentLevel = data.CurrentLevel,
                      .LimitBreakLevel = data.BeforeLimitBreakLevel,
                      .Rarity = data.BeforeRarity,
                      .RareBreakLevel = data.BeforeRareBreakLevel,
                      .MaxParameter = data.BeforeMaxParameter,
                      .Skill = data.BeforeSkill,
                      .IsCurrentLevelSuffice = data.IsCurrentLevelSuffice,
                      .EventEffectDataList = data.BeforeEventEffectDataList});
  // A null AfterMaxParameter stands for no next stage: block and arrow disappear together, and the
  // early return below skips the comparison.
  afterBlock->SetActive(static_cast<bool>(data.AfterMaxParameter));
  arrow->SetActive(static_cast<bool>(data.AfterMaxParameter));
  if (!data.AfterMaxParameter || !data.BeforeMaxParameter) return;
  const ParameterData& before = *data.BeforeMaxParameter;
  const ParameterData& after = *data.AfterMaxParameter;
  // The figures must grow strictly to be marked: HP going from 500 to 520 is a rise, 500 to 500 is
  // not. The skill is compared as text, so a difference in wording counts, whatever its direction.
  afterBlock->SetUI({.CurrentLevel = data.CurrentLevel,
                     .LimitBreakLevel = data.AfterLimitBreakLevel,
                     .Rarity = data.AfterRarity,
                     .RareBreakLevel = data.AfterRareBreakLevel,
                     .MaxParameter = data.AfterMaxParameter,
                     .Skill = data.AfterSkill,
                     .IsCurrentLevelSuffice = data.IsCurrentLevelSuffice,
                     .IsMaxLevelUp = before.Level < after.Level,
                     .IsHpUp = before.Hp < after.Hp,
                     .IsAtkUp = before.Atk < after.Atk,
                     .IsDefUp = before.Def < after.Def,
                     .IsSkillUp = data.AfterSkill != data.BeforeSkill,
                     .EventEffectDataList = data.AfterEventEffectDataList});
}

void CardLimitBreakBaseTabStatusBlock::SetUI(const InitData& data) {
  textCurrentLevel->SetText(Decimal(data.CurrentLevel));
  CardLogic::UpdateTextColorNg(textCurrentLevel, !data.IsCurrentLevelSuffice);
  // Without parameters the level cap and the three stats keep the text they had.
  if (data.MaxParameter) {
    textMaxLevel->SetText(Decimal(data.MaxParameter->Level));
    textHp->SetText(Decimal(data.MaxParameter->Hp));
    textAtk->SetText(Decimal(data.MaxParameter->Atk));
    textDef->SetText(Decimal(data.MaxParameter->Def));
  }
  textSkill->SetText(data.Skill);
  CardLogic::UpdateTextColorFromFlg(textMaxLevel, data.IsMaxLevelUp);
  CardLogic::UpdateTextColorFromFlg(textHp, data.IsHpUp);
  CardLogic::UpdateTextColorFromFlg(textAtk, data.IsAtkUp);
  CardLogic::UpdateTextColorFromFlg(textDef, data.IsDefUp);
  CardLogic::UpdateTextColorFromFlg(textSkill, data.IsSkillUp);
  // The first LimitBreakLevel icons light up: at level 2, those at index 0 and 1 are on and the
  // rest off. A level above the number of icons lights them all.
  for (size_t i = 0; i < imagesBreakIcon.size(); ++i)
    imagesBreakIcon[i]->SetEnabled(static_cast<int>(i) < data.LimitBreakLevel);
  if (rarityParts && data.Rarity > 0) rarityParts->SetRarity(data.Rarity, data.RareBreakLevel);
  rarityParts->SetActive(data.Rarity > 0);
  // A caller that gives no rarity leaves it at 0 and gets the stage row; one above 0 gets the
  // rarity in its place.
  stageRow->SetActive(data.Rarity == 0);
  if (eventEffectGroupParts) {
    // No value and an empty list are treated alike, and both hide the whole effect area.
    const bool shown = data.EventEffectDataList && !data.EventEffectDataList->empty();
    eventEffectGroupPartsParent->SetActive(shown);
    if (shown) eventEffectGroupParts->SetUI(*data.EventEffectDataList);
  }
}

void CardLimitBreakSkillTabView::SetUI(const InitData& data) {
  beforeBlock->SetUI({.Info = data.BeforeSkillInfo});
  // As in the base tab, a missing after stage hides the block and its arrow together, and the
  // comparison below is skipped.
  afterBlock->SetActive(data.AfterSkillInfo.has_value());
  arrow->SetActive(data.AfterSkillInfo.has_value());
  if (!data.AfterSkillInfo) return;
  // The level is marked when it rises, the description as soon as its text differs, so a skill can
  // be marked as changed while its level stays the same.
  afterBlock->SetUI({.Info = *data.AfterSkillInfo,
                     .IsLevelUp = data.BeforeSkillInfo.Level < data.AfterSkillInfo->Level,
                     .IsSkillChange = data.BeforeSkillInfo.Description != data.AfterSkillInfo->Description});
}

void CardLimitBreakSkillTabStatusBlock::SetUI(const InitData& data) {
  // An empty path leaves the previous picture in place.
  if (!data.Info.IconPath.empty()) ShowPicture(imageIcon, data.Info.IconPath);
  textName->SetText(data.Info.Name);
  textLevel->SetText(Decimal(data.Info.Level));
  textDescription->SetText(data.Info.Description);
  CardLogic::UpdateTextColorFromFlg(textLevel, data.IsLevelUp);
  CardLogic::UpdateTextColorFromFlg(textDescription, data.IsSkillChange);
}

// Exactly one of the blank frame and the icon is visible; with null data the icon is hidden but
// keeps its former content.
void LimitBreakMaterialSlot::SetUI(const Shared<ClassCardCommonData>& data) {
  objBlank->SetActive(!data);
  cardIconBaseView->SetActive(static_cast<bool>(data));
  if (!data) return;
  cardIconBaseView->SetUI(data, true);
  cardIconBaseView->SetActiveAll(false);
}

void LimitBreakMaterialSlot::SetClickAction(Callback<> action) { longTapView->actionClick = std::move(action); }

void LimitBreakMaterialSlot::SetLongTapAction(Callback<void(const Ref<CardIconBaseView>&)> callback) {
  // The long-tap view calls its action without arguments, so the callback is kept in a member and
  // wrapped in one that supplies this slot's icon.
  longTapAction = std::move(callback);
  longTapView->actionLogTap = Guard([this] { longTapAction(cardIconBaseView); });
}

}  // namespace Lumo
