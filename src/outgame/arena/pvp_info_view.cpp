/*
 * Fills the opponent popup and carries the player's answer on to the battle or to another
 * opponent. SetOpponentData must come first, since it stores the records the drawing reads;
 * Initialize then fetches the player's own user record and draws, while GetEnemyData draws again
 * without that fetch. ChangeEnemy asks for confirmation, and ReturnPvpOpponent passes a yes to the
 * ChangeOpponent callback. GoNextScene packs the stored records of both sides into one battle
 * entity and hands it to the controller.
 */
#include "outgame/arena/pvp_info_view.h"

#include <cmath>

#include "base/format.h"
#include "base/seq.h"
#include "core/localize/localize_manager.h"
#include "data/entity/arena_entities.h"
#include "data/entity/card/card_detail_logic.h"
#include "data/entity/card/card_detail_param_entity.h"
#include "data/entity/card/card_logic.h"
#include "data/master/formation_repositories.h"
#include "data/player/records/card_records.h"
#include "data/player/user_repositories.h"
#include "outgame/arena/pvp_controller.h"
#include "outgame/arena/pvp_rank_logic.h"
#include "screen/card/card_icon_base_view.h"
#include "screen/card/card_icon_generator.h"
#include "screen/header/user_icon_utility.h"
#include "screen/header/user_symbol_utility.h"
#include "screen/overlay/alert_message_manager.h"
#include "screen/popup/popup_manager.h"
#include "screen/widget/long_tap_view.h"

