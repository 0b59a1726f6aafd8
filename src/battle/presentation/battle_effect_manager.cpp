/*
 * Creates the battle's visual effects from node templates and removes most of them after a set
 * time. Signals from the battle rules arrive at the free functions here, which pass them to the
 * scene's manager. Its methods choose a template by name, attribute or reaction, and `Place` puts
 * it under `ParentObject`, sets its speed and schedules its end. Condition effects skip `Place`
 * and have no end set here. Lookups among the manager's own templates call `TakeTemplates` first,
 * so an early request does not depend on the delayed loading.
 */
#include "battle/presentation/battle_effect_manager.h"

#include "base/random.h"
#include "base/seq.h"
#include "battle/core/battle_manager.h"
#include "battle/data/game_speed_container.h"
#include "battle/presentation/effect_components.h"
#include "battle/presentation/effect_library.h"
#include "battle/presentation/effect_pieces.h"
#include "battle/unit/effect_signals.h"
#include "battle/unit/general_unit_controller.h"
#include "engine/animation/animator.h"
#include "engine/render/particles.h"
#include "engine/routine/routine.h"

namespace Lumo {
namespace {

// Seconds that an effect stays when its caller has no other wish.
constexpr float kLifetime = 2;

// The effects look the same in every battle, and writing their templates costs about as much as building the battle's
// scene, so they are written once, in a frame of the loading after the scene's own.
struct Templates {
  std::vector<ui::Node> general = EffectLibrary::General();
  std::vector<ui::Node> conditions = EffectLibrary::Conditions();
  std::vector<ui::Node> skills = EffectLibrary::Skills();
  std::vector<ui::Node> hits = EffectLibrary::Hits(false);
  std::vector<ui::Node> criticalHits = EffectLibrary::Hits(true);
};

const Templates& TheTemplates() {
  // Built on the first call and kept until the program ends; since it is never deleted, no
  // destructor runs for it at exit.
  static const Templates& templates = *new Templates;
  return templates;
}

ui::Node Named(const std::vector<ui::Node>& prefabs, const std::string& name) {
  // When several templates share a name, the last one wins. An unknown name gives an empty node,
  // for which `Place` creates nothing.
  return seq::FindLast(prefabs, [&](const ui::Node& prefab) { return prefab.Name() == name; });
}

// What the rules announce reaches the scene's manager, as their calls to it did, from the start of the run: a manager
// of a scene that is not shown yet has not been created.
void ShowHit(UnitAttribute attribute, Vec3 position, bool isCritical) {
  BattleEffectManager::Instance()->HitEffectAppear(attribute, position, isCritical);
}

void ShowHitLook(const ui::Node& prefab, Vec3 position, float spread, const Ref<SceneObject>& unitObject) {
  BattleEffectManager::Instance()->EffectAppear(prefab, position, spread, unitObject);
}

void ShowSkillEffect(const std::string& name, Vec3 position) {
  BattleEffectManager::Instance()->SkillEffectAppear(name, position);
}

void ShowHitAnswered(const std::vector<DamageData::AttackReactionSkillType>& reactions, Vec3 position, float lifetime) {
  BattleEffectManager::Instance()->EffectAppear(reactions, position, lifetime);
}

void ShowDust(const ui::Node& deadEffect, Vec3 position, int sortingOrder) {
  const auto effects = BattleEffectManager::Instance();
  // A unit without a death effect of its own gets the common one. Either way the result can be
  // null, hence the check before the sorting order is set.
  const auto dust = deadEffect ? effects->EffectAppear(deadEffect, position, 0, nullptr)
                               : effects->EffectAppear("eff_Act_Crushing_01", position, 0, 2);
  if (dust) dust->sortingOrder = sortingOrder;
}

void FollowSpeed() { BattleEffectManager::Instance()->AllEffectSpeedChange(); }

void StartCharge(GeneralUnitController& unit, const ui::Node& prefab, const Ref<SceneObject>& anchor) {
  // The unit keeps the reference, so the effect can be reached later through the unit. It is still
  // destroyed after `kLifetime`, as it comes from `Place`.
  unit.chargeEffect = BattleEffectManager::Instance()->UnitEffectCreate(prefab, unit);
  if (!unit.chargeEffect) return;
  // `UnitEffectCreate` makes it at the origin of the effects' parent; only here does it move to
  // the anchor.
  unit.chargeEffect->SetParent(anchor, true);
  unit.chargeEffect->SetLocalPosition({});
}

void ShowEnchantEffect(const ui::Node& prefab, Vec3 position, bool isTurned) {
  const auto placed = BattleEffectManager::Instance()->EffectAppear(prefab, position, 0, nullptr);
  if (placed && isTurned) placed->SetLocalRotation({0, 180, 0});
}

// Registers the listeners while the program starts; each looks up the manager only when its signal
// comes.
[[maybe_unused]] const bool kListening = [] {
  EffectSignals::OnHit.AddListener(&ShowHit);
  EffectSignals::OnHitLook.AddListener(&ShowHitLook);
  EffectSignals::OnSkillEffect.AddListener(&ShowSkillEffect);
  EffectSignals::OnHitAnswered.AddListener(&ShowHitAnswered);
  EffectSignals::OnDust.AddListener(&ShowDust);
  EffectSignals::OnChargeStarted.AddListener(&StartCharge);
  EffectSignals::OnEnchantEffect.AddListener(&ShowEnchantEffect);
  BattleManager::OnSpeedReflected.AddListener(&FollowSpeed);
  return true;
}();

}  // namespace

ui::Node BattleEffectManager::Layout() {
  return ui::Stack().Named("Effects").As(ParentObject).Position({}).Order(BattleOrder::Effects);
}

void BattleEffectManager::OnFirstFrame() { StartRoutine(TakeTemplatesSoon()); }

Routine BattleEffectManager::TakeTemplatesSoon() {
  constexpr int kFramesAfterTheScene = 2;
  // Spreads the cost of loading: the templates are written two frames later, unless an effect
  // asked for them before.
  for (int i = 0; i < kFramesAfterTheScene; ++i) co_await NextFrame();
  TakeTemplates();
}

void BattleEffectManager::TakeTemplates() {
  // The flag is set with the test, so the lists are filled once per manager, whoever comes first.
  if (std::exchange(hasTemplates, true)) return;
  const Templates& templates = TheTemplates();
  EffectPrefabs = templates.general;
  UnitConditionEffectPrefabs = templates.conditions;
  SkillEffectPrefabs = templates.skills;
  HitEffectPrefabs = templates.hits;
  HitCriticalEffectPrefabs = templates.criticalHits;
}

Ref<SceneObject> BattleEffectManager::Place(ui::Node prefab, Vec3 position, float spread, float lifetime) {
  if (!prefab) return nullptr;
  // Shifts x and y independently: a spread of 10 moves the effect by up to 10 either way on each
  // axis, and 0 leaves it exact.
  if (spread > 0) position += Vec3{Random::Host().Range(-spread, spread), Random::Host().Range(-spread, spread), 0};
  // Callers give world positions, but the node is placed under `ParentObject` and needs local
  // ones.
  const auto effect = Instantiate(prefab.Position(ParentObject->WorldToLocal(position)).Scale(1), ParentObject);
  EffectSpeedAdjust(effect);
  // The lifetime is passed on as given and is not shortened by the battle speed, unlike the
  // animations inside the effect.
  effect->Destroy(lifetime);
  return effect;
}

Ref<SceneObject> BattleEffectManager::EffectAppear(const std::string& name, Vec3 position, float spread,
                                                   float lifetime) {
  TakeTemplates();
  return Place(Named(EffectPrefabs, name), position, spread, lifetime);
}

Ref<SceneObject> BattleEffectManager::EffectAppear(const ui::Node& prefab, Vec3 position, float spread,
                                                   const Ref<SceneObject>& unitObject) {
  const auto effect = Place(prefab, position, spread, kLifetime);
  // Only some effects carry this controller; the others have no use for the unit, and a null
  // effect is skipped.
  if (const auto controller = effect ? effect->GetComponent<BattleEffectController>() : nullptr)
    controller->trgUnit = unitObject;
  return effect;
}

void BattleEffectManager::EffectAppear(const std::vector<DamageData::AttackReactionSkillType>& reactions, Vec3 position,
                                       float lifetime) {
  using enum DamageData::AttackReactionSkillType;
  constexpr const char* kThrough = "eff_Hit_Common01_Through_01";
  constexpr const char* kInvincible = "eff_invincible_01";
  constexpr const char* kCut = "eff_Hit_Common01_Damage_Cut_01";
  // Ordered by priority, because a hit can meet several reactions but shows one effect. For
  // `Block` together with `Invincible`, the search stops at index 1 and shows `eff_invincible_01`.
  constexpr std::pair<DamageData::AttackReactionSkillType, const char*> kByRank[] = {
      {BreakInvincible, kThrough}, {Invincible, kInvincible}, {Invalid, kInvincible}, {BreakDamageCut, kThrough},
      {BreakBlock, kThrough},      {DamageCut, kCut},         {Block, kCut},          {InvalidDamageDown, kCut}};
  const int rank = seq::FindIndex(kByRank, [&](const auto& entry) { return seq::Contains(reactions, entry.first); });
  // No listed reaction gives a negative rank, and nothing appears.
  if (rank >= 0) EffectAppear(kByRank[rank].second, position, 0, lifetime);
}

void BattleEffectManager::HitEffectAppear(UnitAttribute attribute, Vec3 position, bool isCritical) {
  TakeTemplates();
  const auto& prefabs = isCritical ? HitCriticalEffectPrefabs : HitEffectPrefabs;
  // The attribute is the index into the list, so the templates must keep the order of the enum. A
  // value beyond the list shows nothing; a negative one turns into a huge index and is caught by
  // the same test.
  if (const auto index = static_cast<size_t>(attribute); index < prefabs.size()) Place(prefabs[index], position, 10, 1);
}

void BattleEffectManager::SkillEffectAppear(const std::string& name, Vec3 position) {
  TakeTemplates();
  Place(Named(SkillEffectPrefabs, name), position, 0, kLifetime);
}

Ref<SceneObject> BattleEffectManager::UnitConditionEffectAppear(const std::string& name) {
  TakeTemplates();
  const ui::Node prefab = Named(UnitConditionEffectPrefabs, name);
  // Without a lifetime the effect stays until the code that received it destroys it. Its speed is
  // not adjusted here either.
  return prefab ? Instantiate(prefab, ParentObject) : nullptr;
}

Ref<SceneObject> BattleEffectManager::UnitEffectCreate(const ui::Node& prefab, const GeneralUnitController& unit) {
  const auto effect = EffectAppear(prefab, ParentObject->WorldPosition(), 0, unit.Object());
  // Effects are drawn for the player's side, so those of the other side are turned around the
  // vertical axis.
  if (effect && !unit.IsPlayer()) effect->SetLocalRotation({0, 180, 0});
  return effect;
}

void BattleEffectManager::TargetEffectCreate(const UnitList& units) {
  for (const UnitRef& unit : units) {
    const bool isHuge = unit->Size() == static_cast<int>(EnemyUnitData::Size::ExtraLarge);
    // An extra large enemy is marked at its hit position, others at their own position.
    const auto mark = EffectAppear("eff_targeting_01", isHuge ? unit->HitPosition() : unit->Position(), 0, kLifetime);
    if (mark && isHuge) mark->sortingOrder = 105;
    targetEffects.push_back(mark);
  }
}

void BattleEffectManager::TargetEffectDelete() {
  // The list is emptied in the same step. Entries may be null, as `TargetEffectCreate` also stores
  // the result when no mark was created.
  for (const auto& mark : std::exchange(targetEffects, {})) {
    if (mark) mark->DestroyNow();
  }
}

void BattleEffectManager::EffectSpeedAdjust(const Ref<SceneObject>& effect) {
  if (!effect) return;
  // Takes the speed at this moment and gives it to animators and particles alike, so that both
  // parts of an effect keep in step.
  const float speed = GameSpeedContainer::Instance()->speedRatio;
  for (const auto& animator : effect->GetComponentsInChildren<Animator>(true)) animator->speed = speed;
  for (const auto& particles : effect->GetComponentsInChildren<Particles>(true)) particles->speed = speed;
}

}  // namespace Lumo
