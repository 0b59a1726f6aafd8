/*
 * Draws the event screen for both forms, the cup and the limited arena, and passes its button taps
 * to the controller, some after a check of the period or of the player's standing. The setters
 * write given values into widgets and ask the controller, the repositories or the clock logic
 * where a button depends on them. SetUI has to run before the streak setters, because it stores
 * the win count from which the bonus starts. SetLimitedArenaView leads through the button setter
 * to the result marks of each battle row. Battles and decks are numbered from 1, the rows from 0.
 */
#include "outgame/arena/pvp_event_view.h"

#include "api/records/limited_arena_records.h"
#include "base/format.h"
#include "base/seq.h"
#include "core/localize/localize_manager.h"
#include "data/entity/card/card_detail_param_entity.h"
#include "data/entity/card/card_logic.h"
#include "data/master/challenge_cup_repositories.h"
#include "data/master/limited_arena_repositories.h"
#include "data/master/records/challenge_cup.h"
#include "data/player/records/card_records.h"
#include "data/player/user_inventory_manager.h"
#include "data/player/user_repositories.h"
#include "data/save/temp_data_manager.h"
#include "engine/animation/animated.h"
#include "engine/ui/controls.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "outgame/arena/get_condition_cell_view.h"
#include "outgame/arena/pvp_event_controller.h"
#include "outgame/arena/pvp_rank_logic.h"
#include "outgame/arena/pvp_reward_list_view.h"
#include "outgame/arena/pvp_utility.h"
#include "outgame/party/popups/rule_popups.h"
#include "outgame/party/rules/party_limited_arena_logic.h"
#include "screen/card/card_icon_generator.h"
#include "screen/format/format_utility.h"
#include "screen/overlay/alert_message_manager.h"
#include "screen/popup/popup_manager.h"
#include "screen/show_picture.h"
#include "screen/ui_sound.h"
#include "screen/widget/button_ext.h"
#include "screen/widget/long_tap_view.h"