namespace Lumo {
namespace {

// Half to even, as this popup has always rounded.
std::string WinRateText(int win, int lose) {
  // Without a battle the division below would be 0 / 0, which has no number to show.
  if (win + lose == 0) return "0%";
  // The casts keep the fraction that an integer division would drop. 1 win and 7 losses give 12.5,
  // which rounds to 12; 3 wins and 5 losses give 37.5, which rounds to 38.
  const float rate = static_cast<float>(win) / static_cast<float>(win + lose) * 100.0f;
  return Format("{0}%", std::nearbyint(rate));
}

}  // namespace

// `player` must not be null: its streak is copied here, and ChangeEnemy words its question by that
// copy. The close button and the three challenge buttons are switched as opposites, so a popup
// reused in the other mode keeps none of the earlier ones.
void PvpInfoView::SetOpponentData(int64_t battleId, int termId, const Shared<PvpDataRecord>& player,
                                  const Shared<PvpDataRecord>& opponent, const Shared<OpponentPvpUserEntity>& entity,
                                  int mode) {
  pvpBattleId = battleId;
  pvpDataId = termId;
  playerPvpDataRecord = player;
  opponentPvpDataRecord = opponent;
  opponentPvpUserEntity = entity;
  consecutiveVictories = player->consecutiveVictories;
  const bool isChallenge = mode == 0;
  objOkCloseButton->SetActive(!isChallenge);
  objOkButton->SetActive(isChallenge);
  objCancelButton->SetActive(isChallenge);
  objEnemyChangeButton->SetActive(isChallenge);
}

// GoNextScene reads playerData, so this has to run before a challenge can start.
void PvpInfoView::Initialize() {
  playerData = UserDataModelRepository::Instance()->GetUserData();
  SetUI();
  setUnit();
}

void PvpInfoView::GetEnemyData() {
  SetUI();
  setUnit();
}

// Ranking and formation data may be absent and then show as rank 0, level 0 and, if no formation
// has id 0, an empty name. The opponent's record and user data are required.
void PvpInfoView::SetUI() {
  const auto& opponent = *opponentPvpDataRecord;
  const auto& entity = *opponentPvpUserEntity;
  PvPRankEntity::ShowRank(imageRankBg, imageRankNo, opponent.rank, opponent.limitedArenaSymbolType);
  textRanking->SetText(Format("{0}位", entity.RankingData ? entity.RankingData->rank : 0));
  textName->SetText(entity.UserData->name);
  textPoint->SetText(ToText(opponent.point));
  textBattleNum->SetText(ToText(opponent.win + opponent.lose));
  textWinNum->SetText(ToText(opponent.win));
  textLoseNum->SetText(ToText(opponent.lose));
  textWinRange->SetText(WinRateText(opponent.win, opponent.lose));
  textWinContinue->SetText(ToText(opponent.consecutiveVictories));
  const int formationMstId = entity.FormationData ? entity.FormationData->formationMstId : 0;
  const auto formation = FormationMstModelRepository::Instance()->GetSingleByMstId(formationMstId);
  textFormationName->SetText(formation ? formation->formationName : "");
  textFormationLevel->SetText("Lv." + ToText(entity.FormationData ? entity.FormationData->level : 0));
  UserIconUtility::ViewUserIcon(entity.UserData->userIconMstId, imageUserIcon);
  if (userSymbolView)
    userSymbolView->SetUI(UserSymbolUtility::GetSymbolDataBySymbolMstId(entity.UserData->symbolMstId));
}

// Filled slots close up to the left.
void PvpInfoView::setUnit() {
  // The popup is reused from one opponent to the next, so a shorter party must not leave the last
  // one's cards in view.
  for (const auto& slot : opponentList) slot.objOpponentBlock->SetActive(false);
  size_t next = 0;
  const auto& entity = *opponentPvpUserEntity;
  for (const auto& deckCard : entity.DeckCardDataList) {
    // `next` counts only the accepted cards, apart from the deck's own order: of the ids 7, 0, 9,
    // all with cardIndex 1, 7 takes slot 0 and 9 takes slot 1. The size check comes before the
    // slot is indexed.
    if (deckCard->cardIndex != 1 || deckCard->cardDataId == 0 || next >= opponentList.size()) continue;
    OpponentList& slot = opponentList[next++];
    // The last opponent's icon goes first, or the new one would be added beside it under the same
    // parent.
    if (slot.objIcon) slot.objIcon->DestroyNow();
    const auto card =
        seq::Find(entity.CardDataList, [&](const auto& row) { return row->cardDataId == deckCard->cardDataId; });
    if (!card) continue;
    const auto detail = MakeShared<CardDetailParamEntity>(card);
    slot.objIcon = CardIconGenerator::GenerateCard(slot.objCardIcon, ClassCardCommonData::Of(detail));
    if (const auto icon = slot.objIcon->GetComponent<CardIconBaseView>()) icon->SetActiveAll(false);
    // The lambda holds its own share of the detail, which therefore outlives this loop until the
    // tap.
    slot.longTapView->actionLogTap =
        Unowned([detail] { PopupManager::Instance()->ShowPopUp(detail, CardDetailRoute::RouteD); });
    slot.objOpponentBlock->SetActive(true);
  }
}

void PvpInfoView::ChangeEnemy() {
  if (!pvpController->IsBattleTime()) return AlertMessageManager::Instance()->Show(Localize("バトル期間外です。"));
  // The warning about losing the streak appears only if there is one to lose: 3 wins in a row
  // bring the longer text, 0 the plain question.
  const std::string body =
      consecutiveVictories != 0
          ? Localize("対戦者を更新します。\n※対戦者を更新すると連勝数が\nリセットされます。\nよろしいですか？")
          : Localize("対戦者を更新します。\nよろしいですか？");
  PopupManager::Instance()->OpenPopupOkNo(EnumPopupType::Normal, body, Localize("対戦者更新"),
                                          Method(this, &PvpInfoView::ReturnPvpOpponent));
}

void PvpInfoView::ReturnPvpOpponent() {
  // Checked again, because the battle period can end while the question stands open.
  if (!pvpController->IsBattleTime()) return AlertMessageManager::Instance()->Show(Localize("バトル期間外です。"));
  ChangeOpponent();
}

void PvpInfoView::GoNextScene() {
  PopupManager::Instance()->SetActiveMiniLoading(true);
  // Name, level, icon and symbol come from the user record, rank and points from the arena
  // standing. One lambda serves both sides, so the two banners cannot drift apart.
  const auto banner = [](const UserDataRecord& user, const PvpDataRecord& standing) {
    return MakeShared<PvpBattleUserInfo>(PvpBattleUserInfo{.name = user.name,
                                                           .rank = standing.rank,
                                                           .level = user.level,
                                                           .point = standing.point,
                                                           .userIconMstId = user.userIconMstId,
                                                           .symbolMstId = user.symbolMstId});
  };
  const auto entity = MakeShared<PvpBattleEntity>();
  entity->PvpEVENT = 0;
  entity->InitParamType = "pvp";
  entity->pvpBattleDataId = pvpBattleId;
  entity->pvpDataId = pvpDataId;
  entity->PlayerInfo = banner(*playerData, *playerPvpDataRecord);
  entity->OpponentInfo = banner(*opponentPvpUserEntity->UserData, *opponentPvpDataRecord);
  entity->PlayerPvpInfo = playerPvpDataRecord;
  entity->OpponentPvpInfo = opponentPvpDataRecord;
  entity->OpponentPvpEntity = opponentPvpUserEntity;
  entity->isPartyEditFromTop = false;
  CardLogic::ResetCardFilter();
  // The entity already shares the records by now, so closing this popup takes nothing from the
  // battle.
  PopupManager::Instance()->CloseAllPopupViews();
  pvpController->GoNextScene(entity);
}

}  // namespace Lumo
