// The parameters of the gacha screen and of the desired-card selection.
#pragma once

#include <string>
#include <vector>

#include "screen/scene/base_initial_data.h"

namespace Lumo {

struct GachaTransitionData : BaseInitialData {
  // The gacha that was in the centre when the player left for a screen that comes back here.
  static inline std::string LastFacedGachaType;

  std::string GachaType;      // Empty: the first gacha.
  bool ShowAllGacha = false;  // Also those whose tickets the player lacks.
  bool SyncGemBalanceOnLoad = false;
  int TicketItemMstId = 0;  // When set, the gacha that takes this ticket is shown.
};

struct GachaCardSelectTransitionData : BaseInitialData {
  bool IsValid() const { return !StepUpCardMstIdList.empty() && MaxStepUpCount > 0 && DesiredCardMstId >= 0; }

  int GachaMstId = 0;
  std::vector<int> StepUpCardMstIdList;
  int MaxStepUpCount = 0;
  int DesiredCardMstId = 0;
};

}  // namespace Lumo
