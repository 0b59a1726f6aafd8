/*
 * Shows the rows that the filter hands over, or a message for the tab when there are none.
 * InitLoop switches between the two blocks and gives the records to the scroll logic, which calls
 * FillRow for each row it binds. Taps come back from the rows and go on through calls.
 */
#include "outgame/raid/raid_top_list_view.h"

#include "core/localize/localize_manager.h"
#include "engine/ui/ui_text.h"
#include "resource/sound/sound_call_logic.h"

namespace Lumo {

using RaidConst::RaidTabType;

namespace {

std::string EmptyMessage(RaidTabType tabType) {
  switch (tabType) {
    case RaidTabType::RescueTab:
      return "救援要請のエネミーはいません。";
    case RaidTabType::EntryRescueTab:
      return "参加救援のエネミーはいません。";
    case RaidTabType::ChallengeTab:
      return "挑戦中のエネミーはいません。";
    case RaidTabType::ResultTab:
      return "終了したバトルはありません。";
    default:
      return "エネミーはいません。";
  }
}

}  // namespace

// Before the first filled list there is nothing to reset.
void RaidTopListView::Init() {
  if (isInit) scrollLoopLogic.Reset();
}

void RaidTopListView::InitLoop(const std::vector<ClassRaidData>& rows, RaidTabType tabType) {
  textNoneList->SetText("");
  // Returns before the scroll logic is touched, so isInit keeps its value.
  if (rows.empty()) {
    objScrollBlock->SetActive(false);
    objNoneListBlock->SetActive(true);
    textNoneList->SetText(Localize(EmptyMessage(tabType)));
    return;
  }
  objScrollBlock->SetActive(true);
  objNoneListBlock->SetActive(false);
  scrollLoopLogic.Show<RaidTopListPrefab>(scrolLoop, rows, Method(this, &RaidTopListView::FillRow));
  isInit = true;
}

void RaidTopListView::FillRow(RaidTopListPrefab& row, const ClassRaidData& data) {
  // The view is set first, so a bound row can always pass on its taps.
  row.SetView(this);
  row.SetUI(data);
}

// Counts row objects, not records; an index outside them gives an empty Ref.
Ref<SceneObject> RaidTopListView::GetChildTarget(int index) const {
  const auto& rows = scrolLoop->GetObjList();
  return index >= 0 && static_cast<size_t>(index) < rows.size() ? rows[index] : Ref<SceneObject>();
}

void RaidTopListView::PlayConformSE() { SeCallLogic::PlaySeCommonConfirm(); }

void RaidTopListView::OnClickListRewardInfo(const ClassRaidData& row) { calls.rewardInfo(row); }
void RaidTopListView::OnClickListBossInfo(const ClassRaidData& row) { calls.bossInfo(row); }
void RaidTopListView::OnClickListDeck(const ClassRaidData& row) { calls.deck(row); }
void RaidTopListView::OnClickListBattle(const ClassRaidData& row) { calls.battle(row); }
void RaidTopListView::OnClickListGetReward(const ClassRaidData& row) { calls.getReward(row); }
void RaidTopListView::onclickListPlayInfo(const ClassRaidData& row) { calls.playInfo(row); }

}  // namespace Lumo
