/*
 * Fills the opponent popup in one of two forms, the cup's or the limited arena's, and passes its
 * buttons on to the event screen. For the cup, SetOpponentData only stores the records and
 * Initialize draws them later; for the limited arena, SetLimitedArenaOpponentData stores and draws
 * at once, and Initialize then leaves its work alone. Both forms share SetCards for the party. A
 * change of opponent runs from ChangeEnemy through a confirmation to ReturnPvpOpponent, which
 * calls the ChangeOpponent callback.
 */
#include "outgame/arena/pvp_event_info_view.h"

#include "base/format.h"
#include "base/seq.h"
#include "core/localize/localize_manager.h"
#include "data/entity/arena_entities.h"
#include "data/entity/card/card_detail_logic.h"
#include "data/entity/card/card_detail_param_entity.h"
#include "data/entity/card/card_logic.h"
#include "data/entity/party/quest_party_singleton.h"
#include "data/master/challenge_cup_repositories.h"
#include "data/player/records/card_records.h"
#include "data/player/records/limited_arena_records.h"
#include "engine/ui/ui_text.h"
#include "outgame/arena/pvp_event_controller.h"
#include "outgame/arena/pvp_rank_logic.h"
#include "outgame/arena/pvp_user_views.h"
#include "screen/card/card_icon_generator.h"
#include "screen/header/user_icon_utility.h"
#include "screen/header/user_symbol_utility.h"
#include "screen/overlay/alert_message_manager.h"
#include "screen/popup/popup_manager.h"
#include "screen/widget/long_tap_view.h"

