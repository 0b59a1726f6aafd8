/*
 * Builds a title entity by copying the player's record, then reading the new mark and the master
 * row for its id.
 */
#include "data/entity/user_symbol_data_entity.h"

#include "base/strings.h"
#include "core/save/player_mng.h"
#include "data/master/item_repositories.h"

namespace Lumo {

// The base copy runs first, so symbolMstId is already set when IsNew() and the master lookup read
// it.
UserSymbolDataEntity::UserSymbolDataEntity(const Shared<UserSymbolDataRecord>& record)
    : UserSymbolDataRecord(*record),
      isNew(IsNew()),
      masterData(SymbolMstModelRepository::Instance()->GetBySymbolMstId(symbolMstId)) {}

bool UserSymbolDataEntity::IsNew() const {
  return PlayerMng::Instance()->UserSymbolOptionLsd.Value->IsNew(symbolMstId);
}

int UserSymbolDataEntity::GetOrderKeyByContents() const {
  // Upper case matches the enum names: "raid" becomes RAID, which sorts as 3.
  const std::string source = masterData ? str::ToUpper(masterData->conditionType) : "";
  const auto kind = ParseEnum<EnumContents>(source);
  return kind ? static_cast<int>(*kind) : 0;
}

}  // namespace Lumo
