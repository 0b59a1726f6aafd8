// Cards entered in a term-based arena are locked until it closes. These keep the local lists of such cards, which the
// card and deck endpoints rebuild from what the server answers.
#pragma once

#include "base/date_time.h"
#include "base/shared.h"

namespace Lumo {

struct CardDataRes;
struct ChallengeCupDeckCardDataRecord;
struct ChallengeCupDeckDataEditRes;
struct ChallengeCupMstRecord;

class ArenaCardLocks {
 public:
  // The challenge cup's locks. The one by master row adds locks; the others replace them all.
  static void UpdateChallengeCupCardData(const CardDataRes& res);
  static void UpdateChallengeCupCardData(int challengeCupMstId, const ChallengeCupDeckDataEditRes& res);
  static void UpdateChallengeCupCardDataByMst(const Shared<ChallengeCupMstRecord>& cup);
  static void UpdateChallengeCupCardDeckDataList(const SharedList<ChallengeCupDeckCardDataRecord>& cards,
                                                 DateTime closeTime);
  // The limited arena's locks: the cards of the decks in session, until the arena closes.
  static void UpdateLimitedArenaDeckData(int limitedArenaMstId);
};

// An empty deck position has the card id 0 and locks nothing.
template <class Lock>
void AddCardLock(SharedList<Lock>& locks, int64_t cardDataId, DateTime endTime) {
  if (cardDataId != 0) locks.push_back(MakeShared<Lock>(Lock{.cardDataId = cardDataId, .endTime = endTime}));
}

}  // namespace Lumo
