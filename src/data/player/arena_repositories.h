// What the three arena modes keep on the device: the player's standing, the event decks and the locks on their cards.
#pragma once

#include <optional>

#include "data/player/records/arena_records.h"
#include "data/player/records/challenge_cup_records.h"
#include "data/player/records/limited_arena_records.h"
#include "data/storage/model_repository_base.h"

namespace Lumo {

class PvpDataModelRepository : public ModelRepositoryBase<PvpDataModelRepository, PvpDataRecord> {};

class ChallengeCupDeckCardDataRepository
    : public ModelRepositoryBase<ChallengeCupDeckCardDataRepository, ChallengeCupDeckCardDataRecord> {
 public:
  SharedList<ChallengeCupDeckCardDataRecord> GetDeckDataInEvent(int eventId);
};

class ChallengeCupCardDataModelRepository
    : public ModelRepositoryBase<ChallengeCupCardDataModelRepository, ChallengeCupCardDataRecord> {
 public:
  // The lock on a card, despite the name. It still counts at its endTime.
  Shared<ChallengeCupCardDataRecord> GetDataByChallengeCupMstId(int64_t cardDataId);
};

class LimitedArenaDeckCardDataModelRepository
    : public ModelRepositoryBase<LimitedArenaDeckCardDataModelRepository, LimitedArenaDeckCardDataRecord> {
 public:
  static constexpr int DefenceDeckfixCount = 3;
  static constexpr int OffenceDeckfixCount = 3;

  // The rows of the arena now held; absent when none is held or the table is empty.
  std::optional<SharedList<LimitedArenaDeckCardDataRecord>> GetInSession();
  std::optional<SharedList<LimitedArenaDeckCardDataRecord>> GetByDeckType(bool isDefence);
  // Whether enough decks of that side have their leader.
  bool IsFixDefenceDeck();
  bool IsFixOffenceDeck();

 private:
  int CountLeaders(const std::string& deckType);
};

class LimitedArenaCardDataModelRepository
    : public ModelRepositoryBase<LimitedArenaCardDataModelRepository, LimitedArenaCardDataRecord> {
 public:
  // The lock on a card. It still counts at its endTime.
  Shared<LimitedArenaCardDataRecord> GetDataByCardDataId(int64_t cardDataId);
};

class LimitedArenaUserSeasonDataModelRepository
    : public ModelRepositoryBase<LimitedArenaUserSeasonDataModelRepository, LimitedArenaUserSeasonDataRecord> {
 public:
  Shared<LimitedArenaUserSeasonDataRecord> GetInSession();
};

}  // namespace Lumo
