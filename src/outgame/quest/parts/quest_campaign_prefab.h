// The banner of one campaign: its name and the time it has left.
#pragma once

#include "engine/ui/node.h"
#include "outgame/quest/quest_campaign_logic.h"

namespace Lumo {

class QuestCampaignPrefab : public Component {
 public:
  using ClassData = QuestCampaignData;

  ui::Node Layout();
  void SetSceneListUI(const ClassData& data);
  // On a main chapter an experience campaign shows its rate multiplied by the beginner's.
  void SetChapterListUI(ClassData data);

 private:
  void OnEnable() override { StartRoutine(keepRemainTimeUpToDate()); }
  Routine keepRemainTimeUpToDate();
  void ShowRemainTime();

  Ref<UiText> textCampaignName, textLimitTime;
  std::optional<DateTime> closeTime;
};

}  // namespace Lumo
