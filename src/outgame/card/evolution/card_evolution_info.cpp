/*
 * Runs the awakening panel, its result page and the stand-alone scene around them. The panel's
 * controller reads the base card from the share state, works out the one parameter that the next
 * step raises, the skill change, the price and the materials, and hands them to its view, which
 * sends taps back to it. Initialize also decides whether awakening is refused, so it has to run
 * before doEvolution. The result page compares the card before and after, and on closing passes on
 * the grown card and has the panel refilled.
 */
#include "outgame/card/evolution/card_evolution_info.h"

#include "base/format.h"
#include "base/seq.h"
#include "base/strings.h"
#include "core/localize/localize_manager.h"
#include "data/entity/card/card_detail_logic.h"
#include "data/entity/card/card_logic.h"
#include "data/master/card_repositories.h"
#include "data/master/evolution_repositories.h"
#include "data/player/card_repositories.h"
#include "data/player/deck_repositories.h"
#include "data/player/user_inventory_manager.h"
#include "data/player/user_repositories.h"
#include "data/storage/master_data_manager.h"
#include "engine/scene/scenes.h"
#include "outgame/card/enhance/card_enhance_info_screen.h"
#include "outgame/card/evolution/card_evolution_rules.h"
#include "outgame/card/growth_missions.h"
#include "resource/sound/sound_call_logic.h"
#include "screen/card/card_parts.h"
#include "screen/header/header_footer_controller.h"
#include "screen/overlay/alert_message_manager.h"
#include "screen/popup/popup_manager.h"
#include "screen/scene/scene_loader.h"
#include "screen/view_entity.h"
#include "screen/widget/long_tap_view.h"

