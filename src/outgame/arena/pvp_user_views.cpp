/*
 * Shows another player's arena profile: who they are, their battle record and the cards of their
 * deck. PvpViewDataLogic turns the opponent's entity and season record into plain view data, and
 * the three views copy that data to their widgets. The sums, the search for cards and the
 * formatting of the record are done in the logic, so the views hold no rules of the arena. A
 * caller therefore builds the data first and then passes it to the view.
 */
#include "outgame/arena/pvp_user_views.h"

#include <cmath>

#include "base/format.h"
#include "base/seq.h"
#include "data/entity/card/card_detail_logic.h"
#include "data/entity/card/card_detail_param_entity.h"
#include "data/player/records/arena_records.h"
#include "data/player/records/card_records.h"
#include "data/player/records/challenge_cup_records.h"
#include "data/player/records/user_records.h"
#include "engine/ui/ui_text.h"
#include "outgame/arena/pvp_rank_logic.h"
#include "outgame/party/rules/party_strength_logic.h"
#include "screen/card/card_icon_generator.h"
#include "screen/header/user_icon_utility.h"
#include "screen/header/user_symbol_utility.h"
#include "screen/popup/popup_manager.h"
#include "screen/widget/long_tap_view.h"

namespace Lumo {

// The place and the party's strength are written every time. Without UserData the name, icon and
// symbol keep what they showed, and an empty RankName leaves the rank badge alone.
void PvpUserInfoView::SetUI(const ViewData& data) {
  textRanking->SetText(Format("{0}位", data.RankingNum));
  if (data.UserData) {
    textName->SetText(data.UserData->name);
    UserIconUtility::ViewUserIcon(data.UserData->userIconMstId, imageUserIcon);
    userSymbolView->SetUI(UserSymbolUtility::GetSymbolDataBySymbolMstId(data.UserData->symbolMstId));
  }
  if (!data.RankName.empty()) rankParts->SetUI({data.RankName});
  textPartyStrength->SetText(ToText(data.PartyStrength));
}

void PvpUserBattleRecordView::SetUI(const ViewData& data) {
  textBattlePoint->SetText(data.BattlePointText);
  textBattleCount->SetText(data.BattleCountText);
  textWinCount->SetText(data.WinCountText);
  textLoseCount->SetText(data.LoseCountText);
  textWinRate->SetText(data.WinRateText);
  textWinContinue->SetText(data.WinCountinueText);
}

// Can be called again with other data: the icons made by the last call are destroyed first, or the
// new ones would be laid over them. Slots beyond the entries are hidden, and entries beyond the
// slots are not drawn.
void PvpUnitIconListView::SetUnits(const ViewData& data) {
  for (const auto& icon : createdIconList) {
    if (icon) icon->DestroyNow();
  }
  createdIconList.clear();
  for (size_t place = 0; place < unitIcons.size(); ++place) {
    const UnitIconViewObject& slot = unitIcons[place];
    const bool hasEntry = place < data.CardIconViewDataList.size();
    slot.unitRoot->SetActive(hasEntry);
    if (!hasEntry) continue;
    const auto& entry = data.CardIconViewDataList[place];
    const Ref<SceneObject> icon = CardIconGenerator::GenerateCard(slot.iconParent, entry);
    if (const auto view = icon->GetComponent<CardIconBaseView>()) view->SetActiveAll(false);
    createdIconList.push_back(icon);
    // Copied out so that the tap's callback holds the detail itself: `entry` refers into `data`,
    // which may be gone when the tap comes. An entry with no detail still gets a callback, which
    // then does nothing.
    const auto detail = entry->cardDetailParamEntity;
    slot.longTap->actionLogTap = Unowned([detail] {
      if (detail) PopupManager::Instance()->ShowPopUp(detail, CardDetailRoute::RouteD);
    });
  }
}

// A whole percentage; 2 wins and 1 loss give 67. With no battles it returns early, since 0 / 0 is
// not a number and has no defined conversion to int. In the default rounding mode nearbyint takes
// an exact half to the even neighbour: 1 win in 8 is 12.5 and gives 12, 3 in 8 is 37.5 and gives
// 38.
int PvpViewDataLogic::WinRate(int win, int lose) {
  if (win + lose == 0) return 0;
  return static_cast<int>(std::nearbyint(static_cast<float>(win) / static_cast<float>(win + lose) * 100.0f));
}

// A player with no ranking gets place 0, which the view writes as "0位". The strength is calculated
// from the whole deck, unlike the icon list, which takes just the cards with index 1.
PvpUserInfoView::ViewData PvpViewDataLogic::CreateUserInfoViewData(const OpponentPvpUserEntity& entity,
                                                                   const ChallengeCupUserSeasonDataRecord& season) {
  return {.UserData = entity.UserData,
          .RankName = PvpRankLogic::GetRankName(season),
          .RankingNum = entity.RankingData ? entity.RankingData->rank : 0,
          .PartyStrength = PartyStrengthLogic::CalcPartyTotalStrength(entity.DeckCardDataList, entity.CardDataList,
                                                                      entity.MusicDataList)};
}

PvpUnitIconListView::ViewData PvpViewDataLogic::CreateUnitIconListViewData(const OpponentPvpUserEntity& entity) {
  SharedList<CardDataRecord> cards;
  for (const auto& deckCard : entity.DeckCardDataList) {
    // A cardDataId of 0 marks an empty place. Skipped rows leave no gap: for rows of (index 1,
    // card 7), (index 2, card 8), (index 1, card 0) and (index 1, card 9) the icons are 7 and 9,
    // in the first two slots.
    if (deckCard->cardIndex != 1 || deckCard->cardDataId == 0) continue;
    // A card the entity lacks has no icon to draw.
    const auto card =
        seq::Find(entity.CardDataList, [&](const auto& row) { return row->cardDataId == deckCard->cardDataId; });
    if (card) cards.push_back(card);
  }
  return {CardIconLogic::CreateCardIconViewDatas(cards, true)};
}

// The number of battles is derived from wins and losses, so it agrees with the rate: 7 wins and 3
// losses show 10 battles and "70%".
PvpUserBattleRecordView::ViewData PvpViewDataLogic::CreateBattleRecordViewData(
    const ChallengeCupUserSeasonDataRecord& season) {
  return {.BattlePointText = ToText(season.point),
          .BattleCountText = ToText(season.win + season.lose),
          .WinCountText = ToText(season.win),
          .LoseCountText = ToText(season.lose),
          .WinRateText = Format("{0}%", WinRate(season.win, season.lose)),
          .WinCountinueText = ToText(season.consecutiveVictories)};
}

}  // namespace Lumo
