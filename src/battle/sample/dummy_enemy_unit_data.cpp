/*
 * Looks up an enemy row by template name, copies it into a new unit and expands its passive ids,
 * skill keys and triggers into records from DummySkillData. The numbers for size, conditions and
 * times are cast to their enums unchecked, so the rows must hold values that those enums define.
 */
#include "battle/sample/dummy_enemy_unit_data.h"

#include "battle/sample/dummy_skill_data.h"
#include "battle/sample/sample_rows.h"
#include "core/debug.h"

namespace Lumo {

Shared<EnemyUnitData> DummyEnemyUnitData::GetEnemyUnitData(const std::string& prefabName, int position) {
  auto unit = MakeShared<EnemyUnitData>();
  unit->position = position;
  unit->size = static_cast<EnemyUnitData::Size>(0);  // a name that is no key has no size
  const auto& rows = Sample::EnemyRows();
  const auto found = rows.find(prefabName);
  if (found == rows.end()) {
    Debug::LogError("そんなヤツはいない : " + prefabName);
    return unit;
  }
  const Sample::EnemyRow& row = found->second;
  unit->id = row.id;
  unit->name = row.name;
  unit->level = row.level;
  unit->attribute = row.attribute;
  unit->tribe = row.tribe;
  unit->hp = row.hp;
  unit->attack = row.attack;
  unit->defence = row.defence;
  unit->speed = row.speed;
  unit->criticalRate = row.criticalRate;
  unit->criticalDamage = 10;
  unit->hitEffect = row.hitEffect;
  unit->prefabName = unit->assetbundleName = row.templateName;
  // Without the flag the name stays as made; with it, a templateName of e0010 gives "m_e0010".
  if (row.hasMaterial) unit->materialName = "m_" + row.templateName;
  unit->size = static_cast<EnemyUnitData::Size>(row.size);
  // Other rows keep the type that a new EnemyUnitData starts with.
  if (row.isBoss) unit->EType = EnemyUnitData::EnemyType::Boss;
  unit->isAbsent = row.isAbsent;
  for (const int id : row.passiveIds) unit->passiveSkills.push_back(DummySkillData::GetPassiveSkillData(id));
  for (const std::string& key : row.specialAttacks) unit->specialAttacks.push_back(DummySkillData::GetSkillData(key));
  // Each trigger builds its own skill record, even if its key also stands in specialAttacks, so
  // changing one of the two leaves the other as it was.
  for (const Sample::TriggerRow& trigger : row.triggers) {
    unit->actionConditions.push_back(EnemyActionConditionData::CreateFromParameter(
        static_cast<EnemyActionConditionData::Conditions>(trigger.conditions), trigger.value, trigger.pattern,
        static_cast<EnemyActionConditionData::Times>(trigger.times), DummySkillData::GetSkillData(trigger.skillKey),
        trigger.priority));
  }
  return unit;
}

}  // namespace Lumo
