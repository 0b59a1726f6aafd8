// What the rules announce for the field's effects and camera to show, as it happens: a blow's hit, a skill's effect,
// the name of a state that a unit received, a unit's states for their looping effects, how a unit answered a hit, and
// what a unit's attack motion calls for as it plays. The battle's effect manager, each unit's states' effects and the
// camera (presentation/) listen to them, and the HUD's state labels (hud/state_label_keeper.h) to the names of the
// states received.
#pragma once

#include <string>
#include <vector>

#include "base/math.h"
#include "battle/data/damage_data.h"
#include "battle/data/unit_attribute.h"
#include "core/signal.h"
#include "engine/ui/node.h"

namespace Lumo {

class GeneralUnitController;
class SceneObject;

struct EffectSignals {
  // A blow of that attribute landed there, critical or not.
  static inline Signal<UnitAttribute, Vec3, bool> OnHit;
  // A template's effect plays there, off by up to `spread` on both axes, with the unit's object that it hit.
  static inline Signal<const ui::Node&, Vec3, float, const Ref<SceneObject>&> OnHitLook;
  // A skill's effect, by its template's name, plays there.
  static inline Signal<const std::string&, Vec3> OnSkillEffect;
  // The unit received a state of that effect type, whose name springs up over it.
  static inline Signal<const GeneralUnitController&, const std::string&> OnStateReceived;
  // The states of a living unit changed: the looping effects of those that have one follow them.
  static inline Signal<GeneralUnitController&> OnStatesChanged;
  // Its states' effects hide while it enters, and show again once it has.
  static inline Signal<GeneralUnitController&, bool> OnStateEffectsShown;
  // It fell or celebrates its victory: its states' effects go, until its states change again.
  static inline Signal<GeneralUnitController&> OnStateEffectsCleared;
  // A dissolving unit's dust rises there, in front of it (at that sorting order): its own template's, or else the
  // common dust.
  static inline Signal<const ui::Node&, Vec3, int> OnDust;
  // How a unit answered a hit (nullified, blocked, ...), shown there for that long.
  static inline Signal<const std::vector<DamageData::AttackReactionSkillType>&, Vec3, float> OnHitAnswered;

  // An attack motion's events. The field shakes for that many seconds (of the battle's speed); a white or a red sheet
  // flashes over it.
  static inline Signal<float> OnShake;
  static inline Signal<> OnFlashWhite;
  static inline Signal<> OnFlashRed;
  // The unit's charge effect starts, from that template, on that anchor of its figure; the effects keep it in the
  // unit's chargeEffect until the motion ends the charge.
  static inline Signal<GeneralUnitController&, const ui::Node&, const Ref<SceneObject>&> OnChargeStarted;
  // An effect of an enchant motion plays there, turned to face left when the unit is an opponent.
  static inline Signal<const ui::Node&, Vec3, bool> OnEnchantEffect;
};

}  // namespace Lumo