namespace Lumo {
namespace {

using Share = CardEvolutionShareVariable;
using UpType = CardEvolutionInfoView::EnumUpType;

// The one parameter that an awakening step raises: the first that differs, whole values before the critical ones.
struct Rise {
  // None with zeros means that the step raises nothing, and the view then hides the value.
  UpType type = UpType::None;
  // before is the card's own total and up the difference between two master rows, so the value
  // after the step is their sum.
  double before = 0, up = 0;
};

// The value now is the card's own total at its level, the one that the limit-break and rarity-up previews take at a
// stage's cap, so a limit break shows here as soon as it changes the card's figure at its level.
Rise RiseOf(const CardDetailParamEntity& card, const EvolutionCardMstRecord& now, const EvolutionCardMstRecord& next) {
  // The master rows hold running totals per awakening level, so the gain is a difference: 100 HP
  // now and 150 next is a rise of 50. With a total of 2000 HP the panel shows 2000 and 2050.
  const std::pair<UpType, double> whole[] = {{UpType::HP, next.hp - now.hp},
                                             {UpType::ATK, next.attack - now.attack},
                                             {UpType::DEF, next.defence - now.defence},
                                             {UpType::SPD, next.speed - now.speed}};
  // Must keep the order of the array above, since one index reads both.
  const double current[] = {static_cast<double>(card.TotalHp()), static_cast<double>(card.TotalAttack()),
                            static_cast<double>(card.TotalDefence()), static_cast<double>(card.TotalSpeed())};
  for (size_t i = 0; i < 4; ++i) {
    if (whole[i].second >= 1) return {whole[i].first, current[i], whole[i].second};
  }
  // Reached only when none of the four whole values rises by at least 1. Any gain above zero
  // counts here, as the critical values may rise by fractions.
  if (next.criticalRate - now.criticalRate > 0)
    return {UpType::CTR, card.TotalCriticalRate(), next.criticalRate - now.criticalRate};
  if (next.criticalRateDamage - now.criticalRateDamage > 0)
    return {UpType::CTD, card.TotalCriticalRateDamage(), next.criticalRateDamage - now.criticalRateDamage};
  return {};
}

const char* StatusName(UpType type) {
  switch (type) {
    case UpType::HP:
      return "体力";
    case UpType::ATK:
      return "攻撃力";
    case UpType::DEF:
      return "防御力";
    case UpType::SPD:
      return "素早さ";
    case UpType::CTR:
      return "会心発生率";
    case UpType::CTD:
      return "会心倍率";
    default:
      return "";
  }
}

// The enum's number is the index into the sprite list, so the two have to stay in the same order.
Shared<Sprite> TypeIcon(UpType type) {
  return ViewEntity::Pick(ViewEntity::Instance()->spriteIconParameterType, static_cast<int>(type));
}

}  // namespace

// --- the panel ---

void CardEvolutionDetailController::Initialize() {
  // Can run again for the same panel, after a result closes for instance, so it reads the card,
  // the money and the materials afresh.
  HeaderFooterController::Instance()->SetExplainText(
      "覚醒するとパッシブスキルの効果がUPします。さらにキャラクターごとにパラメータボーナスがあります。");
  const Shared<CardDetailParamEntity> card = Share::BaseCardInfo;
  const int level = card->evolutionLevel;
  const Shared<CardMstRecord> master = CardMstModelRepository::Instance()->GetByCardId(card->cardMstId);
  SkillUtility skills;
  skills.Initialize(card, master);
  const auto nextSkill = skills.GetNextLevelPassiveSkillData();
  const auto evolutions = EvolutionCardMstModelRepository::Instance();
  const auto now = evolutions->GetBySerialAndEvolutionLevel(master->serial, level);
  const auto next = evolutions->GetBySerialAndEvolutionLevel(master->serial, level + 1);
  const auto price = CardEvolutionRules::Price(*card, level + 1);
  Share::MaterialItemList.clear();
  needMoney = price ? price->evolvePrice : 0;
  haveMoney = UserDataModelRepository::Instance()->GetUserData()->virtualMoney;
  // At the top awakening level there may be no next row. The empty Rise then leaves the value
  // hidden.
  const Rise rise = now && next ? RiseOf(*card, *now, *next) : Rise{};
  view->SetUIBaseCard(ClassCardCommonData::Of(card));
  view->SetUI({.fBeforeValue = rise.before,
               .fAfterValue = rise.before + rise.up,
               .fUpValue = rise.up,
               .strBeforeSkill = skills.GetPassiveSkillNote(),
               .strAfterSkill = nextSkill ? nextSkill->note : "",
               .needMoney = needMoney,
               .haveMoney = haveMoney,
               .enumUpType = rise.type,
               .changedPassiveSkill = skills.ComparePassiveSkill(nextSkill),
               .beforeEvolutionLevel = level,
               .afterEvolutionLevel = level + 1,
               .isEvlolutionLevelMax = level >= CardEvolutionRules::TopLevel(card->serial)});
  // The list goes into the share state as well as the view, and the refusal below is judged from
  // the same entries.
  Share::MaterialItemList = CardEvolutionRules::Materials(*card, level + 1);
  // An item that the player does not hold has no data model and is shown as 0 held.
  view->MakeItem(seq::Select(Share::MaterialItemList, [](const EvolutionCardMaterialEntity& material) {
    return ItemEvolutionFrameView::ClassData{.iItemMstId = material.evolutionCardMaterialMstRecord->itemMstId,
                                             .iHaveNum = material.itemDataModel ? (*material.itemDataModel)->num : 0,
                                             .iNeedNum = material.evolutionCardMaterialMstRecord->num};
  }));
  // An empty text means that awakening is allowed. It is kept so that doEvolution can show the
  // reason on a tap.
  errorMsg = CardEvolutionRules::Refusal(*card, Share::MaterialItemList, haveMoney);
  // The flag dims the button and does not block it: a tap on a dimmed button still reaches
  // doEvolution, which explains the refusal.
  view->SetActiveEvoButton(!errorMsg.empty());
  // The routine gets a pointer to the list and reads it a frame later, so the titles must not be
  // cleared in between.
  if (!Share::MissionTitleList.empty()) StartRoutine(OpenMissionsNextFrame(&Share::MissionTitleList));
  PopupManager::Instance()->SetActiveMiniLoading(false);
}

// Relies on the errorMsg from the last Initialize and checks nothing again, so the panel has to be
// initialised after anything that changes money or materials. The popup's content is filled before
// it opens.
void CardEvolutionDetailController::doEvolution() {
  if (!errorMsg.empty()) {
    AlertMessageManager::Instance()->Show(errorMsg);
    return;
  }
  confirmPopup->GetComponent<CardEvolutionConfirmPopupController>()->Initialize();
  PopupManager::Instance()->OpenPopup(EnumPopupType::Normal, confirmPopup, Localize("キャラクター覚醒確認"));
}

// Inside the growth hub the card list opens through the hub; in the stand-alone scene there is no
// hub and the scene itself changes.
void CardEvolutionDetailController::OnClickBase() {
  if (hub) {
    hub->ChangeScene(SceneName::CardEnhanceList, nullptr);
  } else {
    baseController->ChangeScene(SceneName::CardEvolutionList);
  }
}

// The card is marked as read when the detail popup closes, not when it opens.
void CardEvolutionDetailController::LongtapCard(const Shared<CardDetailParamEntity>& card) {
  PopupManager::Instance()->ShowPopUp(card, CardDetailRoute::RouteA,
                                      Unowned([](const Shared<CardDetailParamEntity>& closed) {
                                        UserInventoryManager::Instance()->MarkAsReadCard(closed);
                                      }));
}

// --- the view ---

std::string CardEvolutionInfoView::ValueText(double value, UpType type) {
  // Critical values keep their decimals and get a percent sign, so 12.5 becomes 12.5%. The others
  // lose any fraction through the cast: 2050.9 is shown as 2050.
  if (type == UpType::CTR || type == UpType::CTD) return Format("{0}", value) + "%";
  return Format("{0:N0}", static_cast<int64_t>(value));
}

// Shared by the before and after columns. When there is nothing to show, the group is hidden and
// its icon and number keep their old content, which is why the visibility is set on each call.
void CardEvolutionInfoView::FillColumn(const Ref<UiText>& levelText, const Ref<SceneObject>& group,
                                       const Ref<UiImage>& typeIcon, const Ref<UiText>& valueText, int level,
                                       double value, UpType type) {
  levelText->SetText(Format("覚醒 {0}", level));
  const bool shown = value > 0 && type != UpType::None;
  group->SetActive(shown);
  if (!shown) return;
  typeIcon->SetSprite(TypeIcon(type));
  valueText->SetText(ValueText(value, type));
}

void CardEvolutionInfoView::SetUI(const CardEvolutionData& data) {
  FillColumn(textBeforeLevel, objBeforeValue, imageBeforeTypeIcon, textBeforeValue, data.beforeEvolutionLevel,
             data.fBeforeValue, data.enumUpType);
  textBeforeType->SetText(StatusName(data.enumUpType));
  textAfterType->SetText(StatusName(data.enumUpType));
  textBeforeSkill->SetText(data.strBeforeSkill);
  objAfterMax->SetActive(data.isEvlolutionLevelMax);
  objAfter->SetActive(!data.isEvlolutionLevelMax);
  // At the top level there is no next step, so the after column is hidden and not filled.
  if (!data.isEvlolutionLevelMax) {
    FillColumn(textAfterLevel, objAfterValue, imageAfterTypeIcon, textAfterValue, data.afterEvolutionLevel,
               data.fAfterValue, data.enumUpType);
    textAfterSkill->SetText(data.strAfterSkill);
  }
  needMoney->SetText(Format("{0:#,0}", data.needMoney));
  CardLogic::UpdateMoneyLabel(data.needMoney, needMoney);
  haveMoney->SetText(Format("{0:#,0}", data.haveMoney));
  CardLogic::UpdateTextColorFromFlg(textAfterSkill, data.changedPassiveSkill);
}

// Keeps the card for the long tap, which does nothing until this has run.
void CardEvolutionInfoView::SetUIBaseCard(const Shared<ClassCardCommonData>& data) {
  baseCard = data->cardDetailParamEntity;
  enhanceCharacterView->SetupUI(data);
  cardPicture->SetUI(data->cardDetailParamEntity->cardClipImageName);
  longTap->actionClick = Method(this, &CardEvolutionInfoView::OnClickBase);
  longTap->actionLogTap = Method(this, &CardEvolutionInfoView::SetActionLongTapBase);
}

void CardEvolutionInfoView::MakeItem(const std::vector<ItemEvolutionFrameView::ClassData>& list) {
  // Old frames go first, since a refill would otherwise add the new materials behind them.
  transMaterialGrid->DestroyChildren();
  materialHeading->SetActive(!list.empty());
  for (const auto& data : list)
    Instantiate<ItemEvolutionFrameView>(ui::View<ItemEvolutionFrameView>(), transMaterialGrid)->SetUI(data);
}

void CardEvolutionInfoView::SetActiveEvoButton(bool dim) { CardLogic::updateButtonAlpha(buttonImage, dim); }

void CardEvolutionInfoView::OnClickEvo() {
  SeCallLogic::PlaySeCommonConfirm();
  controller->doEvolution();
}

void CardEvolutionInfoView::OnClickBase() { controller->OnClickBase(); }

void CardEvolutionInfoView::SetActionLongTapBase() {
  if (baseCard) controller->LongtapCard(baseCard);
}

// Finds the raised parameter from the awakening bonuses of the two cards, not from master rows as
// the panel does. The member before must be set by then, because it is read without a check.
void CardEvolutionResultView::SetUI(const CardEvolutionResultData& data) {
  detailParam = data.cardDetailData;
  passiveSkillDescription->SetText(data.passiveSkillDescription);
  CardLogic::UpdateTextColorFromFlg(passiveSkillDescription, data.changedPassiveSkill);
  const CardDetailParamEntity& was = *before;
  const CardDetailParamEntity& now = *detailParam;
  const std::pair<UpType, int> whole[] = {{UpType::HP, now.evoHp - was.evoHp},
                                          {UpType::ATK, now.evoAttack - was.evoAttack},
                                          {UpType::DEF, now.evoDefence - was.evoDefence},
                                          {UpType::SPD, now.evoSpeed - was.evoSpeed}};
  // The own value plus the old awakening bonus, without any other bonus. With 1000 HP, a bonus of
  // 100 before and 150 after, the page shows 1150 and [+50].
  const int base[] = {was.hp + was.evoHp, was.attack + was.evoAttack, was.defence + was.evoDefence,
                      was.speed + was.evoSpeed};
  UpType type = UpType::None;
  // Stops at the first parameter that rises, in the panel's order, because there is a single place
  // to show it.
  for (size_t i = 0; i < 4 && type == UpType::None; ++i) {
    if (whole[i].second < 1) continue;
    type = whole[i].first;
    textNowValue->SetText(Format("{0:N0}", base[i] + whole[i].second));
    textBonusValue->SetText(Format("[+{0}]", whole[i].second));
  }
  const double rate = now.evoCriticalRate - was.evoCriticalRate;
  const double damage = now.evoCriticalRateDamage - was.evoCriticalRateDamage;
  // Critical values are looked at when no whole value rose, the rate before the damage. A rate of
  // 5 with a bonus going from 2 to 4 shows 9% and [+2%].
  if (type == UpType::None && (rate > 0 || damage > 0)) {
    type = rate > 0 ? UpType::CTR : UpType::CTD;
    const double up = rate > 0 ? rate : damage;
    const double value =
        rate > 0 ? was.criticalRate + was.evoCriticalRate : was.criticalRateDamage + was.evoCriticalRateDamage;
    textNowValue->SetText(Format("{0}", value + up) + "%");
    textBonusValue->SetText(Format("[+{0}%]", up));
  }
  textBonusType->SetText(StatusName(type));
  imageTypeIcon->SetActive(type != UpType::None);
  if (type != UpType::None) imageTypeIcon->SetSprite(TypeIcon(type));
  // Nothing rose: the dashes replace figures left from an earlier result.
  if (type == UpType::None) {
    textNowValue->SetText("-");
    textBonusValue->SetText("-");
  }
  textEvoLevel->SetText(Format("覚醒 {0}", now.evolutionLevel));
}

// Gear is shown by its clip image, other types by the path that came with the data.
void CardEvolutionResultView::SetUIBaseCard(const Shared<ClassCardCommonData>& data) {
  cardClipBaseView->SetUI(data->type == CardType::gear ? data->cardDetailParamEntity->cardClipImageName
                                                       : data->strCardPath);
}

void CardEvolutionResultView::closeSet() {
  SeCallLogic::PlaySeCommonConfirm();
  MasterDataManager::Instance()->SetUpdateResourceData(false);
  Object()->SetActive(false);
  Object()->SetParent(transParent);
  // Builds the card anew from the player's record, found by cardDataId, so that the growth side
  // gets what the repository holds now and not the entity from before.
  const auto record = CardDataModelRepository::Instance()->GetCardDataById(Share::BaseCardInfo->cardDataId);
  HandGrownCardToGrowth(
      MakeShared<CardDetailParamEntity>(record, DeckCardDataModelRepository::Instance()->allRecordList()));
  // Comes after the hand-over, so that the refilled panel can already show the grown card. Without
  // a panel there is nothing to reload.
  if (panel) ReloadGrowthScreen(*panel);
}

// --- the awakening scene ---

void CardEvolutionInfoBaseController::Initialize(const Shared<BaseInitialData>&) {
  CardEvolutionInfoMainController::Instance()->InitDetail();
  HeaderFooterController::Instance()->SetHeaderTextName(Localize("覚醒"));
  SceneOpenAnim();
  PopupManager::Instance()->SetActiveMiniLoading(false);
}

// Lets a request to leave close an open result page first. True says that this was done; with no
// result showing it returns false and changes nothing.
bool CardEvolutionInfoBaseController::ExecBeforeChangeView() {
  const Ref<CardEvolutionResultView> shown = CardEvolutionInfoMainController::Instance()->IsResultView();
  if (!shown) return false;
  shown->closeSet();
  return true;
}

void CardEvolutionInfoBaseController::ChangeScene(const std::string& strName) {
  // The change starts once the closing animation has ended. The name is captured by value, because
  // the caller's string may be gone by then.
  SceneCloseAnim(Guard([strName] { SceneLoader::Instance()->StartChangeScene(strName); }));
}

}  // namespace Lumo
