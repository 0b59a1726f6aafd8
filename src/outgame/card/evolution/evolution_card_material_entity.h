// One material of an awakening step: what the step takes, and the player's stack of that item if there is one.
#pragma once

#include "data/master/records/evolution.h"
#include "data/player/records/item_records.h"

namespace Lumo {

struct EvolutionCardMaterialEntity {
  Shared<EvolutionCardMaterialMstRecord> evolutionCardMaterialMstRecord;
  std::optional<Shared<ItemDataRecord>> itemDataModel;  // absent when the player owns none
};

}  // namespace Lumo
