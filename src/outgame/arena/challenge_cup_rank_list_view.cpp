/*
 * Fills the ranking popup for the cup and the limited arena by requesting one season at a time and
 * binding the answer's rows to a scrolling list. Initialize or InitializeLimitedArena comes first:
 * it stores the season ids, fills the drop-downs and starts the current season's request. The
 * cup's past tab waits for its first click, while the limited arena's past lists load at once.
 * Each list has its own binder and each kind of request its own routine handle, so a newer choice
 * stops the older request of that kind and leaves the others running.
 */
#include "outgame/arena/challenge_cup_rank_list_view.h"

#include "api/answer.h"
#include "api/endpoints/challenge_cup_api.h"
#include "api/endpoints/limited_arena_api.h"
#include "base/format.h"
#include "base/seq.h"
#include "core/localize/localize_manager.h"
#include "data/entity/card/card_detail_param_entity.h"
#include "engine/ui/controls.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "engine/ui/ui_text_field.h"
#include "outgame/arena/pvp_rank_logic.h"
#include "outgame/arena/pvp_utility.h"
#include "screen/card/card_icon_generator.h"
#include "screen/format/format_utility.h"
#include "screen/header/user_icon_utility.h"
#include "screen/header/user_symbol_utility.h"
#include "screen/popup/popup_manager.h"

