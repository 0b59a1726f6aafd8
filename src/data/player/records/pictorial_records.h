// The card encyclopedia: what the player has ever owned, and the bond with each card.
#pragma once

#include "base/record.h"

namespace Lumo {

struct PictorialDataRecord : RecordBase {
  int userId = 0;
  int serial = 0;
  int evolutionLevel = 0;
  bool newFlg = false;
};
LUMO_RECORD(PictorialDataRecord, RecordBase, userId, serial, evolutionLevel, newFlg);

// The bond with one card serial.
struct PictorialExpertDataRecord : RecordBase {
  int userId = 0;
  int serial = 0;
  int voice1 = 0;
  int voice2 = 0;
  int expertLevel = 0;
  int expertExp = 0;
};
LUMO_RECORD(PictorialExpertDataRecord, RecordBase, userId, serial, voice1, voice2, expertLevel, expertExp);

struct PictorialRareBreakDataRecord : RecordBase {
  int userId = 0;
  int serial = 0;
  int rareBreakLevel = 0;
};
LUMO_RECORD(PictorialRareBreakDataRecord, RecordBase, userId, serial, rareBreakLevel);

}  // namespace Lumo
