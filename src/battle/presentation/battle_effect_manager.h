// Puts visual effects into the field, runs them at the battle speed, and destroys them after a fixed time. Every
// operation does nothing, and gives null, for a template that is missing. The looks are in effect_library.h.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "battle/data/damage_data.h"
#include "battle/data/unit_attribute.h"
#include "core/singleton.h"
#include "engine/ui/node.h"

namespace Lumo {

class Camera;

class BattleEffectManager : public SingletonSceneAgent<BattleEffectManager> {
 public:
  ui::Node Layout();

  // The place is off by up to `spread` on both axes. A template's effect lives 2 s.
  Ref<SceneObject> EffectAppear(const std::string& name, Vec3 position, float spread, float lifetime);
  Ref<SceneObject> EffectAppear(const ui::Node& prefab, Vec3 position, float spread,
                                const Ref<SceneObject>& unitObject);
  // Shows the most telling of a hit's reactions.
  void EffectAppear(const std::vector<DamageData::AttackReactionSkillType>& reactions, Vec3 position, float lifetime);
  void HitEffectAppear(UnitAttribute attribute, Vec3 position, bool isCritical);
  void SkillEffectAppear(const std::string& name, Vec3 position);
  // For the unit to attach; it stays until it is destroyed.
  Ref<SceneObject> UnitConditionEffectAppear(const std::string& name);
  // At the origin, and facing the way the unit does.
  Ref<SceneObject> UnitEffectCreate(const ui::Node& prefab, const GeneralUnitController& unit);
  void TargetEffectCreate(const UnitList& units);
  void TargetEffectDelete();

  void AllEffectSpeedChange() { EffectSpeedAdjust(ParentObject); }
  static void EffectSpeedAdjust(const Ref<SceneObject>& effect);

  Ref<Camera> BattleCamera;
  Ref<SceneObject> ParentObject;
  // Found by their names; the last match wins.
  std::vector<ui::Node> EffectPrefabs;
  std::vector<ui::Node> UnitConditionEffectPrefabs;
  std::vector<ui::Node> SkillEffectPrefabs;
  // By attribute.
  std::vector<ui::Node> HitEffectPrefabs;
  std::vector<ui::Node> HitCriticalEffectPrefabs;

 private:
  void OnFirstFrame() override;
  Routine TakeTemplatesSoon();
  // Fills the lists of templates, if they are not yet filled.
  void TakeTemplates();
  Ref<SceneObject> Place(ui::Node prefab, Vec3 position, float spread, float lifetime);

  bool hasTemplates = false;

  std::vector<Ref<SceneObject>> targetEffects;
};

}  // namespace Lumo
