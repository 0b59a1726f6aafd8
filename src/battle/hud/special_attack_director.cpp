// Each sequence calls skillTriggering as the attack lands, and ends in one goBackNormalWork.
#include "battle/hud/special_attack_director.h"

#include "base/seq.h"
#include "battle/action/normal_attack_action.h"
#include "battle/core/battle_manager.h"
#include "battle/core/battle_skill_manager.h"
#include "battle/data/game_speed_container.h"
#include "battle/hud/skill_displays.h"
#include "battle/presentation/battle_camera_controller.h"
#include "battle/presentation/battle_effect_manager.h"
#include "battle/presentation/skill_animation_controller.h"
#include "battle/presentation/skill_template_parts.h"
#include "battle/presentation/unit_condition_effect_controller.h"
#include "battle/unit/general_unit_controller.h"
#include "battle/unit/unit_loader.h"
#include "battle/unit/unit_manager.h"
#include "battle/voice/unit_voice_player.h"
#include "engine/animation/animated.h"
#include "engine/render/camera.h"
#include "screen/popup/popup_manager.h"

namespace Lumo {
namespace {

using SceneState = BattleManager::SceneState;
using PlayType = SpecialAttack::SkillPlayType;
using EffectPlace = MultiTargetSkillAnimation::SkillEffectPositionType;

// Added to the user's sorting order in StepForward, so an order of 5 becomes 25 while the user
// stands in front. Whoever steps a unit forward must put the old order back.
constexpr int kRaisedOrder = 20;
// The length of the step for multi-target skills, both forward and back.
constexpr float kStepSeconds = 0.2f;

void ReturnCamera() { BattleCameraController::Instance()->CameraMoveDefaultPos(0.2f); }

bool IsPlayerUnit(const UnitRef& unit) { return unit->IsPlayer(); }

// The enemy data is tested first, so a unit without any is simply not a boss.
bool IsBoss(const UnitRef& unit) {
  return unit->AsEnemyData() && unit->AsEnemyData()->EType == EnemyUnitData::EnemyType::Boss;
}

// Compares by the order of the enum, so asking for Large also accepts the sizes after it. A unit
// without enemy data is of no size and gives false.
bool IsEnemyOfSize(const GeneralUnitController& unit, EnemyUnitData::Size least) {
  return unit.AsEnemyData() && unit.AsEnemyData()->size >= least;
}

// The starting alpha is set at once, so a fade that follows an interrupted one begins from its own
// value and not from where the last one stopped. The caller keeps the tween to be able to kill it.
Tween FadeBlack(const Ref<SceneObject>& black, float from, float to, float seconds) {
  SetAlphaOf(*black, from);
  return Tweens::Fade(black, to, BattleSeconds(seconds));
}

}  // namespace

Ref<SpecialAttackDirector> SpecialAttackDirector::Of(const BattleSkillManager& skills) {
  return skills.GetComponent<SpecialAttackDirector>();
}

// The manager is stored before the handlers are added, since they all work through it or through
// parts bound to the director. Nothing is unsubscribed here, so this is meant for one call per
// director.
void SpecialAttackDirector::Direct(const Ref<BattleSkillManager>& skillManager) {
  skills = skillManager;
  skills->OnInit.Add(Method(this, &SpecialAttackDirector::Init));
  skills->OnAttackReady.Add(Method(this, &SpecialAttackDirector::Present));
  skills->OnExAttackBegun.Add(Method(this, &SpecialAttackDirector::StartExAttack));
  skills->OnStopping.Add(Method(this, &SpecialAttackDirector::Stopping));
  skills->OnStopped.Add(Method(this, &SpecialAttackDirector::Stopped));
  skills->OnBattleOver.Add(Method(this, &SpecialAttackDirector::HideCutinStage));
}

void SpecialAttackDirector::Init() {
  SkillNameWindow->Init();
  // Runs the closing half of the background: the black fades from full to clear, which also leaves
  // the field shown and the speed lines off.
  skillBgCtr(false, false);
}

// Chooses between the cut-in and the plain showing. A large enemy starts at once without a camera
// pan; for other users the attack waits until the pan calls back. The flag passed on later decides
// whether the user steps forward in a multi-target skill.
void SpecialAttackDirector::Present(bool withCutin) {
  if (withCutin) return cutinSkillStart(skills->nowSkillTargets);
  if (IsEnemyOfSize(*skills->skillUser, EnemyUnitData::Size::Large)) return StartWithoutCutin(true);
  BattleCameraController::Instance()->PanOfSkillStart(*skills->skillUser, Guard([this] { StartWithoutCutin(false); }));
}

// A retreat during a cut-in: the stage is cleared before the attack ends, and its name closed after.
void SpecialAttackDirector::Stopping() {
  // This tween exists for an enemy's introduction alone, so an ally's cut-in, or an enemy's whose
  // introduction is over, leaves here with nothing changed.
  if (!tweenCutinSkillIntroduction.IsPlaying()) return;
  // The field is emptied before the kill, and the kill comes before the clearing below. Otherwise
  // a later step of the sequence could bring the dark background back after it was cleared.
  std::exchange(tweenCutinSkillIntroduction, nullptr).Kill(true);
  skillBgCtr(false, false);
  skillAnimationController->FadeOutBlackOff();
  skillAnimationController->ForceEndSkillAnime();
}

void SpecialAttackDirector::Stopped() { SkillNameWindow->Close(); }

// Hides the user's condition effects until CutinSkillEnd shows them again, then leads to the voice
// by one of two ways: an ally speaks once the camera pan is over, an enemy at the end of its
// introduction. In both cases the voice routine starts the cut-in animation.
void SpecialAttackDirector::cutinSkillStart(const UnitList& targetUnitList) {
  UnitConditionEffectController::ConditionEffectDispControl(*skills->skillUser, false);
  SkillNameWindow->Open(*skills->currentSpecialAttack);
  // Runs long after this method has returned, so it holds its own copy of the targets. The state
  // is checked when it runs, because the battle may have left the cut-in during the pan or the
  // introduction.
  const Callback<> speak = Guard([this, targetUnitList] {
    if (skills->battleManager->NowState == SceneState::Cutin) StartRoutine(playCutinSkillVoice(targetUnitList));
  });
  if (skills->skillUser->IsAllyController()) {
    BattleCameraController::Instance()->PanOfSkillStart(*skills->skillUser, speak);
    skillBgCtr(true, false);
  } else {
    IntroduceEnemyCutin(speak);
  }
  // Runs beside the pan or introduction, so its wait counts from here and not from the start of
  // the cut-in animation.
  StartRoutine(StartSkillMiddleAction());
}

// In battle seconds, the effect appears at 0.25, the dark background begins at 0.45, the fade to
// black at 1.25, and the user speaks at 2.05. The tween is kept so that Stopping can break it off,
// and its completion empties the field again.
void SpecialAttackDirector::IntroduceEnemyCutin(Callback<> speak) {
  const Vec3 place =
      IsEnemyOfSize(*skills->skillUser, EnemyUnitData::Size::Large) ? Vec3{350, 50, -400} : Vec3{350, 30, -250};
  tweenCutinSkillIntroduction =
      Tweens::Sequence(this)
          .AppendInterval(BattleSeconds(0.25f))
          .AppendCallback(Guard(
              [place] { BattleEffectManager::Instance()->SkillEffectAppear("eff_Skill_Movement_Enemy_01", place); }))
          .AppendInterval(BattleSeconds(0.2f))
          .AppendCallback(Guard([this] { skillBgCtr(true, false); }))
          .AppendInterval(BattleSeconds(0.8f))
          .AppendCallback(Method(skillAnimationController, &SkillAnimationController::FadeOutBlackStart))
          .AppendInterval(BattleSeconds(0.8f))
          .AppendCallback(std::move(speak))
          .OnComplete(Method(this, &SpecialAttackDirector::OnCompleteCutinSkillIntroduction));
}

// Takes the targets by value, since the routine goes on after its caller has returned. The cut-in
// waits for the whole line, so its start depends on the length of the voice.
Routine SpecialAttackDirector::playCutinSkillVoice(UnitList targets) {
  skills->skillUser->voicePlayer->PlaySkillVoice(*skills->currentSpecialAttack);
  co_await While([this] { return skills->skillUser->voicePlayer->isPlaying; });
  // The voice may outlast the cut-in state, for instance when the attack was stopped while the
  // user spoke. Without this second check the animation would start in a battle that has moved on.
  if (skills->battleManager->NowState != SceneState::Cutin) co_return;
  skillAnimationController->SkillStart(skills->currentSpecialAttack, targets,
                                       Method(this, &SpecialAttackDirector::CutinSkillEnd));
  // The stage is cleared after the cut-in has been started, and the battle camera goes off last.
  // This class does not turn that camera on again.
  skillBgCtr(false, false);
  skillAnimationController->FadeOutBlackOff();
  skillAnimationController->BattleCameraActivate(false);
}

// With no action set there is nothing to wait for. For an attack begun by exAttackSequence, this
// action is what brings the user back to its place.
Routine SpecialAttackDirector::StartSkillMiddleAction() {
  if (!skills->cutinSkillMiddleAction) co_return;
  co_await Seconds(3);
  skills->cutinSkillMiddleAction();
}

void SpecialAttackDirector::CutinSkillEnd() {
  skills->SavePlayedCutinSkillData();
  const auto popups = PopupManager::Instance();
  // Popups are given the main camera and their layer before the sequence starts, so this is
  // settled when skillTriggering runs a quarter of a second later. An object without a layer
  // counts as layer 0.
  popups->SetCamera(skills->battleManager->MainCamera);
  popups->SetTransOverFilterCanvasLayer(popups->Object()->layer.value_or(0));
  Tweens::Sequence(this)
      .AppendInterval(0.25f)
      .AppendCallback(Method(skills, &BattleSkillManager::skillTriggering))
      .AppendInterval(0.5f)
      .AppendCallback(Guard([this] {
        skills->CutinEnded();
        // Done before goBackNormalWork, while skillUser is still the unit whose effects
        // cutinSkillStart hid.
        UnitConditionEffectController::ConditionEffectDispControl(*skills->skillUser, true);
        SkillNameWindow->Close();  // first: the next attack may open it again at once
        skills->goBackNormalWork();
      }));
}

void SpecialAttackDirector::StartWithoutCutin(bool isLargeEnemy) {
  switch (skills->currentSpecialAttack->playType) {
    // A cut-in skill comes here when Present was told to do without the cut-in, and is then shown
    // as an attack on one target.
    case PlayType::CutinSkill:
      return skipCutinSkillStart();
    case PlayType::MultiTargetSkill:
      return multiTargetSkillStart(isLargeEnemy);
    case PlayType::SingleTargetSkill:
      return singleTargetSkillStart();
    default:
      return undamagingSkillStart(skills->GetUndamageTargetUnits(), true);
  }
}

// The name banner and the dark background.
void SpecialAttackDirector::OpenStage() {
  SkillNameWindow->Open(*skills->currentSpecialAttack);
  skillBgCtr(true, false);
}

// Does not wait for the background: the fade-out goes on while the caller proceeds.
void SpecialAttackDirector::CloseStage() {
  SkillNameWindow->Close();
  skillBgCtr(false, false);
}

// Shows a skill without damage targets. It enchants at 0.1 seconds, moves the camera at 0.6 and
// triggers the skill at 1.25. With a zoom the camera returns at 1.75 and the attack ends at 2.25;
// without one it ends at 1.75.
void SpecialAttackDirector::undamagingSkillStart(const UnitList& targetUnits, bool isMoveCamera) {
  // The zoom can frame one team. Two allies give true and not mixed, so the player's side is
  // framed; an ally and an enemy give mixed, so the camera goes to its default place instead. An
  // empty list counts as not mixed and not the player's team.
  const bool isPlayerTeam = seq::Any(targetUnits, IsPlayerUnit);
  const bool isMixed = isPlayerTeam && !seq::All(targetUnits, IsPlayerUnit);
  const bool zooms = isMoveCamera && !isMixed;
  // The voice plays alongside the sequence, which does not wait for it as WindUp does.
  skills->skillUser->voicePlayer->PlaySkillVoice(*skills->currentSpecialAttack);
  OpenStage();
  const Tween sequence =
      Tweens::Sequence(this)
          .AppendInterval(0.1f)
          .AppendCallback(Guard([this, targetUnits] {
            skills->skillUser->Enchant(seq::Select(skills->currentSpecialAttack->SkillEffectList,
                                                   [](const auto& effect) { return effect->effectType; }),
                                       targetUnits);
            UnitConditionEffectController::ConditionEffectDispControl(*skills->skillUser, false);
            effectEnchant(*skills->skillUser);
          }))
          .AppendInterval(0.5f)
          .AppendCallback(Guard([zooms, isPlayerTeam] {
            zooms ? BattleCameraController::Instance()->CameraZoomTeam(isPlayerTeam) : ReturnCamera();
          }))
          .AppendInterval(0.65f)
          .AppendCallback(Method(skills, &BattleSkillManager::skillTriggering));
  // The tween is a handle, so these steps join the same sequence even though the variable is
  // const. They must come before the closing steps, which are appended below.
  if (zooms) sequence.AppendInterval(0.5f).AppendCallback(&ReturnCamera);
  sequence.AppendInterval(0.5f).AppendCallback(Guard([this] {
    CloseStage();
    UnitConditionEffectController::ConditionEffectDispControl(*skills->skillUser, true);
    skills->goBackNormalWork();
  }));
}

// The attack is aimed at the first damage target. A skill that has none is shown as an undamaging
// one, with the zoom off.
void SpecialAttackDirector::singleTargetSkillStart() {
  const UnitList targets = skills->currentSpecialAttack->DamageTargets();
  if (targets.empty()) return undamagingSkillStart(skills->GetUndamageTargetUnits(), false);
  StartRoutine(singleTargetSkillSequence(targets.front(), true));
}

// Aims at the boss if one is among the targets, otherwise at the first: with a minion and then a
// boss, the boss is chosen. The camera movement is left off, unlike for a true single-target
// skill.
void SpecialAttackDirector::skipCutinSkillStart() {
  const UnitList targets = skills->currentSpecialAttack->DamageTargets();
  if (targets.empty()) return undamagingSkillStart(skills->GetUndamageTargetUnits(), false);
  const UnitRef boss = seq::Find(targets, IsBoss);
  StartRoutine(singleTargetSkillSequence(boss ? boss : targets.front(), false));
}

// How the damaging attacks begin: the flash and the user's line.
Routine SpecialAttackDirector::WindUp() {
  OpenStage();
  co_await Seconds(0.1f);
  effectEnchant(*skills->skillUser);
  // A skill without a cue has no line here. The sequences that await this routine make up for it
  // with the ordinary attack voice, testing the same cue, so the user does not speak twice.
  if (!skills->currentSpecialAttack->voiceCueName.empty()) {
    skills->skillUser->voicePlayer->PlaySkillVoice(*skills->currentSpecialAttack);
    co_await While([this] { return skills->skillUser->voicePlayer->isPlaying; });
  }
  co_await Seconds(0.4f);
  ReturnCamera();
}

// Holds its own reference to the target across the wait. After the wind-up the attack action takes
// over and reports back twice: at the hit to the skill manager, and at its end to
// singleTargetSkillEnd.
Routine SpecialAttackDirector::singleTargetSkillSequence(UnitRef targetUnit, bool isMoveCamera) {
  co_await WindUp();
  NormalAttackAction::BeginSingleTargetSkill(*skills->skillUser, targetUnit, skills->currentSpecialAttack->hitEffect,
                                             skills->currentSpecialAttack->voiceCueName.empty(),
                                             Method(skills, &BattleSkillManager::skillTriggering),
                                             Method(this, &SpecialAttackDirector::singleTargetSkillEnd), isMoveCamera);
}

void SpecialAttackDirector::singleTargetSkillEnd() {
  CloseStage();
  Tweens::DelayedCall(BattleSeconds(0.1f), Method(skills, &BattleSkillManager::goBackNormalWork), true);
}

// Both fields are set anew for each attack, to null when the skill names no prefab, so the look of
// an earlier skill cannot carry over. The prefab may also lack the component, which is why later
// steps test the look before using it.
void SpecialAttackDirector::multiTargetSkillStart(bool isLargeEnemy) {
  const std::string& name = skills->currentSpecialAttack->animationPrefabName;
  nowSkillPrefab = name.empty() ? nullptr
                                : UnitLoader::LoadObjectAndSetPrefab(skillAnimationController->Object(), name, name,
                                                                     UnitLoader::BundleKind::Skill);
  currentMultiTargetSkillAnimation =
      nowSkillPrefab ? nowSkillPrefab->GetComponent<MultiTargetSkillAnimation>() : nullptr;
  StartRoutine(multiTargetSkillSequence(isLargeEnemy));
}

Routine SpecialAttackDirector::multiTargetSkillSequence(bool isLargeEnemy) {
  const auto look = currentMultiTargetSkillAnimation;
  if (look) {
    // Written into the attack before anything can trigger it, so the hit effect is in place when
    // skillTriggering runs.
    skills->currentSpecialAttack->skillHitEffectObj = look->HitEffect;
    skills->currentSpecialAttack->SkillHitEffectPositionObjName = look->HitEffectPositionObjName;
  }
  // Read before StepForward raises it, since this is the value that multiTargetSkillDamageEnd puts
  // back. The position below is likewise read before the step.
  const int baseSortingOrder = skills->skillUser->SpinecharaSortingOrder();
  co_await WindUp();
  const Vec3 moveBackPos = skills->skillUser->Position();
  UnitConditionEffectController::ConditionEffectDispControl(*skills->skillUser, false);
  // A large enemy attacks from where it stands, so its position stays equal to moveBackPos and no
  // walk back follows.
  if (!isLargeEnemy) co_await StepForward(kStepSeconds);
  skills->skillUser->Idle();
  co_await Seconds(0.5f);
  if (skills->currentSpecialAttack->voiceCueName.empty()) skills->skillUser->voicePlayer->PlayAttackVoice(false);
  // Hands over to the unit's attack animation, which calls back for the hits, effects and end. The
  // end action copies the position and sorting order, as this routine's own variables are gone by
  // then. Without a look the motion name is empty and there is no charge effect.
  skills->skillUser->MultiTargetSkillAttack(
      {.damageAction = Method(skills, &BattleSkillManager::skillTriggering),
       .endAction = Guard([=, this] { multiTargetSkillDamageEnd(moveBackPos, baseSortingOrder); }),
       .hitOnlyAction = Method(this, &SpecialAttackDirector::multiTargetSkillHitOnly),
       .effectPlayAction = Method(this, &SpecialAttackDirector::multiTargetSkillAttackEffectPlay),
       .muzzleflashPlayAction = Method(this, &SpecialAttackDirector::multiTargetSkillMuzzleflashPlay)},
      look ? look->MotionName : "", look ? look->ChargeEffect : nullptr);
}

// To the middle of the field, in front of the other units.
Routine SpecialAttackDirector::StepForward(float seconds) {
  using enum BattleManager::ModeType;
  const bool isCramped = skills->battleManager->mode == Large || skills->battleManager->mode == ExtraLarge;
  // Enemies take the mirror image of the player's ordinary place, 75 to the other side of the
  // centre. In the two larger modes the player's units step further out and lower.
  const Vec3 front = !skills->skillUser->IsPlayer() ? Vec3{75, -100, 0}
                     : isCramped                    ? Vec3{-250, -300, 0}
                                                    : Vec3{-75, -100, 0};
  skills->skillUser->MoveFront(front, seconds, true);
  // Not undone here: the multi-target skill restores it in multiTargetSkillDamageEnd, the ex
  // attack in its wrapped middle action.
  skills->skillUser->SetSortingOrder(skills->skillUser->SpinecharaSortingOrder() + kRaisedOrder);
  Tweens::Move(skills->skillUser->Object(), front, seconds);
  // As long as the movement itself, so a caller that awaits this finds the user in place.
  co_await Seconds(seconds);
}

void SpecialAttackDirector::multiTargetSkillDamageEnd(Vec3 moveBackPos, int baseSortingOrder) {
  skills->skillUser->SetSortingOrder(baseSortingOrder);
  UnitConditionEffectController::ConditionEffectDispControl(*skills->skillUser, true);
  // Exact comparison is enough, because a user that did not step forward still has the very
  // position that was read.
  if (skills->skillUser->Position() == moveBackPos) {
    skills->skillUser->Idle();
  } else {
    skills->skillUser->MoveBack(moveBackPos, kStepSeconds);
  }
  // Longer than the step back of 0.2, and the prefab is kept until then. The manager is called
  // last, after the prefab and stage are gone, since the next attack may use both again.
  CallAfter(0.5f, Guard([this] {
              if (nowSkillPrefab) nowSkillPrefab->Destroy();
              CloseStage();
              skills->goBackNormalWork();
            }));
}

// Shows a hit on each target without triggering the skill. The damage is a fixed 100 marked as
// Dummy, not worked out from the skill; skillTriggering has its own callback.
void SpecialAttackDirector::multiTargetSkillHitOnly() {
  const auto effects = BattleEffectManager::Instance();
  const auto look = currentMultiTargetSkillAnimation;
  for (const UnitRef& target : skills->nowSkillTargets) {
    target->Damage(DamageData::Plain(100, DamageData::SourceType::Dummy, skills->skillUser), true);
    effects->HitEffectAppear(skills->skillUser->Attribute(), target->HitPosition(), false);
    // Without a look the target gets just the hit effect of the user's attribute.
    if (!look) continue;
    const Vec3 hitPoint = target->GetHitEffectTarget(look->HitEffectPositionObjName)->WorldPosition();
    effects->EffectAppear(look->HitEffect, hitPoint, 0, target->Object());
  }
}

// Facing the way the user does.
Ref<SceneObject> SpecialAttackDirector::PlaceEffect(const ui::Node& effect, Vec3 position) {
  const auto placed = BattleEffectManager::Instance()->EffectAppear(effect, position, 0, nullptr);
  // Effects are turned half round the vertical axis for a user on the enemy's side. The result may
  // be null, so callers test it before attaching it.
  if (placed && !skills->skillUser->IsPlayer()) placed->SetLocalRotation({0, 180, 0});
  return placed;
}

void SpecialAttackDirector::multiTargetSkillAttackEffectPlay(const std::string& effId, int eventInt) {
  // This id stands for the closing effect alone; the user's own effect and the attack effect are
  // left out.
  if (effId == "Bigbang") return multiTargetSkillFinishEffectPlay();
  // The event number picks one of the user's own effects. With two of them, 0 and 1 play one,
  // while -1 or 2 play none; the skill's effect below follows in either case.
  if (eventInt >= 0 && eventInt < seq::Size(skills->skillUser->motionEffectSpecifications)) {
    const auto& own = skills->skillUser->motionEffectSpecifications[eventInt];
    PlaceEffect(own.effect, own.targetTransform->WorldPosition());
  }
  const auto look = currentMultiTargetSkillAnimation;
  if (!look) return;
  const EffectPlace place = look->skillEffectPositionType;
  const auto effect =
      PlaceEffect(look->SkillAttackEffect, place == EffectPlace::BattleStage ? multiAttackSkillEffectBattleFieldPos()
                                                                             : multiAttackSkillEffectPos());
  // Attached to the anchor, the effect moves with the user. A user without that anchor keeps the
  // effect where it was placed.
  if (effect && place == EffectPlace::MyselftAttach && skills->skillUser->MultiAttackSkillEffectTarget)
    effect->SetParent(skills->skillUser->MultiAttackSkillEffectTarget, true);
}

// Appears over the field whatever position type the look asks for, and is not turned for enemies,
// as it does not go through PlaceEffect.
void SpecialAttackDirector::multiTargetSkillFinishEffectPlay() {
  if (const auto look = currentMultiTargetSkillAnimation)
    BattleEffectManager::Instance()->EffectAppear(look->FinishBigbangEffect, multiAttackSkillEffectBattleFieldPos(), 0,
                                                  nullptr);
}

void SpecialAttackDirector::multiTargetSkillMuzzleflashPlay() {
  if (const auto look = currentMultiTargetSkillAnimation)
    PlaceEffect(look->MuzzleflashEffect, multiAttackSkillEffectPos());
}

// Tries the bound anchor, then a child found by path, then the unit's own position, so that there
// is a place for each unit.
Vec3 SpecialAttackDirector::multiAttackSkillEffectPos() const {
  Ref<SceneObject> anchor = skills->skillUser->MultiAttackSkillEffectTarget;
  if (!anchor) anchor = skills->skillUser->Object()->Find("Targets/AttackAllEffectTarget");
  return anchor ? anchor->WorldPosition() : skills->skillUser->Position();
}

// The far side of the field as seen from the user: in Normal mode x is 400 for a player's unit and
// -400 for an enemy.
Vec3 SpecialAttackDirector::multiAttackSkillEffectBattleFieldPos() const {
  Vec3 place = skills->battleManager->mode == BattleManager::ModeType::Normal ? Vec3{400, -100, 0} : Vec3{450, -250, 0};
  if (!skills->skillUser->IsPlayer()) place.x = -place.x;
  return place;
}

void SpecialAttackDirector::StartExAttack(const UnitList& allyUnits, const UnitList& enemyUnits) {
  StartRoutine(exAttackSequence(allyUnits, enemyUnits));
}

// Brings the user forward in about a second, then lets the manager choose targets. The lists are
// copies, as the routine outlives the call that passed them.
Routine SpecialAttackDirector::exAttackSequence(UnitList allyUnits, UnitList enemyUnits) {
  const UnitRef user = skills->skillUser;
  // The middle action is wrapped so that the earlier action runs first and the user then goes
  // home. Order and position are captured here, before StepForward changes them, and the user is
  // held directly, so the action still reaches this unit if skillUser has changed.
  skills->cutinSkillMiddleAction = user->Guard(
      [user, action = skills->cutinSkillMiddleAction, order = user->SpinecharaSortingOrder(), home = user->Position()] {
        action();
        user->SetSortingOrder(order);
        UnitConditionEffectController::ConditionEffectDispControl(*user, true);
        user->MoveBack(home, 0.1f);
        user->SkeletonGhostCtr(false);
      });
  UnitConditionEffectController::ConditionEffectDispControl(*user, false);
  user->SkeletonGhostCtr(true);
  co_await StepForward(0.8f);
  user->Idle();
  co_await Seconds(0.2f);
  skills->skillTargetSelect(allyUnits, enemyUnits);
}

// ExtraLarge enemies get the second effect; Large ones still get the first.
void SpecialAttackDirector::effectEnchant(const GeneralUnitController& unit) {
  const bool isHuge = IsEnemyOfSize(unit, EnemyUnitData::Size::ExtraLarge);
  BattleEffectManager::Instance()->SkillEffectAppear(isHuge ? "eff_Act_Enchant_02" : "eff_Act_Enchant_01",
                                                     unit.HitPosition());
}

void SpecialAttackDirector::skillBgCtr(bool isDisp, bool isCutin) {
  // Once DisableSkillBG has run, neither opening nor closing has an effect, so the attack plays
  // over the visible field.
  if (isDisabledSkillBg || !ObjNoneCutinBg) return;
  const auto black = ObjNoneCutinBg->Find("bg_black");
  // Needed for closing too, or the fade-out would not be seen. The object stays active afterwards.
  ObjNoneCutinBg->SetActive(true);
  ObjNoneCutinBg->Find("eff_speedline")->SetActive(isDisp);
  black->sortingOrder = isCutin ? CUTIN_BG_ORDER : NOTCUTIN_BG_ORDER;
  tweenSkillBg.Kill();
  // A hide still waiting must not outlive a quick close: opened at 0 and closed at 0.1, it would
  // otherwise switch the field off at 0.2, with nothing left to bring it back.
  tweenHideField.Kill();
  if (isDisp) {
    tweenSkillBg = FadeBlack(black, 0, 1, 0.2f);
    // The field goes off just as the black has become opaque, so its disappearance is not seen.
    tweenHideField = Tweens::DelayedCall(BattleSeconds(0.2f),
                                         Guard([this] { skills->battleManager->Background->SetActive(false); }), true);
  } else {
    tweenSkillBg = FadeBlack(black, 1, 0, 0.5f);
    // The field returns at once, while the black still covers it, and is uncovered by the fade.
    skills->battleManager->Background->SetActive(true);
  }
}

void SpecialAttackDirector::DisableSkillBG() {
  // Must come before the flag is set, since skillBgCtr does nothing afterwards and a hidden field
  // would stay hidden.
  if (!skills->battleManager->Background->IsActiveSelf()) skillBgCtr(false, false);
  isDisabledSkillBg = true;
}

// Works apart from isDisabledSkillBg. Turned on, it waits 0.6 battle seconds and then darkens for
// 1, so the screen is black at 1.6, with the black at the higher cut-in order.
void SpecialAttackDirector::WaveClearBgEffect(bool isOn) {
  if (!ObjNoneCutinBg) return;
  ObjNoneCutinBg->Find("eff_speedline")->SetActive(isOn);
  // Turning it off within the delay cancels the darkening that has not begun yet.
  tweenWaveClear.Kill();
  if (!isOn) return ObjNoneCutinBg->SetActive(false);
  tweenWaveClear = Tweens::DelayedCall(BattleSeconds(0.6f), Guard([this] {
                                         const auto black = ObjNoneCutinBg->Find("bg_black");
                                         ObjNoneCutinBg->SetActive(true);
                                         black->sortingOrder = CUTIN_BG_ORDER;
                                         // Both fades drive the alpha of the same black object, so
                                         // the old one has to stop first.
                                         tweenSkillBg.Kill();
                                         tweenSkillBg = FadeBlack(black, 0, 1, 1);
                                       }),
                                       true);
}

void SpecialAttackDirector::HideCutinStage() {
  // Switches off the parent, and with it whatever else stands under that parent.
  if (skillAnimationController) skillAnimationController->Object()->Parent()->SetActive(false);
}

}  // namespace Lumo
