/*
 * Turns master records into rows for a screen of two tabs and draws each row. An Initialize stores
 * the points and builds both row lists at once, then SelectedTabUI hands them to the two scroll
 * lists, which fill their elements through ChallengeCupRewardEle::SetUI. A row's iType decides
 * which border it shows: 0 the number in iArenaBorder, anything else the text in strOrderBorder.
 * The rows are a snapshot, so points that change later show only after another build.
 */
#include "outgame/arena/challenge_cup_reward_list_view.h"

#include "base/format.h"
#include "base/seq.h"
#include "core/localize/localize_manager.h"
#include "data/master/challenge_cup_repositories.h"
#include "data/master/limited_arena_repositories.h"
#include "engine/ui/controls.h"
#include "engine/ui/ui_text.h"
#include "outgame/arena/pvp_reward_list_view.h"
#include "outgame/arena/pvp_utility.h"
#include "screen/format/format_utility.h"
#include "screen/scroll/list_scroll_view_loop.h"

namespace Lumo {
namespace {

constexpr int kNumberedRows = 3;

// Callers read the result with at() by row index, so it has to hold one label for each band in the
// order of the bands. A shorter list would throw.
template <class Bands>
std::vector<std::string> LabelsOf(const Bands& bands) {
  return RankingBandLabels(seq::Select(bands, [](const auto& band) { return band->ranking; }));
}

}  // namespace

void ChallengeCupRewardEle::SetUI(const ClassData& data) {
  shown = data;
  const bool isThreshold = data.iType == 0;
  // Elements are recycled, so each call sets both holders and the clear mark. Switching on just
  // the one needed would leave the other visible from the row shown before.
  objListRank->SetActive(isThreshold);
  objListOrder->SetActive(!isThreshold);
  if (isThreshold) {
    textArenaP->SetText(FormatUtility::ToStringNumber(data.iArenaBorder));
  } else {
    textOrder->SetText(data.strOrderBorder);
  }
  objIsClear->SetActive(data.isClear);
  FillRewardSlots(objCoverItem, longTaps, data.listItem, rewardCardDetailData);
}

// The rows are taken by value because the routine goes on after its caller's temporaries are gone;
// references would dangle after the first co_await.
Routine ArenaRewardTabs::SelectedTabUI(std::vector<Row> first, std::vector<Row> second) {
  const auto fill = Unowned([](ChallengeCupRewardEle& row, const Row& data) { row.SetUI(data); });
  // A logic without a scrolLoop has not been shown yet, so it gets the list, the rows and the fill
  // function through Show. A later build passes new rows to Refresh.
  logicFirst.scrolLoop ? logicFirst.Refresh(first, false)
                       : logicFirst.Show<ChallengeCupRewardEle>(scrolLoopFirst, first, fill);
  co_await NextFrame();
  logicSecond.scrolLoop ? logicSecond.Refresh(second, false)
                        : logicSecond.Show<ChallengeCupRewardEle>(scrolLoopSecond, second, fill);
  co_await NextFrame();
  toggleRank->SetOn(true);
}

void ChallengeCupRewardListView::Initialize(int accPoint) {
  UserAccPoint = accPoint;
  StartSelectedTabUI();
}

// PointRows reads UserAccPoint during this call, so the points have to be set before it.
void ChallengeCupRewardListView::StartSelectedTabUI() { StartRoutine(SelectedTabUI(PointRows(), RankingRows())); }

std::vector<ChallengeCupRewardListView::Row> ChallengeCupRewardListView::PointRows() const {
  std::vector<Row> rows;
  const auto rewards = ChallengeCupPointAchievementRewardMstModelRepository::Instance();
  for (const auto& achievement : ChallengeCupPointAchievementMstModelRepository::Instance()->allRecordList()) {
    // An achievement without rewards still gets its row, with no icons. Reaching the border
    // exactly counts as clear: 500 points clear a border of 500 but not one of 501.
    rows.push_back(
        {.iType = 0,
         .listItem = RewardIconsOf(rewards->GetRewardListByMstId(achievement->challengeCupPointAchievementMstId)
                                       .value_or(SharedList<ChallengeCupPointAchievementRewardMstRecord>{})),
         .iArenaBorder = achievement->point,
         .isClear = UserAccPoint >= achievement->point});
  }
  return rows;
}

// The rewards of the cup open now; without one the bands show none.
std::vector<ChallengeCupRewardListView::Row> ChallengeCupRewardListView::RankingRows() {
  const auto cup = ChallengeCupMstModelRepository::Instance()->GetChallengeCupRecord();
  const int cupId = cup ? cup->challengeCupMstId : 0;
  const auto bands = ChallengeCupRankingMstModelRepository::Instance()->allRecordList();
  const auto labels = LabelsOf(bands);
  const auto rewards = ChallengeCupRankingRewardMstModelRepository::Instance()->allRecordList();
  std::vector<Row> rows;
  for (const auto& band : bands) {
    const auto own = seq::Where(rewards, [&](const auto& reward) {
      return reward->challengeCupMstId == cupId && reward->challengeCupRankingMstId == band->challengeCupRankingMstId;
    });
    // The size is read before the push, so it is the index of the band at hand: 0 for the first
    // band, 1 for the second.
    rows.push_back({.iType = 1, .listItem = RewardIconsOf(own), .strOrderBorder = labels.at(rows.size())});
  }
  return rows;
}

void LimitedArenaRewardListView::Initialize(int accPoint) {
  UserAccPoint = accPoint;
  StartRoutine(SelectedTabUI(LeagueRows(static_cast<int>(PvpUtility::LimitedArenaLeagueType::Master)),
                             LeagueRows(static_cast<int>(PvpUtility::LimitedArenaLeagueType::S1))));
}

std::vector<LimitedArenaRewardListView::Row> LimitedArenaRewardListView::LeagueRows(int leagueType) {
  const auto arena = LimitedArenaMstModelRepository::Instance()->GetLimitedArenaRecord();
  const int arenaId = arena ? arena->limitedArenaMstId : 0;
  // The bands are cut down to one league before the labels are made, so labels and row numbers
  // both count from the start of that league.
  const auto bands = seq::Where(LimitedArenaRankingMstModelRepository::Instance()->allRecordList(),
                                [&](const auto& band) { return band->leagueType == leagueType; });
  const auto labels = LabelsOf(bands);
  const auto rewards = LimitedArenaRankingRewardMstModelRepository::Instance()->allRecordList();
  std::vector<Row> rows;
  for (const auto& band : bands) {
    const auto own = seq::Where(rewards, [&](const auto& reward) {
      // A reward has to be marked valid as well as match the arena and the band. With no arena
      // open, arenaId is 0.
      return reward->valid == 1 && reward->limitedArenaMstId == arenaId &&
             reward->limitedArenaRankingMstId == band->limitedArenaRankingMstId;
    });
    // With five bands the numbers 1 to 3 give 1位, 2位 and 3位; the fourth row then takes
    // labels.at(3) and the fifth labels.at(4), since the index runs one behind the number.
    const int number = static_cast<int>(rows.size()) + 1;
    rows.push_back({.iType = 1,
                    .listItem = RewardIconsOf(own),
                    .strOrderBorder = number <= kNumberedRows ? Format("{0}位", number) : labels.at(rows.size())});
  }
  return rows;
}

}  // namespace Lumo
