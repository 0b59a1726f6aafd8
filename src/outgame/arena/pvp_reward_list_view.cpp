/*
 * Turns the arena's master tables into rows of rewards and draws them. Initialize starts a routine
 * that has RankRows and OrderRows build plain row data and gives it to two scroll lists, whose
 * fill callback passes a row on to PvpRewardEle::SetUI. SetUI picks the rank half or the ranking
 * half of the widget by iType, so a builder has to set iType along with the fields of that half.
 * Both kinds of row end in FillRewardSlots, which other reward displays can call as well.
 */
#include "outgame/arena/pvp_reward_list_view.h"

#include "base/format.h"
#include "base/seq.h"
#include "core/localize/localize_manager.h"
#include "data/entity/card/card_detail_logic.h"
#include "data/entity/card/card_detail_param_entity.h"
#include "data/master/pvp_repositories.h"
#include "engine/ui/controls.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "outgame/arena/pvp_rank_logic.h"
#include "screen/format/format_utility.h"
#include "screen/item/item_icon_data.h"
#include "screen/item/item_icon_generator.h"
#include "screen/popup/popup_manager.h"
#include "screen/widget/long_tap_view.h"

namespace Lumo {
namespace {

// RankRows gives the rank with this id an iRankNo of 0, and that 0 is what makes SetUI show the
// caption in place of the points.
constexpr int kMasterRankId = 34;

}  // namespace

// A band starts one place after the band before it ends, so the last places must be in ascending
// order. {1, 10, 100} gives "1位", "2位～10位" and "11位～100位"; the first label is fixed and does not
// read its value. An empty list gives no labels.
std::vector<std::string> RankingBandLabels(const std::vector<int>& lastPlaces) {
  std::vector<std::string> labels;
  for (size_t row = 0; row < lastPlaces.size(); ++row) {
    labels.push_back(row == 0 ? Localize("1位")
                              : Localize("{0}位～{1}位", FormatUtility::ToStringNumber(lastPlaces[row - 1] + 1),
                                         FormatUtility::ToStringNumber(lastPlaces[row])));
  }
  return labels;
}

// `slots` and `longTaps` are parallel: there must be a long tap for every slot. With two rewards
// and four slots the last two slots are hidden; with more rewards than slots the surplus is not
// drawn.
void FillRewardSlots(const std::vector<Ref<SceneObject>>& slots, const std::vector<Ref<LongTapView>>& longTaps,
                     const SharedList<ItemIconData>& rewards, SharedList<CardDetailParamEntity>& cardDetails,
                     std::optional<float> iconScale) {
  cardDetails.clear();
  for (const auto& slot : slots) slot->DestroyChildren();
  for (size_t slot = 0; slot < slots.size(); ++slot) {
    // Cleared before the checks below, so that a slot that now holds no card does not open the
    // card it showed earlier.
    longTaps[slot]->actionLogTap = nullptr;
    const bool hasReward = slot < rewards.size();
    slots[slot]->SetActive(hasReward);
    if (!hasReward) continue;
    const auto& reward = rewards[slot];
    const Ref<SceneObject> icon = ItemIconGenerator::GenerateGeneralIcon(slots[slot], reward);
    if (icon && iconScale) icon->SetLocalScale({*iconScale, *iconScale, 1});
    if (reward->strType != "card") continue;
    if (const auto card = CardDetailParamEntity::CreateDefault(reward->iItemId)) {
      cardDetails.push_back(card);
      // The callback keeps its own copy of the card's pointer and does not depend on `rewards` or
      // on the loop's variables, which are gone by the time of a tap.
      longTaps[slot]->actionLogTap =
          Unowned([card] { PopupManager::Instance()->ShowPopUp(card, CardDetailRoute::RouteE); });
    }
  }
}

void PvpRewardEle::SetUI(const ClassData& data) {
  const bool isRank = data.iType == 0;
  objListRank->SetActive(isRank);
  objListOrder->SetActive(!isRank);
  if (isRank) {
    textArenaP->SetText(FormatUtility::ToStringNumber(data.iArenaBorder));
    // The highest rank has no promotion to give points for: its caption stands alone.
    textArenaP->Object()->SetActive(data.iRankNo != 0);
    ObjtextArenaP->SetActive(data.iRankNo != 0);
    ObjtextMaster->SetActive(data.iRankNo == 0);
    // The highest rank has no number within its rank, so its 0 is passed on as -1.
    PvPRankEntity::ShowEntry(imageRankBg, imageRankNo, data.enumRank, data.iRankNo == 0 ? -1 : data.iRankNo);
  } else {
    textOrder->SetText(data.strOrderBorder);
  }
  FillRewardSlots(objCoverItem, longTaps, data.listItem, rewardCardDetailData);
}

void PvpRewardListView::Initialize() { StartRoutine(SelectedTabUI()); }

// The first tab's rows come in one frame and the second's in the next, and the first tab is the one shown.
Routine PvpRewardListView::SelectedTabUI() {
  // Shared by both lists, since SetUI tells the two kinds of row apart by itself.
  const auto fill = Unowned([](PvpRewardEle& row, const Row& data) { row.SetUI(data); });
  // A list that has been shown before already has its scrolLoop and just takes new rows; Show,
  // which sets it up with the row type and the fill, is for the first opening. Without this test a
  // reopened popup would set its lists up again.
  if (scrollLoopLogicRank.scrolLoop) {
    scrollLoopLogicRank.Refresh(RankRows(), false);
  } else {
    scrollLoopLogicRank.Show<PvpRewardEle>(scrolLoopRank, RankRows(), fill);
  }
  co_await NextFrame();
  if (scrollLoopLogicOrder.scrolLoop) {
    scrollLoopLogicOrder.Refresh(OrderRows(), false);
  } else {
    scrollLoopLogicOrder.Show<PvpRewardEle>(scrolLoopOrder, OrderRows(), fill);
  }
  co_await NextFrame();
  toggleRank->SetOn(true);
}

// The order on screen comes from viewOrder, not from the ids or the order of the table.
std::vector<PvpRewardListView::Row> PvpRewardListView::RankRows() {
  std::vector<Row> rows;
  const auto ranks = seq::SortedBy(PvpRankMstModelRepository::Instance()->allRecordList(),
                                   [](const auto& rank) { return rank->viewOrder; });
  for (const auto& rank : ranks) {
    rows.push_back({.iType = 0,
                    .listItem = RewardIconsOf(
                        PvpRankRewardMstModelRepository::Instance()->GetListByPvpRankMstId(rank->pvpRankMstId)),
                    .iArenaBorder = rank->promotionPoint,
                    .enumRank = static_cast<int>(PvPRankEntity::GetRankImage(rank->rank)),
                    .iRankNo = rank->pvpRankMstId == kMasterRankId ? 0 : PvPRankEntity::RankNo(rank->rank)});
  }
  return rows;
}

// The bands are used in the order of their table, which must run from the best place down for the
// labels to be right.
std::vector<PvpRewardListView::Row> PvpRewardListView::OrderRows() {
  const auto bands = PvpRankingMstModelRepository::Instance()->allRecordList();
  std::vector<int> lastPlaces;
  for (const auto& band : bands) lastPlaces.push_back(band->ranking);
  const auto labels = RankingBandLabels(lastPlaces);
  const auto rewards = PvpRankingRewardMstModelRepository::Instance()->allRecordList();
  std::vector<Row> rows;
  for (const auto& band : bands) {
    const int bandId = band->pvpRankingMstId;
    // rows.size() is read before the new row is added, so it is the index of the current band and
    // matches its label: the third band finds two rows and takes labels[2].
    rows.push_back(
        {.iType = 1,
         .listItem = RewardIconsOf(seq::Where(rewards, [&](const auto& r) { return r->pvpRankingMstId == bandId; })),
         .strOrderBorder = labels.at(rows.size())});
  }
  return rows;
}

}  // namespace Lumo
