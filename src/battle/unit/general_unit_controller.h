// One fighting unit, ally or enemy: its battle record joined with its live HP, states, figure and voice. It sits on the
// root of every unit template, and the rest of the battle acts on units only through it.
//
// The bodies are in general_unit_controller.cpp (set-up, stats, attacking), _hit.cpp (taking hits, dying, coming back)
// and _motion.cpp (motions and effects).
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/event.h"
#include "battle/data/damage_data.h"
#include "battle/data/unit_data.h"
#include "battle/state/unit_condition.h"
#include "engine/ui/node.h"

namespace Lumo {

class AppearAction;
class BattleManager;
class UnitManager;
class DisappearAction;
class NormalAttackAction;
class PassiveSkill;
class PopupPointController;
class SkeletonAnimation;
class UnitVoicePlayer;
class StatusPanelController;
struct QuestBattleSaveAllyUnitData;
struct QuestBattleSaveEnemyUnitData;
struct SkeletonEvent;
struct SkillSlot;
struct SupportCard;
struct TrackEntry;

// Takes the units that an attack killed. Later steps change the list in place.
using AfterAttack = Callback<void(const Shared<UnitList>&)>;

class GeneralUnitController : public Component {
 public:
  using EffectPosition = Lumo::EffectPosition;

  // What the "AtkEffect" and "HitEffect" events of the enchant motion place, on the unit and on its targets.
  struct MotionEffectSpecification {
    ui::Node effect;
    Ref<SceneObject> targetTransform;
  };
  struct HitEffectSpecification {
    ui::Node effect;
    std::string targetName;
  };
  // How one hit is shown.
  struct HitLook {
    bool isHitEffectOnly = false;  // a flash and a flinch, with no damage
    bool isShowHitEffect = true;   // the effect of the attacker's attribute
    ui::Node hitEffectObj;
    std::string hitEffectPositionObjName;
  };
  // What the events of an all-target skill motion call.
  struct MultiTargetActions {
    Callback<> damageAction;
    Callback<> endAction;
    Callback<> hitOnlyAction;
    Callback<void(const std::string&, int)> effectPlayAction;
    Callback<> muzzleflashPlayAction;
  };

  // Set-up.
  virtual void SetUnitData(const Shared<UnitData>& record, const Ref<BattleManager>& battle);
  void SetGameSpeed(float speed) { gameSpeed = speed; }
  // Null keeps the controller and only moves it to where the unit now stands.
  void SetPopupPoint(const Ref<PopupPointController>& controller);
  void SetStatusPanel(const Ref<StatusPanelController>& panel);
  void SetDisappearAction(const Ref<DisappearAction>& action);
  void SetSkillSlot(const Shared<SkillSlot>& slot) { skillSlot = slot; }
  void UnsetSkillSlot() { skillSlot = nullptr; }
  void RemoveActionCondition(const Shared<EnemyActionConditionData>& targetData);
  void RestoreFromSaveData(const QuestBattleSaveAllyUnitData& saveData, const UnitManager& allies,
                           const UnitManager& enemies);
  void RestoreFromSaveData(const QuestBattleSaveEnemyUnitData& saveData, const UnitManager& allies,
                           const UnitManager& enemies);
  // The unit's part of the battle's save: its HP, whether it lives and its states, and an enemy's place.
  Shared<QuestBattleSaveAllyUnitData> AllySaveData(const UnitManager& allies, const UnitManager& enemies);
  Shared<QuestBattleSaveEnemyUnitData> EnemySaveData(const UnitManager& allies, const UnitManager& enemies);
  // Once a resumed unit has all its states again, this gives it the saved HP, which already counts them.
  void SettleResumedHp();

  // What it is.
  virtual int Size() const = 0;
  virtual bool IsPlayer() const = 0;
  // A card character, on either side.
  virtual bool IsAllyController() const { return false; }
  virtual bool IsSubUnit() const { return false; }
  virtual void SetIsSubUnit(bool) {}
  AllyUnitData* AsAllyData() const { return dynamic_cast<AllyUnitData*>(unitData.Get()); }
  EnemyUnitData* AsEnemyData() const { return dynamic_cast<EnemyUnitData*>(unitData.Get()); }
  UnitAttribute Attribute() const { return unitData ? unitData->attribute : UnitAttribute::None; }
  int Character() const { return AsAllyData() ? AsAllyData()->characterAttribute : 0; }
  // An enemy that stays on the field when beaten.
  bool IsLingering() const { return AsEnemyData() && AsEnemyData()->isNotDisappear; }

  // Stats with the states counted in. Reading Hp first applies a rise of the HP-up states and a fall of MaxHp.
  int MaxHp() const;
  int Hp();
  int Spd() const;
  void CountUpSpeed() { CurrentSpeed += static_cast<float>(Spd()); }
  // Announces the unit's status, for its status panel and skill panels to show.
  void Reflect();

