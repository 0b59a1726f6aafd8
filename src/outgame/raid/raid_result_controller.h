// The raid result: whether the boss fell and, while it stands, its HP, difficulty and time left, with the owner's two
// rescue requests. It shows the missions that the battle achieved and leads back to the raid top on the tab that fits.
#pragma once

#include <string>
#include <vector>

#include "base/date_time.h"
#include "data/player/records/raid_records.h"
#include "outgame/raid/raid_top_popup_boss_info.h"
#include "screen/scene/base_controller.h"

namespace Lumo {

struct RaidResultTransitionData;
struct SendRaidBattleRescueRes;

class RaidResultView : public Component {
 public:
  struct ClassData {
    bool isWin = false;
    RaidBossFigures boss;
    int iBossEnemyMstId = 0;
    RaidConst::RaidStatus enumStatus = RaidConst::RaidStatus::challenge;
    bool isOwner = false;
    bool isMission = false;
    std::vector<std::string> strMission;
  };

  ui::Node Layout();
  void SetUI(const ClassData& data);
  void SetInfo(const ClassData& data);
  void SetActiveHelpIcon(bool isActive);
  void SetActiveHelpBtn(bool isActive);
  static void PlayConformSE();

  Ref<RaidEnemyInfoView> enemyInfoView;
  Ref<RaidBattleInfoView> raidInfoView;
  std::vector<Ref<SceneObject>> objWin;
  std::vector<Ref<SceneObject>> objLose;
  Ref<SceneObject> objRaidTopBtn;
  Ref<SceneObject> objHelpAllBtn;
  Ref<SceneObject> objHelpFriendBtn;
};

// The rescue popup's body.
class RaidResultPopupHelpCall : public Component {};

class RaidResultController : public BaseController {
 public:
  ui::Node Layout();
  void BeforeInit() override;
  void Initialize(const Shared<BaseInitialData>& data) override;

  void OnClickToRaidTop();
  void OnClickHelpCallAll();
  void OnClickHelpCallFriend();

 private:
  void SetUI();
  void OnClickHelpCall(int target);
  Routine SendRaidBattleRescue(Callback<void(const Shared<SendRaidBattleRescueRes>&)> callback,
                               int64_t raidBattleDataId, int target);
  static void setSceneHeaderActive(bool on);

  Ref<RaidResultView> view;
  Shared<RaidResultTransitionData> Parameter;
};

}  // namespace Lumo
