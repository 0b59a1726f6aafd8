// What the party screen's parts share beside the pages themselves: the stage's conditions, the event whose bonuses
// the pages show, the cost limit, whether the arena party on show was saved, whether the screen has finished opening,
// and whether the stage fixes the party. The screen sets it as it enters a mode; the pages, the editing and the
// battle's start read it, and saving an arena party marks it saved.
#pragma once

#include "base/shared.h"

namespace Lumo {

class QuestConditionsLogic;

struct PartyPageState {
  Shared<QuestConditionsLogic> questConditionsLogic;
  int eventType = 0;
  int eventQuestMstId = 0;
  int maxCost = 0;
  bool isSetDeck = false;
  bool isInit = false;
  bool tapBlockMode = false;  // the stage has a fixed party
};

}  // namespace Lumo
