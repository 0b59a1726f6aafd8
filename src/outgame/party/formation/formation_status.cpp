/*
 * Looks up a formation's level row and splits it into front and back bonuses, and turns one row's
 * bonus into display text.
 */
#include "outgame/party/formation/formation_status.h"

#include "core/localize/localize_manager.h"
#include "data/master/formation_repositories.h"

namespace Lumo {

FormationStatusData FormationStatusData::At(int formationMstId, int level) {
  const auto row = FormationLevelMstModelRepository::Instance()->GetSingleByFormationIdAndLevel(formationMstId, level);
  if (!row) return {std::nullopt, std::nullopt};
  return {Status{row->frontAtkValue, row->frontDefValue}, Status{row->backAtkValue, row->backDefValue}};
}

std::string FormationStatusData::getStatusText(const std::optional<Status>& status) {
  // Just one bonus is named: atk 5 with def 3 gives the ATK text alone, and values of zero or less
  // are passed over.
  if (status && status->atk > 0) return Localize("{0}{1}%上昇", "ATK", status->atk);
  if (status && status->def > 0) return Localize("{0}{1}%上昇", "DEF", status->def);
  return "";
}

}  // namespace Lumo
