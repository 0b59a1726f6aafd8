// One labyrinth of the world-boss carousel: its picture, its title, a lock while it is closed, and today's challenges.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/shared.h"
#include "data/player/records/world_boss_records.h"
#include "screen/widget/element.h"

namespace Lumo {

class UiImage;
class UiText;
class WorldBossView;

class WorldBossListPrefab : public Element {
 public:
  struct ClassSceneList {
    int iWorldBossMstId = 0;
    Shared<WorldBossOpenDataRecord> recOpenData;  // null: the server lists no opening
    int iAp = 0;
    int iWave = 0;
    int iRecommendLv = 0;
    std::string strSceneDetailPath;
    std::string strSceneIconPath;
    std::string strName;
    int iDamage = 0;
    int iRanking = 0;
    int iUnderWay = 0;
    int iUnderWayMax = 0;
    bool isOpen = false;
    bool isReward = false;
    std::optional<std::vector<int>> iAdvantageAttributeList;
  };

  Ref<WorldBossView> view;

  ui::Node Layout();
  void SetUI(const ClassSceneList& data);
  void SetActiveOpen(bool isOpen);
  void SetUIUnderWay();
  const ClassSceneList& GetData() const { return listData; }
  ClassSceneList& GetData() { return listData; }
  void LoagImageLoader() {}

 private:
  void OnClick();

  ClassSceneList listData;
  Ref<UiImage> imageIcon;
  Ref<UiText> textWorldBossId, textLockText;
  std::vector<Ref<SceneObject>> objArrayUnderWayIcon, objArrayUnderWayiconBg, objOpenBlocks;
  Ref<SceneObject> objLock;
};

}  // namespace Lumo
