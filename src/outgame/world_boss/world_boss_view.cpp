/*
 * Builds the carousel's entries and turns taps and finished scrolls into calls on the controller.
 * The carousel's target number is the shared state: it selects the row that the reward and help
 * buttons act on, while the challenge, party and treasure buttons pass the info panel. MakeList
 * has to run before there is a row to act on, and controller must be set before any handler runs.
 */
#include "outgame/world_boss/world_boss_view.h"

#include "base/format.h"
#include "base/seq.h"
#include "outgame/quest/parts/quest_widgets.h"
#include "outgame/quest/quest_screen.h"
#include "outgame/world_boss/world_boss_top_controller.h"
#include "screen/scroll/center_on_child.h"

namespace Lumo {

void WorldBossView::MakeList(const std::vector<WorldBossListPrefab::ClassSceneList>& rows) {
  // The old entries go at once, so that ReInit below finds only the new ones under the grid.
  for (const auto& child : transListGrid->Children()) child->DestroyNow();
  const bool any = !rows.empty();
  objScrollBlock->SetActive(any);
  infoView->Object()->SetActive(any);
  objNoneQuest->SetActive(!any);
  listScenePrefab.clear();
  for (const auto& data : rows) {
    const Row row = Instantiate<WorldBossListPrefab>(
        ui::View<WorldBossListPrefab>().Named("WorldBoss" + ToText(data.iWorldBossMstId)), transListGrid);
    row->SetUI(data);
    row->view = this;
    listScenePrefab.push_back(row);
  }
  // Runs after the rows are in place, since the carousel takes its targets from them.
  centerOn->ReInit();
  centerOn->onFinished = Method(this, &WorldBossView::OnFinishedCenter);
}

void WorldBossView::OnFinishedCenter() {
  const int count = seq::Size(listScenePrefab);
  const int center = centerOn->iTargetNo;
  // An empty list has a count of 0, so target 0 reports no row, but the arrows are still updated.
  if (center < count) controller->OnFinishScroll(listScenePrefab.at(center));
  ShowCarouselArrows(objScrollAllowLeft, objScrollAllowRight, center, count);
}

WorldBossView::Row WorldBossView::CenteredRow() const {
  const int center = centerOn->iTargetNo;
  // Null stands for no centred entry, and the controller's handlers that take a row return on it.
  return center >= 0 && center < seq::Size(listScenePrefab) ? listScenePrefab.at(center) : nullptr;
}

void WorldBossView::OnClickList(const Row& row) {
  // The first tap on a side card only brings it to the middle; a tap on the centred card acts on
  // it.
  if (row == CenteredRow()) return OnClickJudgement();
  centerOn->CenterOn(Ref<SceneObject>(row->Object()));
}

void WorldBossView::OnClickJudgement() { controller->OnClickJudgement(infoView); }

void WorldBossView::OnClickConfirmButton() {
  PlayConformSE();
  controller->OnConfirm(infoView);
}

void WorldBossView::OnClickEditPartyButton() {
  PlayConformSE();
  controller->OnEditPary(infoView);
}

void WorldBossView::OnClickReceiveReward() { controller->OnClickReceiveReward(CenteredRow()); }
void WorldBossView::OnClickRewardInfo() { controller->OnClickRewardInfo(CenteredRow()); }
void WorldBossView::OnClickPlayInfo() { controller->OnClickPlayInfo(CenteredRow()); }
void WorldBossView::OnClickToTreasureBox() { controller->OnClickToTreasureBox(infoView); }

void WorldBossView::LoadImageLoader() {
  for (const Row& row : listScenePrefab) row->LoagImageLoader();
}

void WorldBossView::HideLabyrinthBadge() { controller->HideLabyrinthBadge(infoView); }
void WorldBossView::SetUIInfo(const WorldBossInfoView::ClassSceneInfo& info) { infoView->SetUI(info); }
void WorldBossView::SetUICenterTarget(int index) { centerOn->CenterOnNoAnim(index); }

void WorldBossView::PlayConformSE() { QuestScreen::PlaySe("se_confirm"); }

}  // namespace Lumo
