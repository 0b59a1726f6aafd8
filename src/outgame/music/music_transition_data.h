// The parameters with which a party screen opens the memory box, and those with which it returns.
#pragma once

#include <string>

#include "screen/scene/base_initial_data.h"

namespace Lumo {

struct MusicTransitionData : BaseInitialData {
  int CurrentSelectedDeck = 0;
  int deckListIndex = 0;
  int deckIndex = 0;
  int currentSlotNo = 0;
  int musicDataId = 0;
  int characterMstId = 0;
  std::string returnSceneName;
  bool isFromParty = true;
};

struct MusicSelectTransitionData : BaseInitialData {
  int CurrentSelectedDeck = 0;
  int CurrentDeckListIndex = 0;
  int currentSlotNo = 0;
  int selectedMusicDataId = 0;  // 0: none
};

}  // namespace Lumo
