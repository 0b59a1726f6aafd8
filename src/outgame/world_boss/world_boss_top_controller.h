// The hub of the labyrinths: every world boss in a carousel, and the ways from the centred one to a challenge, its
// party, its ranking reward, its help page and its treasure box.
#pragma once

#include <vector>

#include "data/master/records/box.h"
#include "data/master/records/world_boss.h"
#include "data/player/records/draw_records.h"
#include "outgame/world_boss/world_boss_view.h"
#include "screen/scene/base_controller.h"

namespace Lumo {

class OverMaxCardPopupView;
struct TutorialWorldBoss;
class UseItemPopupView;
class WorldBossTopPopupRewardList;
struct WorldBossTopDataRes;

class WorldBossTopController : public BaseController {
 public:
  using Row = WorldBossView::Row;

  // The points that the player's hammers can deal to one box, and the box's hit points left.
  class TreasureBoxInfo {
   public:
    TreasureBoxInfo(int scheduleId, int targetPoint, int openPoint)
        : scheduleMstId(scheduleId), targetPointNum(targetPoint), openPointNum(openPoint) {}
    int TreasureScheduleMstId() const { return scheduleMstId; }
    int TargetPointNum() const { return targetPointNum; }
    int OpenPointNum() const { return openPointNum; }

   private:
    int scheduleMstId, targetPointNum, openPointNum;
  };

  // The gacha index's box masters with the player's boxes.
  struct TreasureBoxResData {
    SharedList<TreasureBoxScheduleMstRecord> TreasureBoxScheduleMstList;
    SharedList<TreasureBoxMstRecord> TreasureBoxMstList;
    SharedList<TreasureBoxOpenItemMstRecord> TreasureBoxOpenItemMstList;
    SharedList<TreasureBoxUserDataRecord> TreasureBoxUserDataList;
  };

  ui::Node Layout();
  void Initialize(const Shared<BaseInitialData>& data) override;

  void OnFinishScroll(const Row& row);
  void OnClickJudgement(const Ref<WorldBossInfoView>& panel);
  void OnConfirm(const Ref<WorldBossInfoView>& panel);
  void OnEditPary(const Ref<WorldBossInfoView>& panel);
  void OnClickReceiveReward(const Row& row);
  void OnClickRewardInfo(const Row& row);
  void OnClickPlayInfo(const Row& row);
  void OnClickToTreasureBox(const Ref<WorldBossInfoView>& panel);
  bool CheckValidation(const Ref<WorldBossInfoView>& panel);
  void HideLabyrinthBadge(const Ref<WorldBossInfoView>& panel);

 private:
  Routine Initializing();
  Routine SetupTreasureBoxInfoList();
  // The boxes' state from the kept answer, with the points of the hammers held now.
  void CountTreasureBoxPoints();
  Routine GetTreasureBoxIndex(Shared<TreasureBoxResData> into);
  Routine SetupWorldBossList();
  Routine InitializeWorldBossDeck(Callback<> then, int worldBossMstId);
  Routine ReceiveRankingReward(Row row, SharedList<WorldBossRankingMstRecord> rankings);
  WorldBossListPrefab::ClassSceneList MakeViewData(const WorldBossMstRecord& boss, const WorldBossTopDataRes& top,
                                                   int challengesToday) const;
  void GoToFriend(const WorldBossInfoView::ClassSceneInfo& info);
  void GoToParty(const WorldBossInfoView::ClassSceneInfo& info);
  bool IsCardBoxFullFor(int worldBossMstId) const;
  void OpenCardBoxPopup();
  // Frees the screen and shows why the server refused.
  static void ShowRefusal(const Errors& errors);

  Ref<WorldBossView> sceneView;
  std::string strSceneDetailImagePath = "Asset/Image/WorldBoss/Detail/";
  std::string strSceneIconImagePath = "Asset/Image/WorldBoss/Icon/";
  Ref<UseItemPopupView> popupUseItem;
  Ref<OverMaxCardPopupView> popupCardMax;
  Ref<WorldBossTopPopupRewardList> popupRewardList;
  Ref<TutorialWorldBoss> tutorial;
  SharedList<WorldBossMstRecord> recWorldBossMstList;
  SharedList<TreasureBoxMstRecord> treasureBoxMstRecords;
  SharedList<TreasureBoxScheduleMstRecord> treasureBoxScheduleMstRecords;
  SharedList<TreasureBoxOpenItemMstRecord> treasureBoxOpenItemMstRecords;
  SharedList<TreasureBoxUserDataRecord> treasureBoxUserDataRecords;
  std::vector<TreasureBoxInfo> treasureBoxInfoList;
};

}  // namespace Lumo
