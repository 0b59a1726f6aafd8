// The result screen's popup with everything that the laps of an automatic repetition gave.
#pragma once

#include <vector>

#include "data/save/auto_lap_save_data.h"
#include "engine/ui/node.h"

namespace Lumo {

class QuestResultAutoLapTotalRewardPopup : public Component {
 public:
  ui::Node Layout();
  void SetUI(const std::vector<AutoLapRewardClassItemData>& rewardItemList, int rewardGold);

 private:
  Ref<UiText> textGold;
  Ref<SceneObject> transformGrid;
  Ref<SceneObject> objEmptyItem;
  ui::Node objRewardPrefab;
  Vec3 itemCoverScale = {0.9f, 0.9f, 0.9f};
};

}  // namespace Lumo
