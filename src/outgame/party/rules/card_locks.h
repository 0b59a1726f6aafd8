// Cards entered in a term-based arena are locked until it closes.
#pragma once

#include "base/date_time.h"
#include "base/shared.h"

namespace Lumo {

// An empty deck position has the card id 0 and locks nothing.
template <class Lock>
void AddCardLock(SharedList<Lock>& locks, int64_t cardDataId, DateTime endTime) {
  if (cardDataId != 0) locks.push_back(MakeShared<Lock>(Lock{.cardDataId = cardDataId, .endTime = endTime}));
}

}  // namespace Lumo
