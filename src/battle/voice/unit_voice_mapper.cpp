/*
 * Decides which voice set file a unit speaks from. Init loads a map of links, and the lookups then
 * try the unit's prefab name before its character. Until the map has arrived, or when nothing
 * matches, the name is empty and so is the path.
 */
#include "battle/voice/unit_voice_mapper.h"

#include <regex>

#include "base/seq.h"
#include "battle/data/unit_data.h"
#include "battle/voice/unit_voice_set.h"
#include "resource/loader/file_loaders.h"

namespace Lumo {

bool UnitVoiceSet::IsBattleVoiceSheet(const std::string& name) {
  // The whole name must match: "cv01_battle" and "e0001_battle" do, "cv1_battle" does not.
  static const std::regex CueSheetNamePatterns("^cv[0-9]{2}_battle$|^e[0-9]{4}_battle$");
  return std::regex_search(name, CueSheetNamePatterns);
}

void UnitVoiceMapper::Init() {
  JsonLoader::Instance()->LoadJson<UnitVoiceMap>(
      std::string(UnitVoiceJsonDirectory) + UnitVoiceMapJsonFile,
      Guard([this](const Shared<UnitVoiceMap>& map) { battleVoiceMap = map; }));
}

std::string UnitVoiceMapper::GetVoiceSetPath(const UnitData& unitData) const {
  const std::string name = GetVoiceSetName(unitData);
  return name.empty() ? "" : UnitVoiceJsonDirectory + name + ".json";
}

std::string UnitVoiceMapper::GetVoiceSetName(const UnitData& unitData) const {
  if (!battleVoiceMap) return "";
  const std::string& prefabName = unitData.prefabName;
  if (const auto* ally = dynamic_cast<const AllyUnitData*>(&unitData))
    return AllyVoiceSetName(prefabName, ally->characterId);

  const auto link =
      seq::Find(battleVoiceMap->enemyVoiceLinks, [&](const auto& link) { return link.prefabName == prefabName; });
  // A link of the enemy's own wins over the character that its prefab name points to.
  if (!link.voiceSetName.empty()) return link.voiceSetName;
  // An enemy that is built from a character's template speaks as that character.
  static const std::regex AllyUnitPrefabNamePattern(R"(sdc_(\d{4})_\d{3}_\d{2})");
  std::smatch match;
  // For "sdc_1002_001_01" the captured group is "1002", so the enemy is looked up as character
  // 1002. A name of another shape leaves it silent.
  return std::regex_search(prefabName, match, AllyUnitPrefabNamePattern)
             ? AllyVoiceSetName(prefabName, str::ParseInt(match.str(1)))
             : "";
}

std::string UnitVoiceMapper::AllyVoiceSetName(const std::string& prefabName, int characterId) const {
  const auto& links = battleVoiceMap->allyVoiceLinks;
  const auto ofTemplate = seq::Find(links, [&](const auto& link) { return link.prefabName == prefabName; });
  // A link for this very prefab comes first, so one costume can have a voice of its own. Otherwise
  // the first link of the character decides, whatever its prefab.
  if (!ofTemplate.voiceSetName.empty()) return ofTemplate.voiceSetName;
  return seq::Find(links, [&](const auto& link) { return link.characterId == characterId; }).voiceSetName;
}

}  // namespace Lumo
