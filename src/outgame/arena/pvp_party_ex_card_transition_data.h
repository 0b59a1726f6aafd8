// The record with which the arena party editor opens its support-member overview.
#pragma once

#include "screen/scene/base_initial_data.h"

namespace Lumo {

struct PvpPartyExCardTransitionData : BaseInitialData {
  int deckIndex = 0;  // the page, from 0
};

}  // namespace Lumo
