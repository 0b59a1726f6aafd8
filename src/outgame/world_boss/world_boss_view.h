// The world-boss top's page: the snapping carousel of labyrinths, its arrows, and the panel of the centred one.
#pragma once

#include <vector>

#include "outgame/world_boss/world_boss_info_view.h"
#include "outgame/world_boss/world_boss_list_prefab.h"

namespace Lumo {

// Declared but not defined here, since the header just holds Refs to these two; code that uses
// their members has to include their own headers.
class CenterOnChild;
class WorldBossTopController;

class WorldBossView : public Component {
 public:
  using Row = Ref<WorldBossListPrefab>;

  Ref<WorldBossTopController> controller;
  Ref<WorldBossInfoView> infoView;

  ui::Node Layout();
  void MakeList(const std::vector<WorldBossListPrefab::ClassSceneList>& rows);
  void OnFinishedCenter();
  void OnClickList(const Row& row);
  void OnClickJudgement();
  void OnClickConfirmButton();
  void OnClickEditPartyButton();
  void OnClickReceiveReward();
  void OnClickRewardInfo();
  void OnClickPlayInfo();
  void OnClickToTreasureBox();
  void LoadImageLoader();
  void HideLabyrinthBadge();
  void SetUIInfo(const WorldBossInfoView::ClassSceneInfo& info);
  void SetUICenterTarget(int index);
  // Hands out the view's own vector by reference, without a copy. A caller that keeps the
  // reference sees later changes to the list, and iterators taken from it do not outlive a change
  // that reallocates it.
  const std::vector<Row>& Rows() const { return listScenePrefab; }

 private:
  Row CenteredRow() const;
  // Static, so it cannot depend on which row is centred.
  static void PlayConformSE();

  Ref<SceneObject> transListGrid, objScrollBlock, objNoneQuest, objScrollAllowLeft, objScrollAllowRight;
  Ref<CenterOnChild> centerOn;
  std::vector<Row> listScenePrefab;
};

}  // namespace Lumo
