// The cup's search for an opponent: the FP check, the list of opponents and its renewal, the choice and the matching
// that hands the battle to the cup party screen.
#include "outgame/arena/pvp_event_opponents.h"
#include "api/answer.h"
#include "api/endpoints/challenge_cup_api.h"
#include "base/seq.h"
#include "core/constants/common_const.h"
#include "core/localize/localize_manager.h"
#include "data/entity/arena_entities.h"
#include "data/entity/card/card_logic.h"
#include "data/player/recover_time_calc.h"
#include "data/player/user_inventory_manager.h"
#include "data/player/user_repositories.h"
#include "outgame/arena/challenge_cup_point_logic.h"
#include "outgame/arena/pvp_event_cup.h"
#include "outgame/arena/pvp_event_info_view.h"
#include "outgame/arena/pvp_event_view.h"
#include "outgame/arena/pvp_opponent_select_view.h"
#include "outgame/arena/pvp_rank_logic.h"
#include "outgame/arena/pvp_utility.h"
#include "outgame/party/rules/party_strength_logic.h"
#include "screen/card/card_icon_generator.h"
#include "screen/item/use_item_popup_view.h"
#include "screen/popup/popup_manager.h"
#include "screen/scene/base_controller.h"

namespace Lumo {
namespace {

// Takes the player from the FP check to a battle in the cup. The opponents come from the server
// into opponentDataList, are shown in a popup, and the chosen one is matched in a routine before
// the scene changes. The list, the battle id and the match flag are shared by these steps, so a
// new search or renewal resets the list, the choice and the flag first. The season record in the
// standing supplies the streak and the point estimates.
void SetMiniLoading(bool isActive) { PopupManager::Instance()->SetActiveMiniLoading(isActive); }

std::vector<PvpEventOpponents::OpponentData> OpponentsOf(const SharedList<OpponentChallengeCupUser>& list) {
  std::vector<PvpEventOpponents::OpponentData> opponents;
  for (const auto& entry : list) opponents.push_back({entry->OpponentChallengeCupUserSeasonData, entry->OpponentUser});
  return opponents;
}

}  // namespace

// With FP left, a list already held is shown again without a new request. Without FP, an FP item
// leads to its use popup, whose closing runs this check again: at 0 FP with one item, using it
// leads on to the opponents. With neither, a message is shown.
void PvpEventOpponents::CheckFP() {
  if (RecoverTimeCalc::recoverFp() > 0) {
    if (!opponentDataList.empty()) return ShowPopupOpponentList();
    SetMiniLoading(true);
    // On failure the request has already shown its errors, so the loading sign is all that is left
    // to take down. On success ShowPopupOpponentList takes it down.
    return GetOpponentUserList(
        screen.Guard([this](bool isFound) { isFound ? ShowPopupOpponentList() : SetMiniLoading(false); }));
  }
  if (UserInventoryManager::Instance()->NumItem(CommonConst::FP_ITEM_ID) >= 1) {
    views.popupUseItem->Initialize(UseItemPopupView::EnumItemType::FP);
    PopupManager::Instance()->OpenPopup(
        EnumPopupType::Normal, views.popupUseItem->Object(), Localize("{0}不足", CommonConst::FP_NAME),
        screen.Guard([this] { views.popupUseItem->SetActionUseItemClose(screen.Guard([this] { CheckFP(); })); }));
    return;
  }
  PopupManager::Instance()->OpenPopupOk(EnumPopupType::Normal,
                                        Localize(std::string(CommonConst::FP_NAME) + "が不足しています。"), "");
}

// Appends to the list and doesn't clear it, so both callers empty it before their request. An
// answer without battle data sets the battle id to 0.
void PvpEventOpponents::TakeOpponents(const Shared<ChallengeCupBattleData>& battle,
                                      const std::vector<OpponentData>& opponents) {
  battleData = battle;
  challengeBattleId = battle ? battle->challengeCupBattleDataId : 0;
  for (const auto& opponent : opponents) opponentDataList.push_back(opponent);
}

void PvpEventOpponents::GetOpponentUserList(Callback<void(bool)> onFinished) {
  isDoneMatch = false;
  selectedOpponentData.reset();
  // Cleared before the request and not on its answer. If the request fails, the list stays empty
  // and the next CheckFP asks the server again.
  opponentDataList.clear();
  ChallengeCupApi::GetOpponentUserList(
      standing.ChallengeCupEventId, screen.Guard([this, onFinished](const Shared<ChallengeCupGetOpponentListRes>& res) {
        TakeOpponents(res->ChallengeCupBattleData, OpponentsOf(res->OpponentChallengeCupUserList));
        if (onFinished) onFinished(true);
      }),
      screen.Guard([this, onFinished](const Errors& errors) {
        screen.OnShowErrorPopup(errors);
        if (onFinished) onFinished(false);
      }));
}

// Works like the first search but also sends the current battle id. That id isn't reset here, so
// after a failure a further renewal can still send it.
void PvpEventOpponents::RematchingOpponentUserList(Callback<void(bool)> onFinished) {
  isDoneMatch = false;
  selectedOpponentData.reset();
  opponentDataList.clear();
  ChallengeCupApi::RematchingOpponentUserList(
      standing.ChallengeCupEventId, challengeBattleId,
      screen.Guard([this, onFinished](const Shared<ChallengeCupGetOpponentListRes>& res) {
        TakeOpponents(res->ChallengeCupBattleData, OpponentsOf(res->OpponentChallengeCupUserList));
        if (onFinished) onFinished(true);
      }),
      screen.Guard([this, onFinished](const Errors& errors) {
        screen.OnShowErrorPopup(errors);
        if (onFinished) onFinished(false);
      }));
}

PvpOpponentSelectView::OpponentViewData PvpEventOpponents::CreateOpponentViewData(int index,
                                                                                  const OpponentData& opponent) const {
  const auto& season = *standing.challengeCupUserSeasonData;
  const int base = ChallengeCupPointLogic::GetWinPoint(season.rank, opponent.PvpDataRecord->rank);
  // The boost depends on the number of battles fought, wins and losses together: 3 wins and 2
  // losses count as 5. With a base of 100, a boost of 20 and a streak bonus of 10, the estimate is
  // 130.
  const int boost = ChallengeCupPointLogic::GetBoostBonus(season.win + season.lose, base);
  // The bonus of the streak held now, not of the one that the win would make.
  const int streak = ChallengeCupPointLogic::GetConsecutiveBonusPoint(season.consecutiveVictories);
  return {
      .OpponentIndex = index,
      .EstimationWinPoint = base + boost + streak,
      .UserInfoViewData = PvpViewDataLogic::CreateUserInfoViewData(*opponent.PvpUserEntity, *opponent.PvpDataRecord),
      .UnitListViewData = PvpViewDataLogic::CreateUnitIconListViewData(*opponent.PvpUserEntity)};
}

void PvpEventOpponents::ShowPopupOpponentList() {
  const auto user = UserDataModelRepository::Instance()->GetUserData();
  PvpOpponentSelectView::PlayerViewData player;
  player.UserInfoViewData = {
      .UserData = user,
      .RankName = PvpRankLogic::GetRankName(*standing.challengeCupUserSeasonData),
      .RankingNum = standing.challengeCupRankingData ? standing.challengeCupRankingData->rank : 0,
      .PartyStrength = PartyStrengthLogic::CalcPartyTotalStrength(standing.partyDataEntity)};
  player.UnitListViewData.CardIconViewDataList =
      CardIconLogic::CreateCardIconViewDatas(standing.deckGearCardDataList, false);
  player.BattleRecordViewData = PvpViewDataLogic::CreateBattleRecordViewData(*standing.challengeCupUserSeasonData);
  views.opponentSelectView->SetPlayerInfo(player);
  std::vector<PvpOpponentSelectView::OpponentViewData> opponents;
  for (size_t index = 0; index < opponentDataList.size(); ++index)
    opponents.push_back(CreateOpponentViewData(static_cast<int>(index), opponentDataList[index]));
  // Sorts by ranking number upwards, and within equal numbers by strength downwards, hence the
  // minus. Rank 5 with 3000, rank 5 with 4000 and rank 2 with 1000 come out as rank 2, then 4000,
  // then 3000.
  opponents = seq::SortedBy(opponents, [](const auto& opponent) {
    return std::pair(opponent.UserInfoViewData.RankingNum, -opponent.UserInfoViewData.PartyStrength);
  });
  views.opponentSelectView->SetOpponentList(opponents);
  // The choice comes back as OpponentIndex, which was given before sorting and still points into
  // opponentDataList. The position on screen would pick the wrong opponent.
  views.opponentSelectView->SetOnSelectAction(screen.Guard(
      [this](const PvpOpponentSelectView::ResultSelect& result) { OnSelectOpponent(result.Opponent.OpponentIndex); }));
  views.opponentSelectView->SetOnRequestChangeAction(screen.Guard([this] { SetChangeOpponent(); }));
  SetMiniLoading(false);
  PopupManager::Instance()->OpenPopup(EnumPopupType::NoTitleClose, views.opponentSelectView->Object(), "");
}

void PvpEventOpponents::SetChangeOpponent() {
  // The warning about losing the streak appears when there is a streak to lose. The renewal itself
  // starts from the confirming button.
  const std::string body =
      standing.challengeCupUserSeasonData->consecutiveVictories > 0
          ? Localize("対戦者を更新します。\n※対戦者を更新すると連勝数が\nリセットされます。\nよろしいですか？")
          : Localize("対戦者を更新します。\nよろしいですか？");
  PopupManager::Instance()->OpenPopupOkNo(EnumPopupType::Normal, body, Localize("対戦者更新"),
                                          screen.Guard([this] { ReturnPvpOpponent(); }));
}

// The streak shows 0 once the renewal has answered, even when it failed.
void PvpEventOpponents::ReturnPvpOpponent() {
  // An opponent's details may be open above the list. They are closed first, as they show someone
  // from the list about to be replaced.
  if (views.infoView->Object()->IsActiveInHierarchy()) PopupManager::Instance()->CloseTopPopup();
  SetMiniLoading(true);
  RematchingOpponentUserList(screen.Guard([this](bool isFound) {
    // Must come before the popup is built, because the point estimates and the battle record read
    // the streak from the same season record. Otherwise the new list would still count the old
    // bonus.
    SetPvpDataRecord();
    isFound ? ShowPopupOpponentList() : SetMiniLoading(false);
  }));
}

// Changes the stored record and the main view together, so that the two show the same streak.
void PvpEventOpponents::SetPvpDataRecord() {
  standing.challengeCupUserSeasonData->consecutiveVictories = 0;
  views.view->SetUIWinContinue(0, standing.consecutivePoint);
}

void PvpEventOpponents::OnSelectOpponent(int opponentIndex) {
  // An index outside the current list is ignored without a message, for instance when the list has
  // been emptied by a new request.
  if (opponentIndex < 0 || opponentIndex >= static_cast<int>(opponentDataList.size())) return;
  selectedOpponentData = opponentDataList[opponentIndex];
  OnConfirmOpponent();
}

// Lets the owner end a waiting confirmation, so that a late answer doesn't change the scene. With
// nothing running it does nothing.
void PvpEventOpponents::StopConfirming() {
  if (confirming) confirming.Stop();
}

void PvpEventOpponents::OnConfirmOpponent() {
  // With no opponent chosen, the loading sign is taken down and no routine starts.
  if (!selectedOpponentData) return SetMiniLoading(false);
  // A confirmation still waiting belongs to an earlier choice: only the newest one may change the scene.
  if (confirming) confirming.Stop();
  confirming = screen.StartRoutine(ConfirmOpponent());
}

// A refusal shows nothing.
Routine PvpEventOpponents::MatchOpponentUser(OpponentData opponent) {
  // The result is passed on through isDoneMatch, which is lowered first so that the early return
  // leaves it false. The opponent is taken by value because the routine outlives the call while it
  // waits.
  isDoneMatch = false;
  const auto match = co_await Answer(ChallengeCupApi::MatchOpponentUser, standing.ChallengeCupEventId,
                                     challengeBattleId, opponent.PvpUserEntity->UserData->userId, kErrorsHere);
  if (!match) co_return;
  battleData = match->ChallengeCupBattleData;
  // The answer's battle data replaces that of the search, and the id follows it. ConfirmOpponent
  // reads both once the flag is up.
  challengeBattleId = battleData->challengeCupBattleDataId;
  isDoneMatch = true;
}

// A failed matching ends the confirmation: the screen stays, and a later choice starts afresh.
Routine PvpEventOpponents::ConfirmOpponent() {
  // A copy, because a new search may reset selectedOpponentData while the matching is waiting. The
  // battle then still gets the opponent that was sent to the server.
  const OpponentData opponent = *selectedOpponentData;
  SetMiniLoading(true);
  co_await MatchOpponentUser(opponent);
  // Taken down before the result is checked, so that a failed matching doesn't leave the screen
  // covered.
  SetMiniLoading(false);
  if (!isDoneMatch) co_return;
  const auto user = UserDataModelRepository::Instance()->GetUserData();
  const auto& player = standing.challengeCupUserSeasonData;
  const auto entity = MakeShared<ChallengeCupBattleEntity>();
  entity->PvpEVENT = static_cast<int>(PvpUtility::PvpEventType::ChallengeCup);
  entity->InitParamType = "ChallengeCup";
  entity->challengeCupBattleDataId = challengeBattleId;
  entity->challengeCupMstId = standing.ChallengeCupEventId;
  entity->PlayerInfo = MakeShared<PvpBattleUserInfo>(PvpBattleUserInfo{.name = user->name,
                                                                       .rank = "S1",
                                                                       .level = user->level,
                                                                       .point = player->point,
                                                                       .userIconMstId = user->userIconMstId,
                                                                       .symbolMstId = user->symbolMstId});
  const auto& rival = *opponent.PvpUserEntity->UserData;
  entity->OpponentInfo = MakeShared<PvpBattleUserInfo>(PvpBattleUserInfo{.name = rival.name,
                                                                         .rank = "S1",
                                                                         .level = rival.level,
                                                                         .point = opponent.PvpDataRecord->point,
                                                                         .userIconMstId = rival.userIconMstId,
                                                                         .symbolMstId = rival.symbolMstId});
  // The season record is shared with the standing and not rebuilt, so the party screen gets the
  // streak and points as they are now.
  entity->PlayerChallengCupInfo = player;
  entity->OpponentChallengCupInfo = opponent.PvpDataRecord;
  entity->OpponentPvpEntity = opponent.PvpUserEntity;
  entity->battleData = battleData;
  CardLogic::ResetCardFilter();
  cup.GoNextScene(entity);
}

}  // namespace Lumo