  // Attacking.
  // A normal attack begins (its action plays it: action/normal_attack_action.h): the unit keeps its target and hit for
  // the motion's blow, and what follows once it has ended.
  void ArmNormalAttack(const UnitRef& targetUnit, const Shared<DamageData>& damageData, AfterAttack afterAttack);
  virtual void EndNormalAttack();
  // A special attack on one target begins, played as a normal attack: what follows once it has ended.
  void ArmSingleTargetSkill(Callback<> afterSkill) { actionAfterSingleTargetSkill = std::move(afterSkill); }
  void EndSingleTargetSkill() { actionAfterSingleTargetSkill(); }
  void AttackHit(const UnitRef& targetUnit, const Shared<DamageData>& damageData, const HitLook& look);
  // Lands the hit of the normal attack under way.
  void AttackHit();
  void JudgeForAdditionalAttack(DamageData::SourceType damageSource, const UnitRef& targetUnit);
  void JudgeForAdditionalAttack(DamageData::SourceType damageSource, const UnitList& targetUnitList);
  // Keeps the largest damage of the attack under way, if the unit heals by it.
  void NoteDamageForRecovery(float damage);

  // Being hit. Damage returns whether the unit is still alive.
  virtual bool Damage(const Shared<DamageData>& damageData, bool isHitEffectOnly = false);
  virtual void Recovery(int point);
  virtual void Dead(bool doSpeak) = 0;
  virtual void InstantDead() = 0;
  // Death in the middle of its own attack motion: the presentation waits.
  void LivingDead();
  void Guts(int recoveryPoint);
  void Revival(int recoveryPoint, bool doRemoveSkillEffect, bool doDisplayPoint);
  // Spends an auto-revival state on a dead unit; true when it came back.
  bool RevivalUnitStateWork();
  void Summoned(float waitSeconds);
  void SetRemainingHp(int remainingHp);
  void ResetDamageScore() { damageScore = 0; }
  void PopupDeath();
  void PopupCounter();
  void PopupAdditionalAttack();
  void PopupAttackMiss();

  // Motions. A new one replaces the one that plays, which then raises no completion.
  bool HasMotion(const std::string& name) const;
  std::string CurrentMotion() const;
  // Does nothing, and gives null, for a motion that the figure lacks.
  Shared<TrackEntry> PlayLooped(const std::string& name);
  // A missing motion is logged and completes at once.
  Shared<TrackEntry> PlayOnce(const std::string& name, Callback<> onComplete);
  virtual void Idle();
  // Ends an irregular idle or an ailment's pose, when it no longer applies.
  void UpdateIdleMotion();
  void ChangeIrregularIdleMotionNames(std::vector<std::string> motionNames) {
    irregularIdleMotionNames = std::move(motionNames);
  }
  virtual bool PlayAbnormalityMotionIfCannotAction() { return false; }
  // The skill's enchant motion, chosen by the types of its effects in order.
  void Enchant(const std::vector<std::string>& effectTypes, const UnitList& targetUnits);
  void MultiTargetSkillAttack(const MultiTargetActions& actions, const std::string& motionName,
                              const ui::Node& chargeEffectBase);
  // The events that every attack motion may carry: the charge effect, camera shakes and flashes.
  void SetGeneralAttackEvent(TrackEntry& entry, const ui::Node& chargeEffectBase,
                             const Ref<SceneObject>& chargeEffectTarget);
  void MoveFront(Vec3 targetPosition, float moveTime, bool isMotionOnly = false);
  void MoveBack(Vec3 targetPosition, float moveTime, bool isMotionOnly = false);
  void PlayDashMotion();

  // Looks.
  void SetTint(Color color);
  void SetShadow(bool doDisplay);
  void ShadowDispCtr(bool isDisp);
  bool IsUnitShadow() const { return unitShadow && unitShadow->IsActiveInHierarchy(); }
  int SpinecharaSortingOrder() const;
  void SetSortingOrder(int setOrder);
  void SkeletonGhostCtr(bool isGhostDisp);
  Vec3 Position() const { return Object()->WorldPosition(); }
  Vec3 HitPosition() const { return HitEffectTarget->WorldPosition(); }
  // The anchor of that name under "Targets/"; HitEffectTarget for an empty or unknown name.
  Ref<SceneObject> GetHitEffectTarget(const std::string& objectName);

