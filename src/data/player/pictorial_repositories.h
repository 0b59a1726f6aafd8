// The three tables of the card encyclopedia.
#pragma once

#include "data/player/records/pictorial_records.h"
#include "data/storage/model_repository_base.h"

namespace Lumo {

// A forward declaration is enough while this header only names Shared<CardDataRecord>; code that
// reads the card's fields needs card_records.h.
struct CardDataRecord;

class PictorialDataModelRepository : public ModelRepositoryBase<PictorialDataModelRepository, PictorialDataRecord> {
 public:
  Shared<PictorialDataRecord> GetBySerial(int serial);
  Shared<PictorialDataRecord> GetBySerialAndEvol(int serial, int evolution);
};

class PictorialExpertDataModelRepository
    : public ModelRepositoryBase<PictorialExpertDataModelRepository, PictorialExpertDataRecord> {
 public:
  Shared<PictorialExpertDataRecord> GetBySerial(int serial);
  // Goes from the card's cardMstId to its master row, and from that row's serial to GetBySerial.
  Shared<PictorialExpertDataRecord> GetByCardData(const Shared<CardDataRecord>& cardData);
};

class PictorialRareBreakDataModelRepository
    : public ModelRepositoryBase<PictorialRareBreakDataModelRepository, PictorialRareBreakDataRecord> {
 public:
  // Both values must match; a serial with rows only at other levels gives null.
  Shared<PictorialRareBreakDataRecord> GetDataBySerialAndLevel(int serial, int rareBreakLevel);
};

}  // namespace Lumo
