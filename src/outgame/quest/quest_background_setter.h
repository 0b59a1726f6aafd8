// Chooses the background of a chapter or stage list by its quest kind.
#pragma once

#include <vector>

#include "screen/background/common_background_setter.h"
#include "screen/transition/quest_transition_data.h"

namespace Lumo {

// The table gives each quest kind a default background; Initialize then replaces it when the
// chapter or the last stage names a place of its own.
class QuestBackgroundSetter : public CommonBackgroundSetterBase {
 public:
  struct Setting : BaseSetting {
    int questType = 1;
  };

  void Initialize(const Shared<BaseInitialData>& data) override;

 private:
  using Kind = QuestTransitionData;

  // Initialize folds all special quest kinds into TYPE_SPECIAL before the search, so that row
  // serves them all. The first match wins.
  std::vector<Setting> questBgSettings = {
      {BaseSetting::Of("bg_meadow"), Kind::TYPE_MAIN},    {BaseSetting::Of("bg_coast"), Kind::TYPE_SIDE},
      {BaseSetting::Of("bg_festival"), Kind::TYPE_EVENT}, {BaseSetting::Of("bg_town"), Kind::TYPE_SPECIAL},
      {BaseSetting::Of("bg_tower"), Kind::TYPE_HEXA},     {BaseSetting::Of("bg_town"), Kind::TYPE_QV},
      {BaseSetting::Of("bg_forest"), Kind::TYPE_TRAINING}};
};

}  // namespace Lumo