  // From the template.
  Ref<SkeletonAnimation> skeletonAnimation;
  Ref<SceneObject> DirectAttackTarget;  // where a close attacker stops
  Ref<SceneObject> ShootAttackTarget;
  Ref<SceneObject> HitEffectTarget;
  Ref<SceneObject> PopupPointTarget;
  Ref<SceneObject> StatusPanelTarget;
  Ref<SceneObject> ConditionEffHeadTarget;
  Ref<SceneObject> ConditionEffFaceTarget;
  Ref<SceneObject> ConditionEffBodyTarget;
  Ref<SceneObject> MultiAttackSkillEffectTarget;
  Ref<SceneObject> unitShadow;
  Ref<NormalAttackAction> normalAttackAction;
  Ref<AppearAction> appearAction;
  Ref<DisappearAction> disappearAction;
  Shared<UnitVoicePlayer> voicePlayer;  // speaks what the unit announces (unit_lines.h)
  std::vector<std::string> irregularIdleMotionNames;
  std::vector<MotionEffectSpecification> motionEffectSpecifications;
  std::vector<HitEffectSpecification> hitEffectSpecifications;
  // The charge effect of the attack motion under way, which the battle's effects start.
  Ref<SceneObject> chargeEffect;

  // From the battle.
  Ref<BattleManager> battleManager;
  // Whether an ally's special attack plays now, which the irregular idle motions wait for; false outside a battle.
  Callback<bool()> isAllySkillPlaying;
  Ref<StatusPanelController> statusPanel;
  Ref<PopupPointController> popupPointController;
  Shared<SkillSlot> skillSlot;
  bool DoDisappear = false;  // leaves the field when it dies
  bool isGroundStage = true;
  float gameSpeed = 1;
  bool isReady = false;

  // From the record; the damage rules apply the states to these themselves.
  Shared<UnitData> unitData;
  SharedList<PassiveSkill> passiveSkills;  // armed by the battle (effect/passive_skill.h)
  SharedList<SupportCard> supportCards;
  SharedList<EnemyActionConditionData> actionConditionList;  // by priority
  int level = 0;
  int tribe = 0;
  int maxHp = 0;
  int atk = 0;
  int def = 0;
  int spd = 0;
  float ctr = 0;
  float ctd = 0;

  UnitCondition condition{unitData, Method(this, &GeneralUnitController::ShowCondition)};
  bool isAlive = true;
  bool isZombie = false;            // died during its own attack motion
  bool isCancelDeadAction = false;  // about to be revived, so its death is not shown
  int damageScore = 0;              // HP lost since the last reset
  Event<GeneralUnitController&> OnDeadUnit;

  // The turn order's.
  static constexpr float MaxSpeed = 200;
  float CurrentSpeed = 0;
  bool didAttack = false;
  int turn = 0;

  // What an attack leaves for the step after it.
  bool DoCounterAttack = false;
  UnitRef AdditionalAttackTarget;
  Shared<DamageData> ReflectDamage;
  float ReflectDamagePoint = 0;
  float ReflectCutDamagePoint = 0;
  Shared<DamageData> AdditionalDamageOrigin;
  float attackRecoveryPoint = 0;
  bool isMissedOnLatestSpecialAttack = false;

 protected:
  void OnFirstFrame() override { init(); }

  virtual void init();
  virtual void reflectDamage(int damagePoint);
  // The flinch, and for a killed unit the start of its death.
  virtual void damageAction() = 0;
  void dead(bool asZombie);
  void ShakeFigure(float seconds);
  // Starts the exit presentation, if the unit has one and its side uses them.
  bool StartDisappearing();
  // An enemy that stays on the field says its last words in place of dying.
  bool StartLingering();

  int hp = 0;

 private:
  void OnFrame() override;

  // Once its states have changed: their looping effects after a refresh, and its panels.
  void ShowCondition(bool refreshed);
  void basicIdle();
  void irregularIdle();
  void InflictCauseStates(GeneralUnitController& target);
  void RestoreLife(int savedHp, bool savedIsAlive);
  void Flash();
  void DeathCancelUnitStateWork();
  void JudgeForCounterAttack(const DamageData& damageData);
  void JudgeForReflect(const DamageData& damageData);
  void JudgeForAdditionalDamage(const Shared<DamageData>& damageData);
  void AutoRecover();
  void ReturnToLife(bool doRemoveSkillEffect);
  void OnEnchantEvent(const SkeletonEvent& event, const UnitList& targetUnits);
  void PlaceFacingEffect(const ui::Node& effect, Vec3 position);

  int addingHp = 0;  // the rise of HP that the HP-up states have already given
  std::optional<int> resumedHp;
  Vec3 basePos;
  UnitRef latestTargetUnit;
  Shared<DamageData> latestDamageData;
  Shared<UnitList> deadUnitList = MakeShared<UnitList>();
  AfterAttack actionAfterNormalAttack;
  Callback<> actionAfterSingleTargetSkill;
  std::map<std::string, Ref<SceneObject>> hitEffectTargetCaches;
};

// The units of the list that are still standing, and those that have fallen, in order.
inline UnitList Living(const UnitList& units) {
  return UnitsWhere(units, [](const UnitRef& unit) { return unit->isAlive; });
}
inline UnitList Fallen(const UnitList& units) {
  return UnitsWhere(units, [](const UnitRef& unit) { return !unit->isAlive; });
}

}  // namespace Lumo
