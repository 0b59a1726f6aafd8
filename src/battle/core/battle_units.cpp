#include "battle/core/battle_units.h"

#include "battle/core/battle_manager.h"
#include "battle/effect/passive_skill.h"
#include "battle/unit/ally_unit_controller.h"
#include "battle/unit/unit_loader.h"
#include "battle/voice/unit_voice_player.h"

namespace Lumo {

UnitRef BattleUnits::Create(const Ref<SceneObject>& parent, const Shared<UnitData>& record, BattleManager& battle,
                            bool isEnemySide) {
  const auto object = UnitLoader::LoadObjectAndSetPrefab(parent, record->assetbundleName, record->prefabName,
                                                         UnitLoader::BundleKind::Unit);
  if (!object) return nullptr;
  const UnitRef unit = object->GetComponent<GeneralUnitController>();
  if (const auto character = unit.As<AllyUnitController>(); character && isEnemySide) {
    character->SetUnitData(record, true, &battle);
  } else {
    unit->SetUnitData(record, &battle);
  }
  ArmPassiveSkills(*unit, &battle, battle.IsLimitedPassiveSkill());
  unit->SetGameSpeed(battle.gameSpeed);
  unit->voicePlayer->Init(battle.voiceMapper.GetVoiceSetPath(*record));
  return unit;
}

}  // namespace Lumo
