// Saves cards that the player has just obtained, and marks them as new.
#pragma once

#include "base/callback.h"

#include "base/shared.h"

namespace Lumo {

struct CardDataRecord;

struct CardDataEntity {
  static void InsertOrReplaceByList(const SharedList<CardDataRecord>& records,
                                    const Callback<void(const Shared<CardDataRecord>&)>& onSavedNotOwnedCard = nullptr,
                                    bool isCacheClearAndReload = true);
};

}  // namespace Lumo