namespace Lumo {
namespace {

constexpr char kOutOfBattlePeriod[] = "バトル期間外です。";

// Asks the master data at each call and keeps no result, so two calls around an open popup can
// differ.
bool IsBattleClosed() {
  return ChallengeCupMstModelRepository::Instance()->IsEventDo() ==
         ChallengeCupMstModelRepository::EVENT_TYPE::BATTLE_CLOSE;
}

}  // namespace

// The player's record may be null and then counts as no streak; the streak only decides the
// wording of the later confirmation. A mode other than 0 leaves just the OK button.
void PvpEventInfoView::SetOpponentData(const Shared<ChallengeCupUserSeasonDataRecord>& player,
                                       const Shared<ChallengeCupUserSeasonDataRecord>& opponent,
                                       const Shared<OpponentPvpUserEntity>& entity, int mode) {
  opponentPvpUserEntity = entity;
  opponentPvpDataRecord = opponent;
  consecutiveVictories = player ? player->consecutiveVictories : 0;
  if (mode != 0) return ShowOnlyClose();
  objOkCloseButton->SetActive(false);
}

void PvpEventInfoView::ShowOnlyClose() {
  objOkButton->SetActive(false);
  objCancelButton->SetActive(false);
  objEnemyChangeButton->SetActive(false);
  objOkCloseButton->SetActive(true);
}

// The entity must be there, as its lists are read at once. Ranking, user and arena user may each
// be null and fall back to rank 0, an empty name, and an empty grade with symbol type 0.
void PvpEventInfoView::SetLimitedArenaOpponentData(const Shared<OpponentPvpUserEntity>& entity,
                                                   const Shared<RankingData>& ranking,
                                                   const Shared<UserDataRecord>& user,
                                                   const Shared<PvpUserData>& arenaUser) {
  limitedArenaOpponentDeckCardDataList = entity->DeckCardDataList;
  limitedArenaOpponentCardDataList = entity->CardDataList;
  limitedArenOpponentRankingData = ranking;
  limitedArenOpponentUserData = user;
  opponentPvpUserData = arenaUser;
  ShowOnlyClose();
  objCupForm->SetActive(false);
  objLimitedForm->SetActive(true);
  objBattleResults->SetActive(false);
  // Rank 3 reads "3位"; without a ranking it reads "0位".
  textRanking->SetText(ToText(ranking ? ranking->rank : 0) + Localize("位"));
  textName->SetText(user ? user->name : "");
  if (user) {
    UserIconUtility::ViewUserIcon(user->userIconMstId, imageUserIcon);
    userSymbolView->SetUI(UserSymbolUtility::GetSymbolDataBySymbolMstId(user->symbolMstId));
  }
  PvPRankEntity::ShowRank(imageLimitedRankBg, imageLimitedRankNo, arenaUser ? arenaUser->grade : "",
                          arenaUser ? arenaUser->limitedArenaSymbolType : 0);
  SetCards(limitedArenaOpponentDeckCardDataList, limitedArenaOpponentCardDataList);
}

void PvpEventInfoView::Initialize() {
  Object()->SetActive(true);
  // The limited form is already filled by its setter. Going on would switch the cup form over it
  // whenever cup records are still stored.
  if (QuestPartySingleton::Instance()->pageMode == PageMode::LimtedArena) return;
  // Both records are dereferenced below, so the cup form is drawn only when both are stored.
  if (!opponentPvpUserEntity || !opponentPvpDataRecord) return;
  objCupForm->SetActive(true);
  objLimitedForm->SetActive(false);
  objBattleResults->SetActive(true);
  userInfoView->SetUI(PvpViewDataLogic::CreateUserInfoViewData(*opponentPvpUserEntity, *opponentPvpDataRecord));
  unitIconListView->SetUnits(PvpViewDataLogic::CreateUnitIconListViewData(*opponentPvpUserEntity));
  battleRecordView->SetUI(PvpViewDataLogic::CreateBattleRecordViewData(*opponentPvpDataRecord));
  SetCards(opponentPvpUserEntity->DeckCardDataList, opponentPvpUserEntity->CardDataList);
}

// The characters of the party, closed up to the left.
void PvpEventInfoView::SetCards(const SharedList<DeckCardDataRecord>& deckCards,
                                const SharedList<CardDataRecord>& cards) {
  // Every block is hidden first, so that a smaller party leaves none of the previous opponent's
  // cards showing.
  for (const auto& slot : opponentList) slot.objOpponentBlock->SetActive(false);
  size_t next = 0;
  for (const auto& deckCard : deckCards) {
    // Skips cards that are not characters, empty places, and whatever exceeds the slots of the
    // popup.
    if (deckCard->cardIndex != 1 || deckCard->cardDataId == 0 || next >= opponentList.size()) continue;
    const auto card = seq::Find(cards, [&](const auto& row) { return row->cardDataId == deckCard->cardDataId; });
    if (!card) continue;
    // The index moves on only once the card is found, which closes the gaps: with places 1 and 3
    // filled and 2 empty, the cards land in slots 0 and 1.
    OpponentList& slot = opponentList[next++];
    // The slot's icon from an earlier fill goes first, or the new one would be added beside it.
    if (slot.objIcon) slot.objIcon->DestroyNow();
    const auto detail = MakeShared<CardDetailParamEntity>(card);
    slot.objIcon = CardIconGenerator::GenerateCard(slot.objCardIcon, ClassCardCommonData::Of(detail));
    if (const auto icon = slot.objIcon->GetComponent<CardIconBaseView>()) icon->SetActiveAll(false);
    // The callback holds its own share of the detail, which therefore outlives this loop and is
    // the right card for each slot.
    slot.longTapView->actionLogTap =
        Unowned([detail] { PopupManager::Instance()->ShowPopUp(detail, CardDetailRoute::RouteD); });
    slot.objOpponentBlock->SetActive(true);
  }
}

void PvpEventInfoView::SetChangeOpponent() { ChangeEnemy(); }

void PvpEventInfoView::ChangeEnemy() {
  if (IsBattleClosed()) return AlertMessageManager::Instance()->Show(Localize(kOutOfBattlePeriod));
  // With a streak above 0 the text also warns that the change resets it.
  const std::string body =
      consecutiveVictories > 0
          ? Localize("対戦者を更新します。\n※対戦者を更新すると連勝数が\nリセットされます。\nよろしいですか？")
          : Localize("対戦者を更新します。\nよろしいですか？");
  PopupManager::Instance()->OpenPopupOkNo(EnumPopupType::Normal, body, Localize("対戦者更新"),
                                          Method(this, &PvpEventInfoView::ReturnPvpOpponent));
}

void PvpEventInfoView::ReturnPvpOpponent() {
  // Tested a second time because the battle period can end while the confirmation is open.
  if (IsBattleClosed()) return AlertMessageManager::Instance()->Show(Localize(kOutOfBattlePeriod));
  ChangeOpponent();
}

// The indicator goes up before the popups close, and the controller hears of the challenge last;
// without a controller that call is skipped.
void PvpEventInfoView::GoNextScene() {
  PopupManager::Instance()->SetActiveMiniLoading(true);
  CardLogic::ResetCardFilter();
  PopupManager::Instance()->CloseAllPopupViews();
  if (pvpController) pvpController->OnConfirmOpponent();
}

}  // namespace Lumo
