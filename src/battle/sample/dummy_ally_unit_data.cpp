/*
 * Looks up an ally row by template name and copies it into a new unit, then swaps the row's keys
 * and ids for whole skill, passive, support card and song records. The position comes from the
 * caller, because the rows hold none. DummyData builds its decks through this lookup and the
 * lookup asks DummyData for songs; the circle ends there, since GetMusicData builds no units.
 */
#include "battle/sample/dummy_ally_unit_data.h"

#include "battle/sample/dummy_data.h"
#include "battle/sample/dummy_skill_data.h"
#include "battle/sample/sample_rows.h"
#include "core/debug.h"

namespace Lumo {

Shared<AllyUnitData> DummyAllyUnitData::GetAllyUnitData(const std::string& prefabName, int position) {
  auto unit = MakeShared<AllyUnitData>();
  unit->position = position;
  // Set ahead of the lookup for the early return; a row that is found overwrites it.
  unit->tribe = 13;
  const auto& rows = Sample::AllyRows();
  const auto found = rows.find(prefabName);
  if (found == rows.end()) {
    Debug::LogError("そんなヤツはいない : " + prefabName);
    return unit;
  }
  const Sample::AllyRow& row = found->second;
  unit->id = unit->characterId = row.id;
  unit->characterAttribute = row.characterAttribute;
  unit->name = row.name;
  unit->level = row.level;
  unit->hp = row.hp;
  unit->attack = row.attack;
  unit->defence = row.defence;
  unit->speed = row.speed;
  unit->criticalDamage = row.criticalDamage;
  unit->attribute = row.attribute;
  unit->tribe = row.tribe;
  unit->criticalRate = row.criticalRate;
  unit->hitEffect = row.hitEffect;
  unit->prefabName = unit->assetbundleName = row.key;
  unit->materialName = row.materialName;
  unit->serial = row.serial;
  unit->evolutionLevel = row.evolutionLevel;
  unit->cardImageName = unit->iconImageName = unit->friendImageName = row.cardImageName;
  // A key without a skill row still adds a blank record, so the list keeps the row's length and
  // order.
  for (const std::string& key : row.specialAttacks) unit->specialAttacks.push_back(DummySkillData::GetSkillData(key));
  unit->passiveSkills = {DummySkillData::GetPassiveSkillData(row.passiveId)};
  unit->supportCards = {DummySkillData::GetSupportCardData(row.supportCardId)};
  // Tests whether an id is present, not its value: the row of e0007 has none, so playMusic stays
  // as made.
  if (row.songId) unit->playMusic = DummyData::GetMusicData(*row.songId);
  unit->isSuperEvolution = row.isSuperEvolution;
  if (row.hasSpecialAbilities) {
    unit->specialAbilities = {DummySkillData::GetSpecialAbilityData(1), DummySkillData::GetSpecialAbilityData(2)};
  }
  if (row.hasRareBreakPassives) unit->rareBreakPassiveSkills = DummySkillData::GetRareBreakPassiveSkillArray();
  return unit;
}

}  // namespace Lumo
