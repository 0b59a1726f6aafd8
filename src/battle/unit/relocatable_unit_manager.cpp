/*
 * Places a side's units and sets their drawing order from a formation looked up by name. Init
 * fills the set of formations when the file arrives, while Place and Sort run as routines that
 * wait for it. SetUnitPosition stores the name that AdjustSortingOrder later uses, so the order
 * follows the formation chosen last.
 */
#include "battle/unit/relocatable_unit_manager.h"

#include "base/seq.h"
#include "resource/loader/file_loaders.h"

namespace Lumo {

void UnitFormationSet::Init(const std::string& jsonPath) {
  JsonLoader::Instance()->LoadJson<UnitFormationSet>(jsonPath, Guard([this](const Shared<UnitFormationSet>& loaded) {
                                                       formations = loaded->formations;
                                                       isReady = true;
                                                     }));
}

Shared<UnitFormation> UnitFormationSet::GetUnitFormation(const std::string& formationName) const {
  return seq::Find(formations, [&](const auto& formation) { return formation && formation->name == formationName; });
}

void RelocatableUnitManager::SetUnitPosition(const std::string& name) {
  formationName = name;
  StartRoutine(Place(name));
}

Routine RelocatableUnitManager::Place(std::string name) {
  // The name is taken by value because the caller's string may be gone when this wait ends.
  co_await Until([this] { return unitFormationSet.isReady && isReady; });
  const auto formation = unitFormationSet.GetUnitFormation(name);
  for (int index = 0; formation && index < GetPositionCount(); ++index) {
    // Slots count from 0 here but from 1 in the file, so index 0 looks for position 1.
    const auto entry = std::ranges::find(formation->positions, index + 1, &UnitPosition::position);
    if (entry == formation->positions.end()) continue;
    ParentObjects[index]->SetWorldPosition({entry->x, entry->y, 0});
    if (const UnitRef unit = SlotUnit(index)) unit->SetPopupPoint(nullptr);
  }
}

void RelocatableUnitManager::AdjustSortingOrder() {
  if (formationName.empty()) return InitSortingOrder();
  StartRoutine(Sort(formationName));
}

Routine RelocatableUnitManager::Sort(std::string name) {
  co_await Until([this] { return unitFormationSet.isReady && isReady; });
  if (const auto formation = unitFormationSet.GetUnitFormation(name)) {
    SetSortingOrder(*formation);
  } else {
    InitSortingOrder();
  }
}

void RelocatableUnitManager::SetSortingOrder(const UnitFormation& unitFormation) {
  // Each SortUnit call raises that unit's panel, so the lowest order goes last and ends in front:
  // 20, 15, then 10.
  for (const UnitPosition& entry :
       seq::SortedByDescending(unitFormation.positions, [](const auto& entry) { return entry.sortingOrder; })) {
    // A position of 0 or one past the last slot finds no unit and is passed over.
    SortUnit(entry.position - 1, entry.sortingOrder);
  }
}

LUMO_RECORD_TYPE(UnitPosition);
LUMO_RECORD_TYPE(UnitFormation);
LUMO_RECORD_TYPE(UnitFormationSet);

}  // namespace Lumo
