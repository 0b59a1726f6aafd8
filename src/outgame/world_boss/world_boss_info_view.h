// The panel beside the world-boss carousel: the centred labyrinth's picture, costs, today's challenges, the countdown
// to its closing, the treasure points, and the buttons that challenge or edit the party.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/player/records/world_boss_records.h"
#include "engine/routine/routine.h"
#include "engine/ui/node.h"

namespace Lumo {

class UiButton;
class UiImage;
class UiText;
class WorldBossView;

class WorldBossInfoView : public Component {
 public:
  struct ClassSceneInfo {
    Shared<WorldBossOpenDataRecord> recOpenData;
    int iWorldBossMstId = 0;
    std::string strTitle;
    int iAp = 0;
    int iWave = 0;
    int iRecommendLv = 0;
    int iUnderWay = 0;
    int iUnderWayMax = 0;
    bool isActiveTreasureBox = false;
    int iPointNum = 0;
    bool isShownTreasureBoxBadge = false;
    int iDamage = 0;
    int iRanking = 0;
    std::string strSceneDetailPath;
    std::string strSceneIconPath;
    bool isOpen = false;
    bool isReward = false;
    std::optional<std::vector<int>> iAdvantageAttributeList;
  };

  Ref<WorldBossView> sceneView;

  ui::Node Layout();
  void SetUI(const ClassSceneInfo& data);
  void SetUIOpenTimeObjects(bool isOpen);
  void SetUIUnderWay();
  void SetUITime(DateTime closeTime);
  void StopCloseTimeCoroutine();
  const ClassSceneInfo& GetData() const { return infoData; }

 protected:
  void OnEnable() override { OnSizeChanged(); }
  void OnSizeChanged() override;

 private:
  Routine CountDown(DateTime closeTime);
  void SetLimitLook(bool isAtLimit);

  ClassSceneInfo infoData;
  Ref<UiImage> imageScene;
  Ref<UiText> textTitle, textAp, textWave, textRecommendLv, textCloseTime, textPoint;
  std::vector<Ref<SceneObject>> objArrayUnderWayicon, objArrayUnderWayiconBg, openTimeObjects, closeTimeObjects;
  Ref<SceneObject> objCloseTime, objTreasureBadgeIcon;
  Ref<SceneObject> picture;  // the labyrinth's picture and its title, which a taller screen gives more height
  bool isTall = false;
  Ref<UiButton> buttonOk, buttonParty, buttonReward;
  Ref<UiImage> imageButtonOk;
  RoutineHandle countDown;
};

}  // namespace Lumo
