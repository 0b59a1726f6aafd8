/*
 * Prepares, checks and carries out the raising of one card's rarity. Initialize needs
 * Share::BaseCardInfo to be set; it runs setData, then checkError, which reads the materials
 * gathered there, and then fills the view. A confirm tap shows the stored reason or opens the
 * confirmation popup, and the execute tap starts doRareBreakProcess. That routine waits for the
 * server's answer and writes the result to the shared values. OnRareBreakDone, startMovie and
 * finishMovie then follow one another through callbacks and end in showResultView.
 */
#include "outgame/card/rare_break/card_rare_break_info.h"

#include <algorithm>

#include "api/answer.h"
#include "api/endpoints/card_api.h"
#include "base/enum_names.h"
#include "base/format.h"
#include "base/seq.h"
#include "core/localize/localize_manager.h"
#include "data/entity/card/card_detail_logic.h"
#include "data/master/card_growth_repositories.h"
#include "data/master/card_repositories.h"
#include "data/player/item_repositories.h"
#include "data/player/pictorial_repositories.h"
#include "data/player/user_inventory_manager.h"
#include "data/player/user_repositories.h"
#include "engine/scene/scenes.h"
#include "outgame/card/enhance/card_enhance_info_screen.h"
#include "outgame/card/growth_missions.h"
#include "outgame/card/limit_break/growth_request.h"
#include "resource/sound/sound_call_logic.h"
#include "screen/card/card_parts.h"
#include "screen/header/header_footer_controller.h"
#include "screen/overlay/alert_message_manager.h"
#include "screen/overlay/filter_manager.h"
#include "screen/popup/popup_manager.h"
#include "screen/widget/long_tap_view.h"

