// An owned title with its master row and new mark.
#pragma once

#include "base/enum_names.h"
#include "data/master/records/item.h"
#include "data/player/records/user_records.h"

namespace Lumo {

struct UserSymbolDataEntity : UserSymbolDataRecord {
  LUMO_NESTED_ENUM(EnumContents, PVP = 1, CHALLENGECUP, RAID, ADVENTBATTLE, ETC);

  explicit UserSymbolDataEntity(const Shared<UserSymbolDataRecord>& record);

  bool IsNew() const;
  // Sorts titles by where they were earned. An unknown source comes below PVP.
  int GetOrderKeyByContents() const;

  bool isNew = false;
  Shared<SymbolMstRecord> masterData;  // null when there is no valid row
};

}  // namespace Lumo