namespace Lumo {
namespace {

constexpr int kMaster = static_cast<int>(PvpUtility::LimitedArenaLeagueType::Master);
constexpr int kS1 = static_cast<int>(PvpUtility::LimitedArenaLeagueType::S1);

// The text is the word and the title is the reason.
void ShowRefusal(const Errors& errors) {
  // Only the first error's reason is shown; with no errors the popup still opens, with an empty
  // text.
  PopupManager::Instance()->OpenPopupOk(EnumPopupType::Normal, Localize("エラー"),
                                        errors.empty() ? "" : errors.front()->reason);
}

}  // namespace

void ChallengeCupRankEle::SetUser(const PvpUserEntity& user, int rank, int point) {
  // A player may come without card data, and a card id of 0 also counts as no card. Either leaves
  // card null and hides the cover.
  const auto gear = user.CardDataMap ? user.CardDataMap->GearCardData : nullptr;
  const auto card = gear && gear->cardMstId != 0
                        ? CardDetailParamEntity::CreateDefault(gear->cardMstId, gear->level, gear->evolutionLevel)
                        : nullptr;
  // Set in both directions, so that a row bound again to a player without a card does not keep the
  // previous player's.
  transCover->SetActive(card != nullptr);
  if (card) CardIconGenerator::ShowCard(cardBasePrab, transCover, ClassCardCommonData::Of(card));
  rankText->SetText(ToText(rank));
  pvpuserNameText->SetText(user.name);
  userRankText->SetText(Format("Lv.{0}", user.level));
  pvpPointText->SetText(FormatUtility::ToStringNumber(point));
  UserIconUtility::ViewUserIcon(user.userIconMstId, imageUserIcon);
  userSymbolView->SetUI(UserSymbolUtility::GetSymbolDataBySymbolMstId(user.symbolMstId));
}

void ChallengeCupRankEle::SetUI(const Shared<ChallengeCupRankEntity>& entry) {
  const auto& ranking = entry->RankingData;
  // A cup entry may lack its ranking, which then reads as rank 0 with 0 points. UserIcon has no
  // such fallback and must be present.
  SetUser(*entry->UserIcon, ranking ? ranking->rank : 0, ranking ? ranking->point : 0);
  // The same row class serves the limited arena, which turns these marks on; the cup has no rank
  // mark to show.
  rankMarkBg->Object()->SetActive(false);
  rankMarkImage->Object()->SetActive(false);
}

void ChallengeCupRankEle::SetLimitedArenaUI(const Shared<LimitedArenaRankEntity>& entry) {
  // Read without a null check: a limited arena entry must carry its RankingData as well as its
  // UserIcon.
  const auto& ranking = *entry->RankingData;
  SetUser(*entry->UserIcon, ranking.rank, ranking.point);
  pvpPointLabelText->SetText(Localize("リミテッドアリーナP"));
  rankMarkBg->Object()->SetActive(true);
  rankMarkImage->Object()->SetActive(true);
  if (ranking.limitedArenaSymbolType < 0 || ranking.limitedArenaSymbolType > 2) return;
  PvPRankEntity::ShowRank(rankMarkBg, rankMarkImage, ranking.grade, ranking.limitedArenaSymbolType);
}

void ChallengeCupRankListView::setDropdown(const Ref<UiDropDown>& dropDown, int pastSeason,
                                           Callback<void(int)> onChange) {
  // The old handler goes before the options and value change, and the new one is added last, so
  // SetValue(0) reaches neither. Callers that want the first entry loaded must ask for it
  // themselves.
  dropDown->onValueChanged.Clear();
  std::vector<std::string> options;
  // Newest first, so an option's index is its distance from pastSeason: with 3 the options are
  // seasons 3, 2 and 1, and index 2 means 3 - 2 = 1. With pastSeason at 0 the list is empty.
  for (int season = pastSeason; season >= std::max(1, pastSeason - kPastSeasons); --season)
    options.push_back(Format("第{0}回", season));
  dropDown->Object()->SetActive(true);
  dropDown->SetOptions(options);
  dropDown->SetValue(0);
  dropDown->onValueChanged.Add(std::move(onChange));
}

void ChallengeCupRankListView::Initialize(int pvpId) {
  toggleRanking->SetOn(true);
  // Opening the popup again re-arms the past tab, so its next click loads the list for the new
  // ids.
  isFirstOpen = true;
  pvpDataId = pvpId;
  pastPvpDataId = pvpId - 1;
  setDropdown(pastList, pastPvpDataId, Method(this, &ChallengeCupRankListView::GetRankingData));
  challengeCupView->SetActive(true);
  limitedArenaView->SetActive(false);
  if (currentCup) currentCup.Stop();
  currentCup = StartRoutine(GetRankPopupData(pvpDataId, true));
}

void ChallengeCupRankListView::OnClickPastTab() {
  // Later clicks on the tab keep the season already chosen; from then on GetRankingData changes
  // it.
  if (!isFirstOpen) return;
  isFirstOpen = false;
  if (pastCup) pastCup.Stop();
  pastCup = StartRoutine(GetRankPopupData(pastPvpDataId, false));
}

void ChallengeCupRankListView::GetRankingData(int index) {
  // Without the stop, a slow answer for the season chosen before could arrive last and replace the
  // newer one's rows.
  if (pastCup) pastCup.Stop();
  pastCup = StartRoutine(GetRankPopupData(pastPvpDataId - index, false));
}

void ChallengeCupRankListView::Bind(CupBinder& binder, const Ref<ListScrollViewLoop>& list, const CupList& rows) {
  // Show ties the binder to its list once; a set scrolLoop marks that as done, and later calls
  // only swap the rows.
  if (binder.scrolLoop) return binder.Refresh(rows, false);
  binder.Show<ChallengeCupRankEle>(
      list, rows,
      Unowned([](ChallengeCupRankEle& row, const Shared<ChallengeCupRankEntity>& entry) { row.SetUI(entry); }));
}

void ChallengeCupRankListView::Bind(LimitedBinder& binder, const Ref<ListScrollViewLoop>& list,
                                    const LimitedList& rows) {
  if (binder.scrolLoop) return binder.Refresh(rows, false);
  binder.Show<ChallengeCupRankEle>(list, rows,
                                   Unowned([](ChallengeCupRankEle& row, const Shared<LimitedArenaRankEntity>& entry) {
                                     row.SetLimitedArenaUI(entry);
                                   }));
}

// A refused request leaves the tab empty, and the routine waits on.
Routine ChallengeCupRankListView::GetRankPopupData(int id, bool isNow) {
  // Empties the list before the request, so rows of the previous season do not stand under the
  // newly chosen one while it runs.
  Bind(isNow ? currentBinder : pastBinder, isNow ? scrolLoop : scrolPastLoop, {});
  const auto answer = co_await Answer(ChallengeCupApi::Ranking, Unowned(&ShowRefusal), id);
  // The lines below read answer unchecked, so the routine must not get past this point without
  // one.
  if (!answer) co_await StopRoutine();
  Bind(isNow ? currentBinder : pastBinder, isNow ? scrolLoop : scrolPastLoop, answer->ChallengeCupRankingUserDataList);
}

void ChallengeCupRankListView::InitializeLimitedArena(int id) {
  toggleLimitedArenaRanking->SetOn(true);
  limitedArenaId = id;
  pastLimitedArenaId = id - 1;
  setDropdown(pastListSLeague, pastLimitedArenaId,
              Method(this, &ChallengeCupRankListView::GetLimitedArenaRankingDataS1));
  // setDropdown does not report its first value, so the newest past season is requested here by
  // hand.
  GetLimitedArenaRankingDataS1(0);
  setDropdown(pastListMasterLeague, pastLimitedArenaId,
              Method(this, &ChallengeCupRankListView::GetLimitedArenaRankingDataMaster));
  GetLimitedArenaRankingDataMaster(0);
  // Before a second season there is no past one to list: the current ranking takes the height down to the drop-down.
  const bool hasPastSeason = pastLimitedArenaId >= 1;
  scrolPastLoopLimitedArenaS1->Object()->SetActive(hasPastSeason);
  scrolPastLoopLimitedArenaMaster->Object()->SetActive(hasPastSeason);
  limitedArenaView->SetActive(true);
  challengeCupView->SetActive(false);
  if (currentLimited) currentLimited.Stop();
  currentLimited = StartRoutine(GetLimitedArenaRankPopupData());
}

void ChallengeCupRankListView::GetLimitedArenaRankingDataS1(int index) {
  // The two leagues keep separate handles, so choosing a season in one does not cancel the other's
  // request.
  if (pastS1) pastS1.Stop();
  pastS1 = StartRoutine(GetLimitedArenaPastRankPopupData(pastLimitedArenaId - index, kS1));
}

void ChallengeCupRankListView::GetLimitedArenaRankingDataMaster(int index) {
  if (pastMaster) pastMaster.Stop();
  pastMaster = StartRoutine(GetLimitedArenaPastRankPopupData(pastLimitedArenaId - index, kMaster));
}

// Both leagues come in one answer; entries of any other league are dropped.
Routine ChallengeCupRankListView::GetLimitedArenaRankPopupData() {
  if (limitedArenaId <= 0) co_return;
  Bind(masterBinder, scrolLoopLimitedArenaMaster, {});
  Bind(s1Binder, scrolLoopLimitedArenaS1, {});
  const auto answer = co_await Answer(LimitedArenaApi::Ranking, Unowned(&ShowRefusal), limitedArenaId);
  if (!answer) co_await StopRoutine();
  const auto& rows = answer->LimitedArenaRankingUserDataList;
  Bind(masterBinder, scrolLoopLimitedArenaMaster,
       seq::Where(rows, [](const auto& row) { return row->RankingData->leagueType == kMaster; }));
  Bind(s1Binder, scrolLoopLimitedArenaS1,
       seq::Where(rows, [](const auto& row) { return row->RankingData->leagueType == kS1; }));
}

Routine ChallengeCupRankListView::GetLimitedArenaPastRankPopupData(int id, int leagueType) {
  // During the first season the past id is 1 - 1 = 0, which has no ranking to ask for.
  if (id <= 0) co_return;
  // Both are references to members, so the rows that arrive after the wait go to the view's own
  // binder and list.
  LimitedBinder& binder = leagueType == kS1 ? pastS1Binder : pastMasterBinder;
  const auto& list = leagueType == kS1 ? scrolPastLoopLimitedArenaS1 : scrolPastLoopLimitedArenaMaster;
  const auto answer = co_await Answer(LimitedArenaApi::Ranking, Unowned(&ShowRefusal), id);
  if (!answer) co_await StopRoutine();
  // The answer holds the whole season, so each past list makes its own request and keeps just its
  // league's rows.
  Bind(binder, list, seq::Where(answer->LimitedArenaRankingUserDataList, [&](const auto& row) {
         return row->RankingData->leagueType == leagueType;
       }));
}

}  // namespace Lumo
