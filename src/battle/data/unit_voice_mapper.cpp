/*
 * Turns a unit's data into the name or path of its voice set. Init starts loading the map, and
 * until its callback stores it every lookup gives an empty string. Allies are looked up by prefab
 * and then by character; other units try the enemy links first.
 */
#include "battle/data/unit_voice_mapper.h"

#include "base/seq.h"
#include "base/text_pattern.h"
#include "battle/data/unit_data.h"
#include "battle/data/unit_voice_set.h"
#include "resource/loader/file_loaders.h"

namespace Lumo {

bool UnitVoiceSet::IsBattleVoiceSheet(const std::string& name) {
  static const TextPattern CueSheetNamePatterns("^cv[0-9]{2}_battle$|^e[0-9]{4}_battle$");
  return CueSheetNamePatterns.Search(name);
}

void UnitVoiceMapper::Init() {
  loading = JsonLoader::Instance()->LoadJson<UnitVoiceMap>(
      std::string(UnitVoiceJsonDirectory) + UnitVoiceMapJsonFile,
      Guard([this](const Shared<UnitVoiceMap>& map) { battleVoiceMap = map; }));
}

std::string UnitVoiceMapper::GetVoiceSetPath(const UnitData& unitData) const {
  const std::string name = GetVoiceSetName(unitData);
  // A set named "abc" gives "Asset/Json/Battle/UnitVoice/abc.json".
  return name.empty() ? "" : UnitVoiceJsonDirectory + name + ".json";
}

std::string UnitVoiceMapper::GetVoiceSetName(const UnitData& unitData) const {
  if (!battleVoiceMap) return "";
  const std::string& prefabName = unitData.prefabName;
  if (const auto* ally = dynamic_cast<const AllyUnitData*>(&unitData))
    return AllyVoiceSetName(prefabName, ally->characterId);

  const auto link =
      seq::Find(battleVoiceMap->enemyVoiceLinks, [&](const auto& link) { return link.prefabName == prefabName; });
  // An empty set name counts as no answer, so the lookup goes on to the template.
  if (!link.voiceSetName.empty()) return link.voiceSetName;
  // An enemy that is built from a character's template speaks as that character.
  static const TextPattern AllyUnitPrefabNamePattern(R"(sdc_(\d{4})_\d{3}_\d{2})");
  // For "sdc_1004_001_00" group 1 is "1004".
  const auto characterId = AllyUnitPrefabNamePattern.SearchGroup(prefabName, 1);
  return characterId ? AllyVoiceSetName(prefabName, str::ParseInt(*characterId)) : "";
}

// The caller must have checked battleVoiceMap. The prefab's own link wins over the character's, so
// one prefab can differ from the rest.
std::string UnitVoiceMapper::AllyVoiceSetName(const std::string& prefabName, int characterId) const {
  const auto& links = battleVoiceMap->allyVoiceLinks;
  const auto ofTemplate = seq::Find(links, [&](const auto& link) { return link.prefabName == prefabName; });
  if (!ofTemplate.voiceSetName.empty()) return ofTemplate.voiceSetName;
  return seq::Find(links, [&](const auto& link) { return link.characterId == characterId; }).voiceSetName;
}

}  // namespace Lumo
