// The player's parties, support members and formations, and the world-boss support decks.
#pragma once

#include <string>

#include "data/player/records/deck_records.h"
#include "data/player/records/world_boss_records.h"
#include "data/storage/model_repository_base.h"

namespace Lumo {

// Each repository here passes itself and its row type to ModelRepositoryBase, which fixes the type
// of its rows at compile time. Lookups that return Shared give one row at most; those that return
// SharedList can give several, so callers loop over the result.
class DeckDataModelRepository : public ModelRepositoryBase<DeckDataModelRepository, DeckDataRecord> {
 public:
  Shared<DeckDataRecord> GetByDeckDataId(int deckDataId);
  // "normal" also finds the decks that have no type.
  SharedList<DeckDataRecord> GetListByType(const std::string& type);
  SharedList<DeckDataRecord> GetListByTypeAndObjectId(const std::string& type, int objectId);
  SharedList<DeckDataRecord> GetListByTypeAndDeckDataId(const std::string& type, int deckDataId);
  // The const covers only the shared pointer: the record behind oldRecord can still be changed
  // through it.
  Shared<DeckDataRecord> CreateDeckDataRecord(const Shared<DeckDataRecord>& oldRecord);
};

class DeckUnitDataModelRepository : public ModelRepositoryBase<DeckUnitDataModelRepository, DeckUnitDataRecord> {
 public:
  Shared<DeckUnitDataRecord> GetUnitByDeckUnitDataId(int deckUnitDataId);
  SharedList<DeckUnitDataRecord> GetUnitDataByDeckDataId(int deckDataId);
  // The slots from `deckIndex` upward.
  SharedList<DeckUnitDataRecord> GetUnitDataByDeckIndex(int deckDataId, int deckIndex);
  // The first id is deckUnitDataId, not the deckDataId that GetUnitDataByDeckDataId takes. Both
  // are plain ints, so the compiler accepts one for the other.
  Shared<DeckUnitDataRecord> GetDataByRecordList(int deckUnitDataId, int deckIndex,
                                                 const SharedList<DeckUnitDataRecord>& deckUnitDataRecordList);
};

class DeckCardDataModelRepository : public ModelRepositoryBase<DeckCardDataModelRepository, DeckCardDataRecord> {
 public:
  SharedList<DeckCardDataRecord> GetCardByDeckDataId(int deckDataId);
  // Narrowed by deckIndex, where the next lookup is narrowed by cardIndex instead; the parameter
  // types are the same, so calling the wrong one still compiles.
  SharedList<DeckCardDataRecord> GetListByDeckDataIdDeckIndex(int deckDataId, int deckIndex);
  SharedList<DeckCardDataRecord> GetListByDeckDataIdCardIndex(int deckDataId, int cardIndex);
  Shared<DeckCardDataRecord> GetDataByIndex(int deckDataId, int deckIndex, int cardIndex);
  // The caller supplies the rows; the indexes keep the order of GetDataByIndex, deckIndex before
  // cardIndex.
  Shared<DeckCardDataRecord> GetDataByRecordList(int deckDataId, int deckIndex, int cardIndex,
                                                 const SharedList<DeckCardDataRecord>& getDeckCardDataRecordList);
  // Card ids are 64-bit, as in CardDataRecord, while deck ids are int. A card id kept in an int on
  // its way here could lose its upper bits.
  Shared<DeckCardDataRecord> GetDataByCardDataId(int64_t cardDataId);
  Shared<DeckCardDataRecord> GetDataByCardDataIdFromList(int64_t cardDataId,
                                                         const SharedList<DeckCardDataRecord>& deckCardDataList);
};

class ExUserDeckDataModelRepository : public ModelRepositoryBase<ExUserDeckDataModelRepository, ExUserDeckDataRecord> {
 public:
  Shared<ExUserDeckDataRecord> GetDataByDeckType(const std::string& deckType, int deckIndex);
  Shared<ExUserDeckDataRecord> GetDataByDeckDataId(int deckDataId, int sessionMstId, const std::string& exDeckType);
  // The regular arena has no term: under ArenaPartyRules::ExPartyHolds its parties hold their
  // cards always, unlike those of the next two lookups.
  Shared<ExUserDeckDataRecord> GetPvpDataByCardDataId(int64_t cardDataId);
  // Null once the deck's own cup has closed.
  Shared<ExUserDeckDataRecord> GetChallengeCupDataByCardDataId(int64_t cardDataId);
  // Null while no limited arena is held, whichever one the deck was made for.
  Shared<ExUserDeckDataRecord> GetLimitedArenaDataByCardDataId(int64_t cardDataId);

 private:
  // The types are views, not copies, so the strings behind them must outlive the call, as literals
  // do.
  Shared<ExUserDeckDataRecord> FirstHolding(int64_t cardDataId, std::initializer_list<std::string_view> types);
};

class UserFormationDataModelRepository
    : public ModelRepositoryBase<UserFormationDataModelRepository, UserFormationDataRecord> {
 public:
  Shared<UserFormationDataRecord> GetByFormationDataId(int userFormationDataId);
  // Takes formationMstId, a different id from the userFormationDataId above, though both are ints.
  Shared<UserFormationDataRecord> GetByFomationMstId(int formationMstId);
};

class WorldBossSupportDeckCardDataModelRepository
    : public ModelRepositoryBase<WorldBossSupportDeckCardDataModelRepository, WorldBossSupportDeckCardDataRecord> {
 public:
  Shared<WorldBossSupportDeckCardDataRecord> GetSupportDeckDataById(int64_t cardDataId);
  SharedList<WorldBossSupportDeckCardDataRecord> GetDeckDataListByDeckDataId(int deckDataId);
  Shared<WorldBossSupportDeckCardDataRecord> GetDeckDataByDeckDataIdCardIndex(int deckDataId, int cardIndex);
};

}  // namespace Lumo
