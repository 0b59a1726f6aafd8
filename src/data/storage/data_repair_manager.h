// Fetches each of the player's tables from the server once, and again after it has been invalidated. The preferences
// record which tables are there and whether the last repair that had work to do got them all.
#pragma once

#include <string>

#include "core/singleton.h"
#include "engine/routine/routine.h"

namespace Lumo {

class DataRepairManager : public Telmo::SingletonSceneAgent<DataRepairManager> {
 public:
  RoutineHandle RepairData();
  // Ends a running repair, whose remaining answers then count for nothing.
  void Abort() { StopAllRoutines(); }

  bool IsValid() const { return LastRepairTime() > 0; }
  int LastRepairTime() const;
  void SetLastRepairTime(int time);

  void Invalidate() { SetLastRepairTime(0); }
  void Invalidate(const std::string& tableName);
  void InvalidateAll();

 private:
  Routine Repair();
};

}  // namespace Lumo