namespace Lumo {

namespace {

using Share = CardRareBreakShareVariable;
using Card = CardBaseListController::Card;
using Cards = CardBaseListController::Cards;

// The values fill SkillInfoData by position, so their order has to match its fields: icon path,
// level, name, note. The result has two entries even if a skill is empty.
std::vector<SkillInfoData> SkillsOf(const SkillUtility& skills) {
  return {{skills.GetSkillIconPath1(), skills.GetSkillLevel1(), skills.GetSkillName1(), skills.GetSkillNote1()},
          {skills.GetSkillIconPath2(), skills.GetSkillLevel2(), skills.GetSkillName2(), skills.GetSkillNote2()}};
}

}  // namespace

// --- the rules ---

void CardRareBreakDetailController::setData() {
  const Shared<CardDetailParamEntity> card = Share::BaseCardInfo;
  cardCommonData = ClassCardCommonData::Of(card);
  const auto cards = CardMstModelRepository::Instance();
  // The left side of the comparison is the row with the highest limit break at the present
  // rare-break level, not the card's present row. If no such row is found, the card's own limit
  // break level is used.
  const auto top = cards->GetLimitBreakMaxCard(card->serial, 0);
  const auto before =
      cards->GetBySerial(card->serial, top ? top->limitBreakLevel : card->limitBreakLevel, card->rareBreakLevel);
  // Rarity and rare-break level rise together: a card of rarity 4 at rare-break level 0 looks for
  // rarity 5 at level 1. With no such row, the after values below repeat the before values or stay
  // empty.
  const auto after = cards->GetDataByRareBreakLevel(card->serial, card->rarity + 1, card->rareBreakLevel + 1);
  SkillUtility beforeSkills;
  beforeSkills.Initialize(card, before);
  std::optional<SkillUtility> afterSkills;
  if (after) afterSkills.emplace().Initialize(card, after);
  const auto parameter = [&](const Shared<CardMstRecord>& row) {
    // Both sides are calculated at the maximum level of their row and with the card's own
    // evolution levels, so the difference shown comes from the rare break and not from the card's
    // present level.
    return ParameterData::CreateParameter(row, row->maxLevel, card->evolutionLevel, card->superEvolutionLevel);
  };
  // CanRareBreak is not set here, because it depends on checkError, which needs the material list;
  // Initialize adds it afterwards.
  CardRareBreakInfoView::InitData data{
      .CurrentLevel = card->currentLevel,
      .BeforeRarity = before->rarity,
      .BeforeRareBreakLevel = before->rareBreakLevel,
      .BeforeMaxParameter = parameter(before),
      .BeforeLeaderSkill = beforeSkills.GetLeaderSkillNote(),
      .BeforeSkillInfoArray = SkillsOf(beforeSkills),
      .AfterRarity = after ? after->rarity : before->rarity,
      .AfterRareBreakLevel = after ? after->rareBreakLevel : before->rareBreakLevel,
      .AfterMaxParameter = after ? parameter(after) : nullptr,
      .AfterLeaderSkill = afterSkills ? std::optional(afterSkills->GetLeaderSkillNote()) : std::nullopt,
      .AfterSkillInfoArray = afterSkills ? std::optional(SkillsOf(*afterSkills)) : std::nullopt,
      .IsRareBreakMax = card->IsRareBreakAndMaxRarity(),
      .IsCurrentLevelSuffice = card->IsMaxLevel() || card->IsRareBreakAndMaxRarity(),
      .HaveMoney = getHaveMoney(),
      .NeedMoney = getNeedMoney()};
  // One changed skill is enough. Without a following row this stays false, and the confirmation
  // popup is given that value.
  isSkillChange = afterSkills && (afterSkills->CompareSkill1(beforeSkills) || afterSkills->CompareSkill2(beforeSkills));
  materialDataList = getMaterialCardInfo();
  viewInitData = data;
}

std::vector<ItemEvolutionFrameView::ClassData> CardRareBreakDetailController::getMaterialCardInfo() const {
  const CardDetailParamEntity& card = *Share::BaseCardInfo;
  const auto serial = CardSerialMstModelRepository::Instance()->GetBySerial(card.serial);
  // The materials depend on rarity, attribute and gear type; a missing serial record is looked up
  // as gear type 0.
  const auto rows = RareBreakCardMaterialMstModelRepository::Instance()->GetDataByCardId(
      card.rarity, static_cast<int>(card.attribute), serial ? serial->gearType : 0);
  return seq::Select(rows, [](const auto& row) {
    // An item the player has no stack of counts as 0 held, so its row still appears with the
    // amount needed.
    const auto stack = ItemDataModelRepository::Instance()->GetByItemMstId(row->itemMstId);
    return ItemEvolutionFrameView::ClassData{
        .iItemMstId = row->itemMstId, .iHaveNum = stack ? stack->num : 0, .iNeedNum = row->num};
  });
}

int CardRareBreakDetailController::getNeedMoney() const {
  const auto price = CardRareBreakPriceMstModelRepository::Instance()->GetDataByRarity(Share::BaseCardInfo->rarity);
  // No price row for this rarity means a cost of 0, so the money check cannot fail for it.
  return price ? price->price : 0;
}

int CardRareBreakDetailController::getHaveMoney() {
  return UserDataModelRepository::Instance()->GetUserData()->virtualMoney;
}

// The reasons are tried in order and the first that applies is returned, so shortages are looked
// at only for a card that meets the rarity, limit break and level conditions.
CardRareBreakDetailController::RareBreakError CardRareBreakDetailController::checkError() const {
  const CardDetailParamEntity& card = *Share::BaseCardInfo;
  const auto reason = [&]() -> std::string {
    if (card.IsRareBreakAndMaxRarity()) return "これ以上レアリティアップできません。";
    if (!card.IsLimitBreakMaxLevel()) return "リミットブレイク段階を満たしていません。";
    if (!card.IsMaxLevel()) return kRareBreakLevelBelowCap;
    // Needed because the Any test below is false for an empty list: a card with no material rows
    // would otherwise pass as if it had everything.
    if (materialDataList.empty()) return "素材が足りません。";
    std::string message;
    // One short row is enough, such as 3 held of 5 needed. If the player also has 1000 of 2000
    // money, the message that remains is the one about money.
    if (seq::Any(materialDataList, [](const auto& row) { return row.iHaveNum < row.iNeedNum; }))
      message = "素材が足りません。";
    // The money message replaces the material message when both fail.
    if (getHaveMoney() < getNeedMoney()) message = "魔力が足りません。";
    return message;
  }();
  const std::string shown = reason.empty() ? "" : Localize(reason);
  // The flag is derived from the text, so an error always has something to show.
  return {.isError = !shown.empty(), .reason = shown};
}

// --- the screen ---

void CardRareBreakDetailController::Initialize() {
  HeaderFooterController::Instance()->SetExplainText(
      "レアリティアップすることでレアリティが1段階上昇し、最大Lvの上限値が上昇します。");
  setData();
  rareBreakError = checkError();
  // Has to be filled in before SetUI receives viewInitData below.
  viewInitData->CanRareBreak = !rareBreakError.isError;
  view->enhanceCharacterView->SetupUI(cardCommonData);
  view->cardPicture->SetUI(Share::BaseCardInfo->cardClipImageName);
  view->iconLongTap->actionClick = Method(this, &CardRareBreakDetailController::OnClickIcon);
  view->iconLongTap->actionLogTap = Method(this, &CardRareBreakDetailController::OnLongTapIcon);
  view->SetUI(*viewInitData);
  view->MakeItem(materialDataList);
  if (!Share::MissionTitleList.empty()) StartRoutine(OpenMissionsNextFrame(&Share::MissionTitleList));
  PopupManager::Instance()->SetActiveMiniLoading(false);
}

void CardRareBreakDetailController::OnClickIcon() {
  SeCallLogic::PlaySeCommonConfirm();
  // Inside a hub the way back leads to the hub's enhance list; standing alone, the screen returns
  // to the rare-break list.
  if (hub) {
    hub->ChangeScene(SceneName::CardEnhanceList, nullptr);
  } else {
    baseController->ChangeScene(SceneName::CardRareBreakList);
  }
}

void CardRareBreakDetailController::OnLongTapIcon() {
  PopupManager::Instance()->ShowPopUp(
      Share::BaseCardInfo, CardDetailRoute::RouteA, Guard([this](const Shared<CardDetailParamEntity>& closed) {
        // The popup hands back the card when it closes, and the character view is set up again
        // from what MarkAsReadCard returns, so it does not go on showing the data from before.
        cardCommonData = ClassCardCommonData::Of(UserInventoryManager::Instance()->MarkAsReadCard(closed));
        view->enhanceCharacterView->SetupUI(cardCommonData);
      }));
}

void CardRareBreakDetailController::OnClickRareBreakConfirm() {
  // The effect takes no tap before its close appears: the button below it would ask again for what was just done.
  if (rareBreakMovie->IsActiveSelf()) return;
  SeCallLogic::PlaySeCommonConfirm();
  // Uses the result worked out in Initialize, so a tap does not repeat the check.
  if (rareBreakError.isError) {
    AlertMessageManager::Instance()->Show(rareBreakError.reason);
    return;
  }
  // The popup gets its materials and the skill-change flag before it opens, so it appears already
  // filled.
  confirmPopup->GetComponent<CardRareBreakConfirmPopupController>()->Initialize(materialDataList, isSkillChange);
  PopupManager::Instance()->OpenPopup(EnumPopupType::Normal, confirmPopup, Localize("レア度上限解放確認"));
}

void CardRareBreakDetailController::OnClickExecRareBreak() {
  // The input filter lifts after five seconds; a second tap while the request is out sends nothing.
  if (isRequesting) return;
  // Bracketed like the other growth requests, so that the back key cannot leave the presentation.
  GrowthRequest::Begin();
  FilterManager::Instance()->CanvasFilterView(true, 5);
  StartRoutine(doRareBreakProcess(Method(this, &CardRareBreakDetailController::OnRareBreakDone)));
}

Routine CardRareBreakDetailController::doRareBreakProcess(Callback<> callback) {
  // Set before the routine first waits and cleared as soon as the answer is in, whether accepted
  // or refused; otherwise a refusal would block every later attempt.
  isRequesting = true;
  const auto answer = co_await Answer(CardApi::CardRareBreak, Share::BaseCardInfo->cardDataId, kErrorsHere);
  isRequesting = false;
  if (!answer) {
    // A refusal ends here without the callback, so no presentation starts and the shared values
    // stay as they were.
    GrowthRequest::Refused();
    co_return;
  }
  Share::MissionTitleList = answer->achievementMissionTitleList;
  // Kept apart from BaseCardInfo, so the card before and the card after the rise are both
  // available.
  Share::AfterCardInfo = MakeShared<CardDetailParamEntity>(answer->CardData);
  // Enters the reached rare-break level in the local pictorial data. Without a master row the
  // serial and level are unknown, so nothing is written and the presentation still follows.
  if (const auto master = CardMstModelRepository::Instance()->GetByCardId(answer->CardData->cardMstId)) {
    const auto seen = MakeShared<PictorialRareBreakDataRecord>();
    seen->userId = answer->UserData->userId;
    seen->serial = master->serial;
    seen->rareBreakLevel = master->rareBreakLevel;
    PictorialRareBreakDataModelRepository::Instance()->InsertOrReplace(seen);
  }
  // Called last, so whatever it starts finds the shared values already filled.
  callback();
}

void CardRareBreakDetailController::OnRareBreakDone() {
  // Lifts the input filter now instead of leaving it to its time limit. The header and footer
  // hidden below stay away until finishMovie brings them back.
  FilterManager::Instance()->CanvasFilterView(false);
  PopupManager::Instance()->SetActiveMiniLoading(false);
  confirmPopup->GetComponent<PopupInner>()->ClosePopup();
  HeaderFooterController::Instance()->HeaderHooterActive(false);
  startMovie();
}

void CardRareBreakDetailController::startMovie() {
  rareBreakMovie->SetActive(true);
  const Ref<CardRareBreakMovie> movie = rareBreakMovie->GetComponent<CardRareBreakMovie>();
  // The callback is set before the movie starts, so that its end cannot be missed. While the movie
  // object is active, OnClickRareBreakConfirm ignores taps.
  movie->callBackFinishMove = Method(this, &CardRareBreakDetailController::finishMovie);
  movie->StartMovie();
}

void CardRareBreakDetailController::finishMovie() {
  HeaderFooterController::Instance()->HeaderHooterActive(true);
  // Hiding the movie object also makes the confirm button respond again.
  rareBreakMovie->SetActive(false);
  showResultView();
}

}  // namespace Lumo
