// What a stage gives and asks: its rewards, drops and missions, as the quest screens hand them around.
#pragma once

#include <string>

#include "data/player/records/present_data_record.h"

namespace Lumo {

enum class EnumBadgeType { Normal, DropRate, FirstClear };
enum class EnumQuestRewardLabelType { FirstClear, Mission, None };

struct QuestRewardItem {
  PresentType presentType{};
  int objectId = 0;
  int num = 0;
};

struct QuestDropItem {
  PresentType presentType{};
  int objectId = 0;
  int num = 0;
  EnumBadgeType enumBadgeType = EnumBadgeType::Normal;
  bool isBonus = false;

  bool operator==(const QuestDropItem&) const = default;
};

struct QuestMissionViewData {
  std::string Title;
  int MissionMstId = 0;
  bool IsClear = false;
  QuestRewardItem QuestReward;
};

}  // namespace Lumo