namespace Lumo {
namespace {

constexpr Color kGreyLabel{0.7f, 0.7f, 0.7f, 1};
// Darker than kGreyLabel and used by SetCanTouchSearchButton alone, so the two ways of greying the
// search label differ slightly.
constexpr Color kGreyTouchLabel{0.6f, 0.6f, 0.6f, 1};
constexpr float kRewardIconScale = 0.6f;
constexpr char kOffence[] = "offence";

// Localizes the text itself, so callers pass the raw Japanese string; localizing it beforehand
// would do so twice.
void Toast(const std::string& text) { AlertMessageManager::Instance()->Show(Localize(text)); }

// True only between the end of the cup's battles and its next phase, as the BATTLE_CLOSE state
// tells it. SetUI uses it to grey the party edit button.
bool IsCupResultPeriod() {
  return ChallengeCupMstModelRepository::Instance()->IsEventDo() ==
         ChallengeCupMstModelRepository::EVENT_TYPE::BATTLE_CLOSE;
}

// Changes the look through the button's image and leaves its tap handling alone. A missing button,
// or one without a UiImage, is skipped.
void Grey(const Ref<SceneObject>& button, bool isGrey) {
  const auto image = button ? button->GetComponent<UiImage>() : nullptr;
  if (image) CardLogic::updateButtonAlpha(image, isGrey, 0.5f);
}

// A party's leader: its character card in the first slot.
Shared<DeckCardDataRecord> LeaderSlot(const SharedList<DeckCardDataRecord>& cards) {
  // Both indices count from 1. The result is null when no card holds that place, so callers test
  // it before reading the card.
  return seq::Find(cards, [](const auto& card) { return card->deckIndex == 1 && card->cardIndex == 1; });
}

}  // namespace

void PvpEventView::OnClickRanking() { controller->ShowRank(); }
void PvpEventView::OnClickReward() { controller->ShowRewardList(); }
void PvpEventView::OnClickRuleButton() { controller->ShowRulePopup(); }
void PvpEventView::OnClickLimitedArenaRanking() { controller->ShowLimitedArenaRank(); }
void PvpEventView::OnClickLimitedArenaReward() { controller->ShowLimitedArenaRewardList(); }
void PvpEventView::OnClickLimitedArenaRewardGet() { controller->GetLimitedArenaReward(); }
void PvpEventView::OnClickLimitedOpponentBtn(int deckIndex) { controller->ViewLimitedArenaOpponentInfo(deckIndex); }
void PvpEventView::OnClickLimitedArenaOffence(int deckNum) { controller->TransitionLimitedArenaPartySetting(deckNum); }
void PvpEventView::OnclickLimitedBattleStart() { controller->LimitedArenaBattleStart(); }
void PvpEventView::PlayConformSE() { UiSound::PlayConfirm(); }

void PvpEventView::OnClickRewardGet() {
  // A reward can be asked for only once the event is closed and IsNotRanking() holds.
  // SetUIRewardGetTime uses the same two conditions to light the reward area, so the two have to
  // change together.
  if (controller->IsOpenPvpEvent() || !controller->IsNotRanking()) return Toast("受け取れる報酬はありません。");
  controller->GetReward();
  // The badge goes as soon as the call returns, whatever becomes of the reward. A later SetUI sets
  // it again from the BattleArenaCanReceiveReward flag.
  objRewardBadge->SetActive(false);
}

void PvpEventView::OnClickSerachEnemy() {
  // The period is asked of the controller at the tap, not taken from how the button was last
  // drawn, so a button that still looks lit cannot start a search outside the period.
  if (!controller->IsOpenPvpEvent()) return Toast("開催期間外です。");
  controller->CheckFP();
}

void PvpEventView::OnClickPartyEdit() {
  if (!controller->IsOpenPvpEvent()) return Toast("開催期間外です。");
  controller->TransitionPartySetting();
}

void PvpEventView::OnClickLimitedArenaRule() {
  // The popup opens only when the controller reports that the rule could be created; otherwise the
  // tap shows nothing from here.
  if (controller->CreateLimitedArenaRule())
    PopupManager::Instance()->OpenPopup(EnumPopupType::Normal, ruleLimitedArenaPopup, "");
}

void PvpEventView::OnClickLimitedArenaPointDetail() {
  // The point button stays tappable for players who did not qualify, so the tap explains why there
  // are no details instead of opening an empty popup.
  if (!controller->isPassingUser()) return controller->ShowAlertPopup(PvpUtility::NotPassingLimitedArenaUserMessage);
  PopupManager::Instance()->OpenPopup(EnumPopupType::Normal, pointDetailPopup, Localize("詳細"));
}

// The cup.

void PvpEventView::SetUI(const ClassData& data) {
  // Stored first, because SetUIWinContinue below compares the streak with it, and so does each
  // later update of the streak's timer.
  iStartBonusVictoryCount = data.iStartBonusVictoryCount;
  textAreaP->SetText(FormatUtility::ToStringNumber(data.iAreaP));
  textAccumulationP->SetText(FormatUtility::ToStringNumber(data.iAccumulationP));
  textBattleNum->SetText(FormatUtility::ToStringNumber(data.iBattleNum));
  textWinNum->SetText(FormatUtility::ToStringNumber(data.iWinNum));
  textLoseNum->SetText(FormatUtility::ToStringNumber(data.iLoseNum));
  textWinRange->SetText(ToText(data.fWinRange) + "%");
  textRanking->SetText(data.strRanking);
  SetUIWinContinue(data.iWinContinue, data.iWinNextBonus);
  setNextRankReward(data.nextRewardList);
  // The edit button is greyed only in the result period, while its tap is judged by
  // IsOpenPvpEvent(); the grey is a look and not the lock.
  SetAlphaPartyEditButton(IsCupResultPeriod());
  SetSearchButtonImage(controller->IsOpenPvpEvent());
  rankParts->SetUI({data.strRankName});
  // The flag lives outside the view, so the badge that OnClickRewardGet hid returns here if the
  // flag is still set.
  objRewardBadge->SetActive(TempDataManager::Instance()->BattleArenaCanReceiveReward);
}

void PvpEventView::SetUIWinContinue(int winContinue, int nextBonus) {
  textWinContinue->SetText(ToText(winContinue));
  SetActiveBonusBlock(winContinue, nextBonus, true);
}

// Exactly one of the two blocks is shown. With a start count of 3, a streak of 3 or more shows the
// bonus and a streak of 2 the other block. Passing isActive as false forces the other block
// whatever the streak is.
void PvpEventView::SetActiveBonusBlock(int winContinue, int nextBonus, bool isActive) {
  const bool isOn = isActive && winContinue >= iStartBonusVictoryCount;
  objBonusOn->SetActive(isOn);
  objBonusOff->SetActive(!isOn);
  if (isOn) {
    textBonus->SetText(ToText(nextBonus) + "P");
  } else {
    textNeedWin->SetText(ToText(iStartBonusVictoryCount - winContinue + 1));
  }
}

// Once the window has passed, the view shows no streak although the season still holds one.
void PvpEventView::SetUIWInContinueTime(bool isActive, const std::string& time, int winContinue, int nextBonus) {
  // Both conditions are needed: a streak of 0 is drawn like a lapsed one even while the window
  // runs.
  if (winContinue > 0 && isActive) {
    textWinContinueTime->SetText(time);
    textWinContinue->SetText(ToText(winContinue));
    SetActiveBonusBlock(winContinue, nextBonus, true);
    return;
  }
  textWinContinueTime->SetText("00:00:00");
  // The streak goes in as 0, not as winContinue, so that the wins still needed are counted from
  // the beginning and match the zero shown beside them.
  SetActiveBonusBlock(0, 0, false);
  textWinContinue->SetText("0");
}

// The reward area lights only when the reward is not yet taken, there is a time to show, the event
// is closed and IsNotRanking() holds. An empty text therefore also turns it off, and the on and
// off objects are always opposite.
void PvpEventView::SetUIRewardGetTime(bool isDone, const std::string& text) {
  textRewardTime->SetText(text);
  const bool isOn = !isDone && !text.empty() && !controller->IsOpenPvpEvent() && controller->IsNotRanking();
  objRewardTime->SetActive(isOn);
  objRewardOn->SetActive(isOn);
  objRewardOff->SetActive(!isOn);
}

void PvpEventView::SetUIRemainTime(const std::string& text) {
  // An empty text clears the label, which would otherwise show the words for the remaining time
  // with no time after them.
  textRemainTime->SetText(text.empty() ? "" : Localize("終了まで{0}", text));
}

// Shares the button's material and label colour with SetCanTouchSearchButton, so whichever is
// called last decides them. Only this one also tints the image.
void PvpEventView::SetSearchButtonImage(bool isInPeriod) {
  if (const auto ext = searchButton->GetComponent<ButtonExt>()) ext->SetActiveMaterial(isInPeriod);
  if (const auto image = searchButton->GetComponent<UiImage>()) image->color = isInPeriod ? Color::White() : kGreyLabel;
  textSearch->color = isInPeriod ? Color::White() : kGreyLabel;
}

// The text serves as a flag and is not displayed: an empty one greys the button, and any other
// lights it.
void PvpEventView::SetCanTouchSearchButton(const std::string& text) {
  const bool isOn = !text.empty();
  if (const auto ext = searchButton->GetComponent<ButtonExt>()) ext->SetActiveMaterial(isOn);
  textSearch->color = isOn ? Color::White() : kGreyTouchLabel;
}

void PvpEventView::SetAlphaPartyEditButton(bool isGrey) { Grey(partyEditButton, isGrey); }

// The icon's path is built from the item id, so item 12 loads "Asset/Image/Item/mini/12.png". The
// count is read from the inventory at the call, so newly received stacks must be stored before it,
// as PvpEventRewards does before showing the medals.
void PvpEventView::SetShopData(int itemMstId) {
  ShowPicture(imageShopIcon, Format("Asset/Image/Item/mini/{0}.png", itemMstId));
  textMedalNum->SetText(FormatUtility::ToStringNumber(UserInventoryManager::Instance()->NumItem(itemMstId)));
}

void PvpEventView::setNextRankReward(const SharedList<ChallengeCupPointAchievementRewardMstRecord>& rewards) {
  // With no next reward the whole block is hidden, though the slots are still handed the empty
  // list.
  objNextReward->SetActive(!rewards.empty());
  FillRewardSlots(rewardSlots, rewardLongTaps, RewardIconsOf(rewards), rewardCardDetailData, kRewardIconScale);
}

void PvpEventView::StandParty(const std::vector<ArenaPartyStands::AvatarData>& avatars,
                              const Ref<SceneObject>& parent) {
  partyStands->Stand(avatars, parent);
}

void PvpEventView::SetChallengeCupEffect(bool isActive) { objCupEffect->SetActive(isActive); }
void PvpEventView::SetActiveRuleButton(bool isActive) { ruleButton->SetActive(isActive); }
void PvpEventView::SetActiveRuleBonusImage(bool isActive) { objRuleBonus->SetActive(isActive); }

void PvpEventView::SetViewMode(bool isCup) {
  // The two roots always take opposite states, so switching the form needs only this one call.
  objCupRoot->SetActive(isCup);
  objLimitedRoot->SetActive(!isCup);
}

// The limited arena.

void PvpEventView::SetLimitedArenaOpenTime(DateTime start, DateTime closeBattle) {
  textOpenTime->SetText(
      Format("{0} 〜 {1}", start.ToString("yyyy/MM/dd HH:mm"), closeBattle.ToString("yyyy/MM/dd HH:mm")));
}

void PvpEventView::SetLimitedArenaViewMode(bool isParticipant) {
  objDeckParts->SetActive(isParticipant);
  objLimitedRankParts->SetActive(isParticipant);
  objRewardMessage->SetActive(isParticipant);
  objConfirmGroup->SetActive(!isParticipant);
  // The last argument stays true, so for someone who does not take part these buttons are dimmed
  // but still answer taps. That is how the point button can reach the alert in
  // OnClickLimitedArenaPointDetail.
  for (const auto& button : {limitedPartyEditButton, pointButton, rewardReceiptButton, ButtonBattle})
    setActiveButton(button, isParticipant, true);
}

// The player and the season must be present, as both are read without a test. The ranking and the
// PvpUserData may be null: the rank and symbol then become 0 and the grade an empty string. The
// unnamed flag has no effect.
void PvpEventView::SetLimitedArenaView(const LimitedArenaTopRes& res, bool, bool isFixedOffence, bool isNotEndToday) {
  const auto& player = *res.PlayerUser;
  const auto& season = *player.LimitedArenaUserSeasonData;
  textLimitedPoint->SetText(ToText(season.accumulationPoint));
  textLimitedRanking->SetText(ToText(player.RankingData ? player.RankingData->rank : 0));
  textLimitedWin->SetText(ToText(season.win));
  textLimitedLose->SetText(ToText(season.lose));
  const std::string grade = player.PvpUserData ? player.PvpUserData->grade : std::string();
  limitedRankParts->SetUI({grade});
  // Only league types 1 and 2 write the label; for another value it keeps the text it had.
  if (season.leagueType == 2) textLeague->SetText("S1");
  if (season.leagueType == 1) textLeague->SetText("Master");
  const int symbol = player.PvpUserData ? player.PvpUserData->limitedArenaSymbolType : 0;
  // Symbol 0 hides both images, 1 shows the background alone, and 2 shows the background with its
  // number.
  imageChampionBg->SetEnabled(symbol != 0);
  imageChampionNo->SetEnabled(symbol == 2);
  if (symbol == 2) {
    PvPRankEntity::ShowEntry(imageChampionBg, imageChampionNo, PvpUtility::limitedArenaSSRankNo,
                             PvpUtility::limitedArenaSSRankImageNo);
  } else if (symbol == 1) {
    PvPRankEntity::ShowEntry(imageChampionBg, imageChampionNo, PvpUtility::limitedArenaGMRankNo, -1);
    // Comes after ShowEntry, which is handed this image too, so that the number stays off for
    // symbol 1 whatever that call did to it.
    imageChampionNo->SetEnabled(false);
  }
  SetPointDetailList(res);
  setViewLimitedArenaButton(res, LimitedArenaMstModelRepository::Instance()->IsInBattlePeriod());
  // Lit only when the offence is fixed, today's end has not been reached and IsAfterNoon() holds.
  // It stays tappable when dimmed, unlike limitedArenaBattleButton, which is switched off together
  // with its look.
  setActiveButton(ButtonBattle, isFixedOffence && isNotEndToday && PartyLimitedArenaLogic::IsAfterNoon(), true);
}

void PvpEventView::SetPointDetailList(const LimitedArenaTopRes& res) {
  // The old rows go first, since this runs with each SetLimitedArenaView and the list would
  // otherwise grow by a full set every time.
  objPointDetailContent->DestroyChildren();
  const auto& rows = res.PlayerUser->DefenceAccumulationPointList;
  textNotExist->SetActive(rows.empty());
  for (const auto& row : rows) {
    const auto cell = Instantiate(ui::View<GetConditionCellView>(), objPointDetailContent);
    cell->GetComponent<GetConditionCellView>()->SetUI(row->BonusText, row->BonusPoint);
  }
}

// Every offence party must have a leader; a party without a leader card is incomplete.
void PvpEventView::setViewLimitedArenaButton(const LimitedArenaTopRes& res, bool isInPeriod) {
  setActiveButton(pointButton, true, true);
  // In reward time or outside the battle period both buttons are dimmed and dead, whatever the
  // parties look like.
  if (res.isReceiveRewardTime || !isInPeriod) {
    setActiveButton(limitedArenaBattleButton, false, false);
    setActiveButton(defencePartySetButton, false, false);
  } else {
    // The defence party can be set only until IsAfterNoon() turns true; the same check then lets
    // SetLimitedArenaView light ButtonBattle.
    const bool isAfter11 = PartyLimitedArenaLogic::IsAfterNoon();
    setActiveButton(defencePartySetButton, !isAfter11, !isAfter11);
    // Fighting needs both a next battle, whose id is at least 1, and a leader in each offence
    // party; an id of 0 keeps the button shut even with complete parties.
    const bool canFight = res.PlayerUser->NextLimitedArenaBattleDataId >= 1 && isCompleteOffenceDecks(res);
    setActiveButton(limitedArenaBattleButton, canFight, canFight);
  }
  // Runs after either branch, because outside the battle period the rows must be cleared and
  // closed as well.
  setResultsIcon(res, isInPeriod);
}

bool PvpEventView::isCompleteOffenceDecks(const LimitedArenaTopRes& res) {
  return seq::All(res.PlayerUser->contentList, [](const auto& content) {
    // Parties of another type pass unseen, so an unfinished defence party does not block the
    // battle button.
    if (content->DeckData->type != kOffence) return true;
    const auto leader = LeaderSlot(content->DeckCardDataList);
    // A slot record may exist without a card in it, so the card's id is checked as well: an id of
    // 0 counts as no leader.
    return leader && leader->cardDataId >= 1;
  });
}

void PvpEventView::SetUILimitedArenaRule(const LimitedArenaRuleData& data) { popupLimitedArenaRuleView->SetUI(data); }

void PvpEventView::setResultsIcon(const LimitedArenaTopRes& res, bool isInPeriod) {
  // All four marks of each row are cleared first, because the loop below sets them only for
  // decided battles; a mark from an earlier answer would otherwise stay.
  for (const BattleRow& row : battleRows) {
    for (const auto& mark : {row.playerWin, row.playerLose, row.opponentWin, row.opponentLose}) mark->SetActive(false);
  }
  // This only shuts buttons. SetActiveLimitedArenaOffenceSettingButton can light the offence ones
  // again, so a call to it after this one overrides the closing.
  const auto close = [](const BattleRow& row) {
    setActiveButton(row.offenceButton, false, false);
    setActiveButton(row.opponentButton, false, false);
  };
  if (res.isReceiveRewardTime || !isInPeriod) {
    for (const BattleRow& row : battleRows) close(row);
    return;
  }
  const auto user = UserDataModelRepository::Instance()->GetUserData();
  const int me = user ? user->userId : 0;
  using Status = PvpUtility::LimitedArenaBattleStatus;
  for (const auto& battle : res.PlayerUser->LimitedArenaBattleDataList) {
    // The battle number counts from 1: battle 3 is drawn in row index 2. A number that has no row,
    // such as 0, is skipped.
    const int index = battle->battleNo - 1;
    if (index < 0 || index >= kLimitedDecks) continue;
    const BattleRow& row = battleRows[index];
    // A win by default counts for the player without looking at the winner's id; an ended battle
    // counts only if that id is the player's own.
    const bool isWon = battle->status == static_cast<int>(Status::WinByDefault) ||
                       (battle->status == static_cast<int>(Status::EndBattle) && battle->winnerUserId == me);
    if (battle->status == static_cast<int>(Status::WinByDefault) ||
        battle->status == static_cast<int>(Status::EndBattle)) {
      // The two sides mirror each other: a won battle marks the player's win and the opponent's
      // loss, and any other decided battle the reverse. Undecided battles keep all four marks off.
      row.playerWin->SetActive(isWon);
      row.opponentLose->SetActive(isWon);
      row.playerLose->SetActive(!isWon);
      row.opponentWin->SetActive(!isWon);
    }
    // A battle under way or over no longer lets its parties be opened from the row. A win by
    // default is not among these, so its buttons are left as they were.
    if (battle->status == static_cast<int>(Status::EndBattle) || battle->status == static_cast<int>(Status::InBattle))
      close(row);
  }
}

void PvpEventView::SetLimitedArenaRemainTime(const std::string& text) { textTimeLimit->SetText(text); }
void PvpEventView::ViewLimitedArenaBattleTime(bool isShown) { textTimeLimit->Object()->SetActive(isShown); }

void PvpEventView::ViewRankIcon(bool isShown) {
  // Both images follow the one flag without regard to the symbol, so a call after
  // SetLimitedArenaView replaces the choice made there.
  imageChampionBg->SetEnabled(isShown);
  imageChampionNo->SetEnabled(isShown);
}

void PvpEventView::SetLimitedArenaRewardButton(bool isButton, bool isMessage, const std::string& text) {
  objLimitedRewardOn->SetActive(isButton);
  objLimitedRewardOff->SetActive(!isButton);
  // The message needs a qualified player as well as the flag. SetLimitedArenaViewMode switches the
  // same object, so the later of the two calls decides.
  objRewardMessage->SetActive(isMessage && controller->isPassingUser());
  if (isMessage) textLimitedRewardDate->SetText(text);
}

void PvpEventView::SetLimitedArenaOffenceIcon(const std::map<int, Shared<CardDataRecord>>& leaders) {
  // Every icon is hidden before the loop, so a deck that is missing from the map, or has no card,
  // ends up without one instead of keeping an old leader.
  for (const BattleRow& row : battleRows) row.offenceIcon->SetActive(false);
  for (const auto& [deckIndex, card] : leaders) {
    // The map's keys are deck numbers from 1 to kLimitedDecks. Deck 2 fills row index 1, and a key
    // outside the range would reach past the rows.
    if (!card || deckIndex < 1 || deckIndex > kLimitedDecks) continue;
    BattleRow& row = battleRows[deckIndex - 1];
    CardIconGenerator::ShowCard(row.offenceCard, row.offenceIcon,
                                ClassCardCommonData::Of(MakeShared<CardDetailParamEntity>(card)));
    row.offenceCard->SetActiveAll(false);
    row.offenceIcon->SetActive(true);
  }
}

void PvpEventView::SetLimitedArenaOpponentIcon(const std::map<int, Shared<CardDataRecord>>& leaders,
                                               bool isWinByDefault) {
  for (const BattleRow& row : battleRows) {
    row.opponentIcon->SetActive(false);
    row.opponentButton->SetActive(false);
  }
  // Returning after the rows are hidden leaves a win by default with no opponent icons and no
  // opponent buttons.
  if (isWinByDefault) return;
  for (const auto& [deckIndex, card] : leaders) {
    if (!card || deckIndex < 1 || deckIndex > kLimitedDecks) continue;
    BattleRow& row = battleRows[deckIndex - 1];
    CardIconGenerator::ShowCard(row.opponentCard, row.opponentIcon,
                                ClassCardCommonData::Of(MakeShared<CardDetailParamEntity>(card)));
    row.opponentCard->SetActiveAll(false);
    row.opponentIcon->SetActive(true);
    // The button comes back together with its icon, so only a deck whose leader is known offers
    // its opponent for viewing.
    row.opponentButton->SetActive(true);
  }
}

// Greyed buttons stay tappable unless a setter disables them.
void PvpEventView::setActiveButton(const Ref<SceneObject>& button, bool isActive, bool isEnabled) {
  // isActive decides the look and isEnabled the tap, independently of each other. A null button is
  // accepted, so callers can pass one that the layout does not have.
  if (!button) return;
  if (const auto ext = button->GetComponent<ButtonExt>()) ext->SetActiveMaterial(isActive);
  // A button drawn by its children, such as a party's icon, is dimmed whole.
  if (const auto image = button->GetComponent<UiImage>()) {
    // The helper takes a grey flag, the opposite of isActive, hence the negation. Its 0.5 matches
    // the alpha used below for buttons without an image of their own.
    CardLogic::updateButtonAlpha(image, !isActive, 0.5f);
  } else {
    SetAlphaOf(*button, isActive ? 1.0f : 0.5f);
  }
  if (const auto tap = button->GetComponent<UiButton>()) tap->interactable = isEnabled;
}

void PvpEventView::SetActiveLimitedArenaDefenceSettingButton(bool isActive, bool isEnabled) {
  setActiveButton(limitedPartyEditButton, isActive, isEnabled);
}

void PvpEventView::SetActiveLimitedArenaOffenceSettingButton(bool isActive, bool isEnabled) {
  // Applies one state to the offence button and the edit button of every row, including rows that
  // setResultsIcon closed, so the order of the two calls matters.
  for (const BattleRow& row : battleRows) {
    setActiveButton(row.offenceButton, isActive, isEnabled);
    setActiveButton(row.offenceEditButton, isActive, isEnabled);
  }
}

void PvpEventView::SetActiveLimitedArenaRewardButton(bool isActive, bool isEnabled) {
  setActiveButton(limitedRewardButton, isActive, isEnabled);
}

void PvpEventView::SetActiveLimitedArenaRuleButton(bool isActive, bool isEnabled) {
  setActiveButton(limitedRuleButton, isActive, isEnabled);
}

}  // namespace Lumo
