// A side whose slots are placed by a named formation from a downloaded file, as in the arena and against world bosses.
#pragma once

#include "base/record.h"
#include "battle/unit/unit_manager.h"

namespace Lumo {

struct UnitPosition {
  int position = 0;  // the slot, from 1
  int sortingOrder = 0;
  float x = 0;  // in the world
  float y = 0;
};
LUMO_RECORD(UnitPosition, void, position, sortingOrder, x, y);

struct UnitFormation {
  std::string name;
  std::vector<UnitPosition> positions;
};
LUMO_RECORD(UnitFormation, void, name, positions);

struct UnitFormationSet : Lifetime {
  // A file that cannot be read leaves the set not ready.
  void Init(const std::string& jsonPath);
  Shared<UnitFormation> GetUnitFormation(const std::string& formationName) const;

  SharedList<UnitFormation> formations;
  bool isReady = false;
};
LUMO_RECORD(UnitFormationSet, void, formations);

class RelocatableUnitManager : public UnitManager {
 public:
  // Both wait until the file and the units are ready. Slots that the formation does not list keep their place.
  void SetUnitPosition(const std::string& name);
  void AdjustSortingOrder() override;

  UnitFormationSet unitFormationSet;

 protected:
  // For when no formation applies: the order of each slot, and the positions whose panels are stacked front to back.
  virtual std::vector<int> SortingOrders() const = 0;
  virtual std::vector<int> OrderPositions() const = 0;
  void InitSortingOrder() { SortUnits(SortingOrders(), OrderPositions()); }
  void SetSortingOrder(const UnitFormation& unitFormation);

  std::string formationName;

 private:
  Routine Place(std::string name);
  Routine Sort(std::string name);
};

}  // namespace Lumo
