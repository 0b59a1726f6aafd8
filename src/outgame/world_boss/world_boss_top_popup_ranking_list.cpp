/*
 * Fills the ranking popup by sending the player's own entry and the entries of the scrolled list
 * through the same cell code, with the costly parts, the card icon and the list's cells, set up on
 * the first call and reused afterwards.
 */
#include "outgame/world_boss/world_boss_top_popup_ranking_list.h"

#include <utility>

#include "base/format.h"
#include "core/localize/localize_manager.h"
#include "engine/ui/ui_text.h"
#include "screen/card/card_icon_base_view.h"
#include "screen/card/card_icon_generator.h"
#include "screen/format/format_utility.h"

namespace Lumo {

void WorldBossTopPopupRankingListPrefab::SetUI(const ClassData& data) {
  // A loop list gives its cells new data as it scrolls, so this runs many times on one cell.
  // Without the flag each run would put another icon into objCover.
  if (!std::exchange(isMake, true)) {
    cardIcon = CardIconGenerator::GenerateCard(objCover, nullptr)->GetComponent<CardIconBaseView>();
  }
  if (cardIcon && data.cardParam) {
    cardIcon->SetUI(ClassCardCommonData::Of(data.cardParam));
    cardIcon->SetUISortMode(CardIconBaseView::SortVisibleMode::LEVEL);
    cardIcon->SetActiveAll(false);
  }
  // 0 points show as "-" and 1 point shows as a number.
  textEventP->SetText(data.iEvent < 1 ? "-" : FormatUtility::ToStringNumber(data.iEvent));
  textPlayerName->SetText(data.strName);
  textLv->SetText("Lv." + ToText(data.iLv));
  // Rank 0 gives "-位" and rank 3 gives "3位".
  textRanking->SetText(data.iRank < 1 ? Localize("-位") : ToText(data.iRank) + Localize("位"));
}

void WorldBossTopPopupRankingList::SetUI(const std::vector<Entry>& entries, const Entry& own) {
  playerPrefab->SetUI(own);
  if (std::exchange(isInit, true)) return scrollLoopLogic.Refresh(entries, false);
  scrollLoopLogic.Show<WorldBossTopPopupRankingListPrefab>(scrolLoop, entries,
                                                           Method(this, &WorldBossTopPopupRankingList::CreateUnitCell));
}

}  // namespace Lumo
