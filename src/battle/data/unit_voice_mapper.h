// Finds the voice set of a unit. The battle's sides set their units up once the map's loading has ended; a unit set up
// without the map stays silent for the battle.
#pragma once

#include <string>

#include "base/lifetime.h"
#include "base/shared.h"
#include "engine/routine/routine.h"

namespace Lumo {

struct UnitData;
struct UnitVoiceMap;

class UnitVoiceMapper : public Lifetime {
 public:
  static constexpr char UnitVoiceJsonDirectory[] = "Asset/Json/Battle/UnitVoice/";
  static constexpr char UnitVoiceMapJsonFile[] = "UnitVoiceMap.json";

  void Init();
  bool IsReady() const { return battleVoiceMap != nullptr; }
  // The map has loaded, or its loading has ended without it. The units are set up after it: a map fetched late (a
  // stalled download asked again) would leave them without the voices that it gives.
  bool IsSettled() const { return !loading.IsRunning(); }
  // Both are empty for a unit without a voice set.
  std::string GetVoiceSetPath(const UnitData& unitData) const;
  std::string GetVoiceSetName(const UnitData& unitData) const;

 private:
  std::string AllyVoiceSetName(const std::string& prefabName, int characterId) const;

  Shared<UnitVoiceMap> battleVoiceMap;
  RoutineHandle loading;
};

}  // namespace Lumo
