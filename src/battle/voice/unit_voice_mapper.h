// Finds the voice set of a unit. One that is set up before the map has loaded stays silent for the battle.
#pragma once

#include <string>

#include "base/lifetime.h"
#include "base/shared.h"

namespace Lumo {

struct UnitData;
struct UnitVoiceMap;

class UnitVoiceMapper : public Lifetime {
 public:
  static constexpr char UnitVoiceJsonDirectory[] = "Asset/Json/Battle/UnitVoice/";
  static constexpr char UnitVoiceMapJsonFile[] = "UnitVoiceMap.json";

  void Init();
  bool IsReady() const { return battleVoiceMap != nullptr; }
  // Both are empty for a unit without a voice set.
  std::string GetVoiceSetPath(const UnitData& unitData) const;
  std::string GetVoiceSetName(const UnitData& unitData) const;

 private:
  std::string AllyVoiceSetName(const std::string& prefabName, int characterId) const;

  Shared<UnitVoiceMap> battleVoiceMap;
};

}  // namespace Lumo
