/*
 * Turns master rows and the player's records into the ability entries the tab shows, works out
 * points, prices and material cards, and sends the four server operations. A
 * SuperEvolutionCardData builds its list when constructed, either from the player's state or with
 * each ability at its top level. After a successful call the response object reads the
 * repositories again; getSpecialAbilityEntity makes a fresh entry from it, and
 * updateSpecialAbilityListData puts that entry into the card. The repositories are the shared
 * state, so they must hold the new data before a response object is made.
 */
#include "outgame/card/super_evolution/super_evolution_model.h"

#include <algorithm>
#include <stdexcept>

#include "api/endpoints/card_api.h"
#include "base/format.h"
#include "base/seq.h"
#include "core/debug.h"
#include "data/master/card_repositories.h"
#include "data/master/evolution_repositories.h"
#include "data/player/card_repositories.h"

namespace Lumo::Card::SuperEvolution {
namespace {

using AbilityRows = SharedList<SpecialAbilityMstRecord>;

// Yields null when the ability has no row at that level, which callers must test before use.
Shared<SpecialAbilityMstRecord> RowOf(const AbilityRows& rows, int specialAbilityMstId, int level) {
  return seq::Find(rows, [&](const auto& row) {
    return row->specialAbilityMstId == specialAbilityMstId && row->specialAbilityLevel == level;
  });
}

// An ability without rows gives 0, which callers can treat as having no level to reach.
int MaxLevelOf(const AbilityRows& rows, int specialAbilityMstId) {
  int top = 0;
  for (const auto& row : rows) {
    if (row->specialAbilityMstId == specialAbilityMstId) top = std::max(top, row->specialAbilityLevel);
  }
  return top;
}

// The first row of each run of one ability: the group lists an ability's levels next to each other.
AbilityRows FirstRows(const AbilityRows& rows) {
  // Ids 7, 7, 7, 9, 9 give the first 7 and the first 9, but 7, 9, 7 would list 7 twice, so the
  // rows must stay grouped. For an unopened ability the kept row supplies the cost and note, so
  // the opening level has to come first in its run. Ids are taken to be nonzero, since 0 means no
  // previous row.
  AbilityRows firsts;
  int previous = 0;
  for (const auto& row : rows) {
    if (row->specialAbilityMstId != previous) firsts.push_back(row);
    previous = row->specialAbilityMstId;
  }
  return firsts;
}

// A missing row becomes an empty text, so a gap in the master blanks a note and does not stop the
// list.
std::string NoteOf(const Shared<SpecialAbilityMstRecord>& row) { return row ? row->note : ""; }

std::string FirstReason(const Errors& errors) { return errors.empty() ? "" : errors.front()->reason; }

// A reset's answer carries no titles.
template <class Res>
OnSuccess<Res> Finishing(int64_t cardDataId, OnFinish onFinish) {
  // The response itself supplies only the titles; the card and its abilities are looked up by
  // cardDataId. An empty onFinish is allowed.
  return Unowned([cardDataId, onFinish](const Shared<Res>& res) {
    std::optional<std::vector<std::string>> titles;
    // Decided at compile time for each response type. A type without the field leaves titles as
    // nullopt, which stays distinct from an empty list of titles.
    if constexpr (requires { res->achievementMissionTitleList; }) {
      titles = res->achievementMissionTitleList;
    }
    if (onFinish) onFinish(MakeShared<SuperEvolutionResponseData>(cardDataId, std::move(titles)));
  });
}

// Passes on the first error's reason only, and an empty string when the list is empty, so a
// receiver cannot count on having text to show.
OnError Failing(OnFailure onError) {
  return Unowned([onError](const Errors& errors) {
    if (onError) onError(FirstReason(errors));
  });
}

}  // namespace

// Several neighbouring parameters are ints, so a swapped pair still compiles. In particular
// spentPoint is the cost taken from a master row, while sumSpentPoint is what the player has
// already put in. Prices and same-serial cards are not set here; the builders add them afterwards.
SpecialAbilityEntity::SpecialAbilityEntity(int64_t cardSpecialAbilityDataId, int specialAbilityMstId,
                                           int specialAbilityLevel, int specialAbilityGroupId, int spentPoint,
                                           int sumSpentPoint, std::string iconName, std::string note,
                                           std::string newNote, int valid)
    : cardSpecialAbilityDataId(cardSpecialAbilityDataId),
      specialAbilityMstId(specialAbilityMstId),
      specialAbilityLevel(specialAbilityLevel),
      specialAbilityGroupId(specialAbilityGroupId),
      sumSpentPoint(sumSpentPoint),
      spentPoint(spentPoint),
      iconName(std::move(iconName)),
      note(std::move(note)),
      newNote(std::move(newNote)),
      valid(valid) {}

// The player's card.

SuperEvolutionCardData::SuperEvolutionCardData(int expertLevel, const Shared<CardDetailData>& cardDetailData,
                                               const AbilityRows& groupRows)
    : expertLevel(expertLevel), cardDetailData(cardDetailData), cardData(cardDetailData->selectedCardEntity) {
  // Runs in the body because it reads cardData and cardDetailData, which the initializer list has
  // to set first.
  createSpecialAbilityEntityList(groupRows);
}

SuperEvolutionCardData::SuperEvolutionCardData(const Shared<CardDetailData>& cardDetailData,
                                               const AbilityRows& groupRows)
    : cardDetailData(cardDetailData), cardData(cardDetailData->selectedCardEntity) {
  // This form ignores the player's progress and shows each ability as it is at its highest level.
  createSpecialAbilityMaxLevelEntityList(groupRows);
}

// Chooses a master row and notes for each ability. With levels 1 to 4 and an owned card at level
// 2, base is row 3, note is the text of level 2 and newNote that of level 3. At level 4, base
// stays row 4 and both notes are equal. An unopened ability keeps its first row and an empty
// newNote.
void SuperEvolutionCardData::createSpecialAbilityEntityList(const AbilityRows& groupRows) {
  specialiAbilityList.clear();
  const int64_t cardDataId = cardData->cardDataId;
  // Null means the card is not in the player's repository; its abilities then come from the list
  // delivered with the page's data.
  const auto owned = CardDataModelRepository::Instance()->GetCardDataById(cardDataId);
  const auto records = CardSpecialAbilityDataModelRepository::Instance()->GetListByCardDataId(cardDataId);
  for (const auto& walked : FirstRows(groupRows)) {
    const int id = walked->specialAbilityMstId;
    const int max = MaxLevelOf(groupRows, id);
    Shared<SpecialAbilityMstRecord> base = walked;
    std::string note = walked->note, newNote;
    Shared<CardSpecialAbilityDataRecord> record;
    if (owned) {
      for (const auto& mine : records) {
        if (mine->specialAbilityMstId == id) record = mine;  // the last one counts
      }
      if (record) {
        // The next level's row is the base, so the entry's cost is that of the coming step. The
        // cap keeps a finished ability on its last row.
        base = RowOf(groupRows, id, std::min(record->specialAbilityLevel + 1, max));
        note = NoteOf(RowOf(groupRows, id, record->specialAbilityLevel));
        newNote = NoteOf(base);
      }
    } else {
      const auto sent = seq::Find(cardDetailData->specialAbilityDataList,
                                  [&](const auto& ability) { return ability->specialAbilityMstId == id; });
      if (sent) {
        record = sent;
        // There is no next step for such a card, so the base is the row of the level it has and
        // newNote stays empty.
        base = RowOf(groupRows, id, sent->specialAbilityLevel);
        note = NoteOf(base);
      }
    }
    // A level unknown to the master drops this one ability and keeps the rest, so the list can be
    // shorter than the group.
    if (!base) {
      Debug::LogError(Format("スペシャルアビリティのレベルにマスターがありません。id = {0}", id));
      continue;
    }
    specialiAbilityList.push_back(createSpecialAbilityEntity(*base, record, note, newNote));
  }
}

// Base supplies cost, icon, group and validity; the record supplies the ids, level and points of
// the player. The two levels may differ: an unopened ability has level 0 although its base is a
// real row.
Shared<SpecialAbilityEntity> SuperEvolutionCardData::createSpecialAbilityEntity(
    const SpecialAbilityMstRecord& base, const Shared<CardSpecialAbilityDataRecord>& record, const std::string& note,
    const std::string& newNote) const {
  const SuperEvolutionModel model;
  const int id = base.specialAbilityMstId;
  const int level = record ? record->specialAbilityLevel : 0;
  const auto entity = MakeShared<SpecialAbilityEntity>(
      record ? record->cardSpecialAbilityDataId : 0, id, level, base.specialAbilityGroupId, base.spentPoint,
      record ? record->sumSpentPoint : 0, base.iconName, note, newNote, base.valid);
  // Takes the player's level, not that of base, because the price lookup adds the 1 itself.
  // Passing the base's level would show the price of one step too far.
  entity->priceDataList = model.getSpecialAbilityPriceData(cardData->serial, id, level);
  entity->sameSirialCardDataList = model.GetSpecialAbilityCardData(cardData->cardDataId, cardData->serial);
  return entity;
}

void SuperEvolutionCardData::createSpecialAbilityMaxLevelEntityList(const AbilityRows& groupRows) {
  const SuperEvolutionModel model;
  specialiAbilityList.clear();
  for (const auto& walked : FirstRows(groupRows)) {
    const int id = walked->specialAbilityMstId;
    const int max = MaxLevelOf(groupRows, id);
    // The maximum was taken from these same rows, so for levels of 0 or more a row exists and top
    // can be used without a test.
    const auto top = RowOf(groupRows, id, max);
    // The record id and the points spent are 0 because no player record stands behind the entry.
    // Its price list is left unfilled, as there is no further level to buy.
    const auto entity = MakeShared<SpecialAbilityEntity>(0, id, max, top->specialAbilityGroupId, top->spentPoint, 0,
                                                         top->iconName, top->note, "", top->valid);
    entity->sameSirialCardDataList = model.GetSpecialAbilityCardData(cardData->cardDataId, cardData->serial);
    specialiAbilityList.push_back(entity);
  }
}

// Takes its picture of the repositories at the moment of construction; one made before the data is
// stored would carry the old levels.
SuperEvolutionResponseData::SuperEvolutionResponseData(int64_t cardDataId,
                                                       std::optional<std::vector<std::string>> titles)
    : CardData(CardDataModelRepository::Instance()->GetCardDataById(cardDataId)),
      CardSpecialAbilityDataList(CardSpecialAbilityDataModelRepository::Instance()->GetListByCardDataId(cardDataId)),
      achievementMissionTitleList(std::move(titles)) {}

// The rules.

std::optional<AbilityRows> SuperEvolutionModel::GetSpecialAbilityGroupMasterData(int serial) const {
  // Both an unknown serial and group 0 give nullopt, meaning the card has no special abilities.
  // Callers here turn that into an empty list.
  const auto serialRow = CardSerialMstModelRepository::Instance()->GetBySerial(serial);
  if (!serialRow || serialRow->specialAbilityGroupId == 0) return std::nullopt;
  return SpecialAbilityMstModelRepository::Instance()->GetSpecialAbilityGroupById(serialRow->specialAbilityGroupId);
}

int SuperEvolutionModel::getSpecialAbilityMaxLevel(int serial, int specialAbilityMstId) const {
  return MaxLevelOf(GetSpecialAbilityGroupMasterData(serial).value_or(AbilityRows{}), specialAbilityMstId);
}

// The level passed in is the current one. With a maximum of 4, level 0 asks for the price of level
// 1, level 3 for that of level 4, and level 4 asks for level 0.
std::vector<SpecialAbilityPriceData> SuperEvolutionModel::getSpecialAbilityPriceData(int serial,
                                                                                     int specialAbilityMstId,
                                                                                     int level) const {
  const int max = getSpecialAbilityMaxLevel(serial, specialAbilityMstId);
  const int queried = level + 1 <= max ? level + 1 : 0;
  std::vector<SpecialAbilityPriceData> prices;
  for (const auto& row :
       SpecialAbilityLevelPriceMstModelRepository::Instance()->GetMstByIdAndLevel(specialAbilityMstId, queried)) {
    if (row->valid == 1) prices.push_back({row->costType, row->objectId, row->num});
  }
  return prices;
}

// Finds the copies that can serve as material: the serial is compared through the master, so
// different master cards of one serial count as the same. The card itself is left out, so it is
// not offered as its own material.
SharedList<CardDataRecord> SuperEvolutionModel::GetSpecialAbilityCardData(int64_t cardDataId, int serial) const {
  SharedList<CardDataRecord> cards;
  for (const auto& card : CardDataModelRepository::Instance()->allRecordList()) {
    const auto master = CardMstModelRepository::Instance()->GetByCardId(card->cardMstId);
    if (master && master->serial == serial && card->cardDataId != cardDataId) cards.push_back(card);
  }
  return cards;
}

// Adds up the gains of all levels reached so far. If level 1 gave 3 points and level 2 gave 2, a
// card at level 2 would have 5.
int SuperEvolutionModel::GetSpecialAbilityPoint(int superEvolutionLevel) const {
  int total = 0;
  for (const auto& level : SuperEvolutionLevelMstModelRepository::Instance()->allRecordList()) {
    if (level->superEvolutionLevel <= superEvolutionLevel) total += level->gainPoint;
  }
  return total;
}

// Subtracts what the entries in the card's list have used, so replace a changed entry before
// asking. The result is not clamped: a total older than the list can make it negative.
int SuperEvolutionModel::GetRemaininsSpecialAbilityPoint(const SuperEvolutionCardData& card, int totalPoint) const {
  return totalPoint - seq::Sum(card.specialiAbilityList, [](const auto& entity) { return entity->sumSpentPoint; });
}

// The argument is the level to be reached, not the current one. Going from level 1 to 4 takes 1 +
// 2 + 2 = 5 cards; level 1 and levels above 4 take none.
int SuperEvolutionModel::GetNeedLevelUpCardCount(int targetLevel) const {
  switch (targetLevel) {
    case 2:
      return 1;
    case 3:
      return 2;
    case 4:
      return 2;
    default:
      return 0;
  }
}

// The price grows with the card's maxOpenCount, not with the ability chosen. No record costs 1,
// the same as a count of 0; a count of 4 costs 4, a count of 5 costs 6, and from 9 upwards it
// stays at 10. The range test keeps the index inside the table.
int SuperEvolutionModel::GetNeedOpenSpecialAbilityPoint(int64_t cardDataId) const {
  constexpr int kByOpenCount[] = {1, 1, 2, 2, 4, 6, 7, 8, 9, 10};
  const auto opened = CardSpecialAbilityOpenDataModelRepository::Instance()->GetSingleRecordByCardDataId(cardDataId);
  if (!opened) return 1;
  const int count = opened->maxOpenCount;
  return count >= 0 && count < std::ssize(kByOpenCount) ? kByOpenCount[count] : 10;
}

Shared<SpecialAbilityEntity> SuperEvolutionModel::getSpecialAbilityEntity(const SuperEvolutionResponseData& response,
                                                                          int serial, int specialAbilityMstId,
                                                                          int specialAbilityGroupId) const {
  Shared<CardSpecialAbilityDataRecord> record;
  for (const auto& ability : response.CardSpecialAbilityDataList) {
    if (ability->specialAbilityMstId == specialAbilityMstId) record = ability;
  }
  const int level = record ? record->specialAbilityLevel : 0;
  const AbilityRows rows = GetSpecialAbilityGroupMasterData(serial).value_or(AbilityRows{});
  const int max = MaxLevelOf(rows, specialAbilityMstId);
  // Level 0 shows the row of level 1, as there is no row for an unopened ability. With a maximum
  // of 4, level 0 gives rows 1 and 1, level 2 gives rows 2 and 3, and level 4 gives rows 4 and 4.
  const int shown = level == 0 ? 1 : level;
  const auto current = RowOf(rows, specialAbilityMstId, shown);
  const auto next = RowOf(rows, specialAbilityMstId, shown < max ? level + 1 : shown);
  // Both rows are dereferenced below. Unlike the list builder, which skips such an ability, this
  // has a single entry to return and so throws.
  if (!current || !next)
    throw std::runtime_error(Format("スペシャルアビリティのマスターがありません。id = {0}", specialAbilityMstId));
  // The icon, note and validity describe the present level, while the cost and newNote belong to
  // the next one.
  const auto entity =
      MakeShared<SpecialAbilityEntity>(record ? record->cardSpecialAbilityDataId : 0, specialAbilityMstId, level,
                                       specialAbilityGroupId, next->spentPoint, record ? record->sumSpentPoint : 0,
                                       current->iconName, current->note, next->note, current->valid);
  entity->priceDataList = getSpecialAbilityPriceData(serial, specialAbilityMstId, level);
  // Looked up again so that the material cards match the repository after the call. CardData is
  // dereferenced, so the card must still be stored there.
  entity->sameSirialCardDataList = GetSpecialAbilityCardData(response.CardData->cardDataId, serial);
  return entity;
}

// Replaces the entry in place and returns the same card, not a copy. An ability that is not in the
// list is not added.
SuperEvolutionCardData& SuperEvolutionModel::updateSpecialAbilityListData(
    SuperEvolutionCardData& card, const Shared<SpecialAbilityEntity>& entity) const {
  for (auto& shown : card.specialiAbilityList) {
    if (shown->specialAbilityMstId == entity->specialAbilityMstId) shown = entity;
  }
  return card;
}

// The server calls. Each response hook has stored the player's data before these run.

void SuperEvolutionModel::StartSuperEvolution(int64_t cardDataId, OnFinish onFinish, OnFailure onError) const {
  CardApi::CardSuperEvolution(cardDataId, Finishing<CardSuperEvolutionRes>(cardDataId, std::move(onFinish)),
                              Failing(std::move(onError)));
}

void SuperEvolutionModel::OpenSpecialAbility(int64_t cardDataId, int specialAbilityMstId, OnFinish onFinish,
                                             OnFailure onError) const {
  CardApi::CardSpecialAbilityOpen(cardDataId, specialAbilityMstId,
                                  Finishing<CardSpecialAbilityOpenRes>(cardDataId, std::move(onFinish)),
                                  Failing(std::move(onError)));
}

// The material ids are sent exactly as given; their number is not compared with
// GetNeedLevelUpCardCount here.
void SuperEvolutionModel::LevelUpSpecialAbility(int64_t cardDataId, int specialAbilityMstId,
                                                const std::vector<int64_t>& materialCardDataIdList, OnFinish onFinish,
                                                OnFailure onError) const {
  CardApi::CardSpecialAbilityLevelUp(cardDataId, specialAbilityMstId, materialCardDataIdList,
                                     Finishing<CardSpecialAbilityLevelUpRes>(cardDataId, std::move(onFinish)),
                                     Failing(std::move(onError)));
}

// The ability record's id comes before the card's, and both are 64-bit, so a swap would compile.
// The card's id is also used to read the result back.
void SuperEvolutionModel::ResetSpecialAbility(int64_t cardSpecialAbilityDataId, int64_t cardDataId,
                                              int specialAbilityMstId, OnFinish onFinish, OnFailure onError) const {
  CardApi::CardSpecialAbilityReset(cardSpecialAbilityDataId, cardDataId, specialAbilityMstId,
                                   Finishing<CardSpecialAbilityResetRes>(cardDataId, std::move(onFinish)),
                                   Failing(std::move(onError)));
}

}  // namespace Lumo::Card::SuperEvolution
