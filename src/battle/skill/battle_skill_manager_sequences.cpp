// How a special attack is presented. Each sequence calls skillTriggering as the attack lands, and ends in one
// goBackNormalWork. Only the waits in BattleSeconds follow the battle speed.
#include "base/seq.h"
#include "battle/core/battle_manager.h"
#include "battle/data/game_speed_container.h"
#include "battle/hud/skill_displays.h"
#include "battle/presentation/battle_camera_controller.h"
#include "battle/presentation/battle_effect_manager.h"
#include "battle/presentation/skill_animation_controller.h"
#include "battle/presentation/skill_template_parts.h"
#include "battle/skill/battle_skill_manager.h"
#include "battle/unit/general_unit_controller.h"
#include "battle/unit/unit_loader.h"
#include "battle/unit/unit_manager.h"
#include "engine/animation/animated.h"
#include "engine/render/camera.h"
#include "screen/popup/popup_manager.h"

namespace Lumo {
namespace {

using SceneState = BattleManager::SceneState;
using PlayType = SpecialAttack::SkillPlayType;
using EffectPlace = MultiTargetSkillAnimation::SkillEffectPositionType;

// Added to the user's current sorting order while it stands forward, so an order of 5 becomes 25.
// The sequences save the earlier order and set that back, rather than subtracting this.
constexpr int kRaisedOrder = 20;
// How long the multi-target step takes, both out and back; exAttackSequence passes 0.8 to
// StepForward instead.
constexpr float kStepSeconds = 0.2f;

void ReturnCamera() { BattleCameraController::Instance()->CameraMoveDefaultPos(0.2f); }

bool IsPlayerUnit(const UnitRef& unit) { return unit->IsPlayer(); }

bool IsBoss(const UnitRef& unit) {
  return unit->AsEnemyData() && unit->AsEnemyData()->EType == EnemyUnitData::EnemyType::Boss;
}

// The comparison relies on Size rising from small to large, so a bigger size than the one asked
// for passes too. A unit without enemy data fails.
bool IsEnemyOfSize(const GeneralUnitController& unit, EnemyUnitData::Size least) {
  return unit.AsEnemyData() && unit.AsEnemyData()->size >= least;
}

// The alpha jumps to its start value at once, so a fade that replaces a killed one still runs its
// full range: a fade-out begins at 1 even if the fade-in had only reached 0.4.
Tween FadeBlack(const Ref<SceneObject>& black, float from, float to, float seconds) {
  SetAlphaOf(*black, from);
  return Tweens::Fade(black, to, BattleSeconds(seconds));
}

}  // namespace

// An ally is introduced by a camera pan and an enemy by a timed effect, but both are handed speak,
// which starts the voice and then the animation. The target list is captured by value because
// speak can run after this method has returned.
void BattleSkillManager::cutinSkillStart(const UnitList& targetUnitList) {
  battleManager->NowState = SceneState::Cutin;
  skillUser->conditionEffects.ConditionEffectDispControl(false);
  SkillNameWindow->Open(*currentSpecialAttack);
  const Callback<> speak = Guard([this, targetUnitList] {
    // The state is read again here because the battle may leave Cutin during the introduction; the
    // voice and the animation are then not started.
    if (battleManager->NowState == SceneState::Cutin) StartRoutine(playCutinSkillVoice(targetUnitList));
  });
  if (skillUser->IsAllyController()) {
    BattleCameraController::Instance()->PanOfSkillStart(*skillUser, speak);
    skillBgCtr(true, false);
  } else {
    IntroduceEnemyCutin(speak);
  }
  // Timed from the start of the attack, not from the voice: the middle action comes three seconds
  // on, however long the introduction lasts.
  StartRoutine(StartSkillMiddleAction());
}

void BattleSkillManager::IntroduceEnemyCutin(Callback<> speak) {
  const Vec3 place = IsEnemyOfSize(*skillUser, EnemyUnitData::Size::Large) ? Vec3{350, 50, -400} : Vec3{350, 30, -250};
  // Before BattleSeconds scales the waits, the effect comes at 0.25 seconds, the dark background
  // at 0.45, the fade to black at 1.25 and the voice at 2.05.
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
          .OnComplete(Method(this, &BattleSkillManager::OnCompleteCutinSkillIntroduction));
}

// The list is a by-value parameter so that the routine's frame owns it across the wait; a
// reference could dangle by the time SkillStart needs it.
Routine BattleSkillManager::playCutinSkillVoice(UnitList targets) {
  skillUser->voicePlayer->PlaySkillVoice(*currentSpecialAttack);
  co_await While([this] { return skillUser->voicePlayer->isPlaying; });
  // A second check, since the state can change while the voice plays. Without it the animation
  // would start, and the cameras go off, in a battle that had moved on.
  if (battleManager->NowState != SceneState::Cutin) co_return;
  skillAnimationController->SkillStart(currentSpecialAttack, targets);
  skillBgCtr(false, false);
  skillAnimationController->FadeOutBlackOff();
  BattleCameraActivate(false);
}

Routine BattleSkillManager::StartSkillMiddleAction() {
  if (!cutinSkillMiddleAction) co_return;
  co_await Seconds(3);
  cutinSkillMiddleAction();
}

// The hit lands 0.25 seconds after this call and the attack closes at 0.75.
void BattleSkillManager::CutinSkillEnd() {
  SavePlayedCutinSkillData();
  const auto popups = PopupManager::Instance();
  popups->SetCamera(battleManager->MainCamera);
  popups->SetTransOverFilterCanvasLayer(popups->Object()->layer.value_or(0));
  Tweens::Sequence(this)
      .AppendInterval(0.25f)
      .AppendCallback(Method(this, &BattleSkillManager::skillTriggering))
      .AppendInterval(0.5f)
      .AppendCallback(Guard([this] {
        // The after action runs before NowState returns to Battle. For an attack begun by
        // ExAttackStart it also puts skillUseTeam back, so goBackNormalWork must stay behind it.
        cutinSkillAfterAction();
        battleManager->NowState = SceneState::Battle;
        skillUser->conditionEffects.ConditionEffectDispControl(true);
        SkillNameWindow->Close();  // first: the next attack may open it again at once
        goBackNormalWork();
      }));
}

// A cut-in attack shown without its cut-in borrows the single-target sequence. Only the
// multi-target branch uses isLargeEnemy, to keep the user from stepping forward.
void BattleSkillManager::StartWithoutCutin(bool isLargeEnemy) {
  switch (currentSpecialAttack->playType) {
    case PlayType::CutinSkill:
      return skipCutinSkillStart();
    case PlayType::MultiTargetSkill:
      return multiTargetSkillStart(isLargeEnemy);
    case PlayType::SingleTargetSkill:
      return singleTargetSkillStart();
    default:
      return undamagingSkillStart(GetUndamageTargetUnits(), true);
  }
}

// The name banner and the dark background.
void BattleSkillManager::OpenStage() {
  SkillNameWindow->Open(*currentSpecialAttack);
  skillBgCtr(true, false);
}

void BattleSkillManager::CloseStage() {
  SkillNameWindow->Close();
  skillBgCtr(false, false);
}

void BattleSkillManager::undamagingSkillStart(const UnitList& targetUnits, bool isMoveCamera) {
  const bool isPlayerTeam = seq::Any(targetUnits, IsPlayerUnit);
  // With two player units and one enemy, isPlayerTeam is true but so is isMixed. No single team
  // can be framed then, so the camera goes to its default position instead of zooming.
  const bool isMixed = isPlayerTeam && !seq::All(targetUnits, IsPlayerUnit);
  const bool zooms = isMoveCamera && !isMixed;
  skillUser->voicePlayer->PlaySkillVoice(*currentSpecialAttack);
  OpenStage();
  // The enchant comes at 0.1 seconds, the camera move at 0.6 and skillTriggering at 1.25. The
  // voice started above is not waited for, unlike in WindUp.
  const Tween sequence =
      Tweens::Sequence(this)
          .AppendInterval(0.1f)
          .AppendCallback(Guard([this, targetUnits] {
            skillUser->Enchant(*currentSpecialAttack, targetUnits);
            skillUser->conditionEffects.ConditionEffectDispControl(false);
            effectEnchant(*skillUser);
          }))
          .AppendInterval(0.5f)
          .AppendCallback(Guard([zooms, isPlayerTeam] {
            zooms ? BattleCameraController::Instance()->CameraZoomTeam(isPlayerTeam) : ReturnCamera();
          }))
          .AppendInterval(0.65f)
          .AppendCallback(Method(this, &BattleSkillManager::skillTriggering));
  // The way back from the zoom goes in between the hit and the closing step, which then falls at
  // 2.25 seconds instead of 1.75.
  if (zooms) sequence.AppendInterval(0.5f).AppendCallback(&ReturnCamera);
  sequence.AppendInterval(0.5f).AppendCallback(Guard([this] {
    CloseStage();
    skillUser->conditionEffects.ConditionEffectDispControl(true);
    goBackNormalWork();
  }));
}

void BattleSkillManager::singleTargetSkillStart() {
  const UnitList targets = currentSpecialAttack->DamageTargets();
  // Calling front() needs at least one target, so an attack that damages no one is shown as an
  // undamaging one, without the zoom.
  if (targets.empty()) return undamagingSkillStart(GetUndamageTargetUnits(), false);
  StartRoutine(singleTargetSkillSequence(targets.front(), true));
}

void BattleSkillManager::skipCutinSkillStart() {
  const UnitList targets = currentSpecialAttack->DamageTargets();
  if (targets.empty()) return undamagingSkillStart(GetUndamageTargetUnits(), false);
  // The sequence shows one target, and a boss is preferred wherever it stands in the list. With no
  // boss the first target is taken.
  const UnitRef boss = seq::Find(targets, IsBoss);
  StartRoutine(singleTargetSkillSequence(boss ? boss : targets.front(), false));
}

// How the damaging attacks begin: the flash and the user's line.
Routine BattleSkillManager::WindUp() {
  OpenStage();
  co_await Seconds(0.1f);
  effectEnchant(*skillUser);
  // An empty cue skips both the line and the wait for it, so the wind-up takes 0.5 seconds; with a
  // cue it takes that plus the length of the line.
  if (!currentSpecialAttack->voiceCueName.empty()) {
    skillUser->voicePlayer->PlaySkillVoice(*currentSpecialAttack);
    co_await While([this] { return skillUser->voicePlayer->isPlaying; });
  }
  co_await Seconds(0.4f);
  ReturnCamera();
}

Routine BattleSkillManager::singleTargetSkillSequence(UnitRef targetUnit, bool isMoveCamera) {
  co_await WindUp();
  // The routine ends with this call. The two callbacks carry the attack on, first to the hit and
  // then to singleTargetSkillEnd, which closes the stage.
  skillUser->BeginSingleTargetSkill(targetUnit, *currentSpecialAttack,
                                    Method(this, &BattleSkillManager::skillTriggering),
                                    Method(this, &BattleSkillManager::singleTargetSkillEnd), isMoveCamera);
}

void BattleSkillManager::singleTargetSkillEnd() {
  CloseStage();
  Tweens::DelayedCall(BattleSeconds(0.1f), Method(this, &BattleSkillManager::goBackNormalWork), true);
}

void BattleSkillManager::multiTargetSkillStart(bool isLargeEnemy) {
  const std::string& name = currentSpecialAttack->animationPrefabName;
  nowSkillPrefab = name.empty() ? nullptr
                                : UnitLoader::LoadObjectAndSetPrefab(skillAnimationController->Object(), name, name,
                                                                     UnitLoader::BundleKind::Skill);
  // Set on both paths, so an attack without a prefab does not keep the look of the one before. The
  // callbacks below test it for null and fall back to the user's own effects or to none.
  currentMultiTargetSkillAnimation =
      nowSkillPrefab ? nowSkillPrefab->GetComponent<MultiTargetSkillAnimation>() : nullptr;
  StartRoutine(multiTargetSkillSequence(isLargeEnemy));
}

Routine BattleSkillManager::multiTargetSkillSequence(bool isLargeEnemy) {
  const auto look = currentMultiTargetSkillAnimation;
  // The hit effect is copied into the attack before the first wait, so it is in place well before
  // skillTriggering is called.
  if (look) {
    currentSpecialAttack->skillHitEffectObj = look->HitEffect;
    currentSpecialAttack->SkillHitEffectPositionObjName = look->HitEffectPositionObjName;
  }
  // Read before StepForward raises it, since multiTargetSkillDamageEnd needs the order the user
  // had at the start.
  const int baseSortingOrder = skillUser->SpinecharaSortingOrder();
  co_await WindUp();
  const Vec3 moveBackPos = skillUser->Position();
  skillUser->conditionEffects.ConditionEffectDispControl(false);
  // A large enemy attacks from where it stands. Its position then still equals moveBackPos, which
  // is how the end of the attack knows there is no way back to walk.
  if (!isLargeEnemy) co_await StepForward(kStepSeconds);
  skillUser->Idle();
  co_await Seconds(0.5f);
  // With a cue, WindUp has already played the skill's line; the attack voice fills in when there
  // is none.
  if (currentSpecialAttack->voiceCueName.empty()) skillUser->voicePlayer->PlayAttackVoice(false);
  // From here the unit drives the attack through these callbacks. The end callback holds its own
  // copies of the position and the order, because this routine's locals are gone by then.
  skillUser->MultiTargetSkillAttack(
      {.damageAction = Method(this, &BattleSkillManager::skillTriggering),
       .endAction = Guard([=, this] { multiTargetSkillDamageEnd(moveBackPos, baseSortingOrder); }),
       .hitOnlyAction = Method(this, &BattleSkillManager::multiTargetSkillHitOnly),
       .effectPlayAction = Method(this, &BattleSkillManager::multiTargetSkillAttackEffectPlay),
       .muzzleflashPlayAction = Method(this, &BattleSkillManager::multiTargetSkillMuzzleflashPlay)},
      look ? look->MotionName : "", look ? look->ChargeEffect : nullptr);
}

// To the middle of the field, in front of the other units.
Routine BattleSkillManager::StepForward(float seconds) {
  using enum BattleManager::ModeType;
  const bool isCramped = battleManager->mode == Large || battleManager->mode == ExtraLarge;
  // The enemy's place mirrors the player's, at x 75 and -75. The larger modes move only a player's
  // unit elsewhere, to -250 and -300.
  const Vec3 front = !skillUser->IsPlayer() ? Vec3{75, -100, 0} : isCramped ? Vec3{-250, -300, 0} : Vec3{-75, -100, 0};
  skillUser->MoveFront(front, seconds, true);
  skillUser->SetSortingOrder(skillUser->SpinecharaSortingOrder() + kRaisedOrder);
  // The move, MoveFront and the wait below share one duration, so a caller that awaits this
  // routine resumes as the user arrives.
  Tweens::Move(skillUser->Object(), front, seconds);
  co_await Seconds(seconds);
}

void BattleSkillManager::multiTargetSkillDamageEnd(Vec3 moveBackPos, int baseSortingOrder) {
  skillUser->SetSortingOrder(baseSortingOrder);
  skillUser->conditionEffects.ConditionEffectDispControl(true);
  // An exact comparison is enough, because a user that did not step forward still has the very
  // position that was saved.
  if (skillUser->Position() == moveBackPos) {
    skillUser->Idle();
  } else {
    skillUser->MoveBack(moveBackPos, kStepSeconds);
  }
  // This wait is longer than the 0.2-second walk back, so normal work resumes once the user is
  // home. The prefab is kept until now because the effect callbacks read from its component.
  CallAfter(0.5f, Guard([this] {
              if (nowSkillPrefab) nowSkillPrefab->Destroy();
              CloseStage();
              goBackNormalWork();
            }));
}

void BattleSkillManager::multiTargetSkillHitOnly() {
  const auto effects = BattleEffectManager::Instance();
  const auto look = currentMultiTargetSkillAnimation;
  // Shows a hit on every target without calling skillTriggering. The look adds its own effect on
  // top of the common one, at the point it names on the target.
  for (const UnitRef& target : nowSkillTargets) {
    target->Damage(DamageData::Plain(100, DamageData::SourceType::Dummy, skillUser), true);
    effects->HitEffectAppear(skillUser->Attribute(), target->HitPosition(), false);
    if (!look) continue;
    const Vec3 hitPoint = target->GetHitEffectTarget(look->HitEffectPositionObjName)->WorldPosition();
    effects->EffectAppear(look->HitEffect, hitPoint, 0, target->Object());
  }
}

// Facing the way the user does.
Ref<SceneObject> BattleSkillManager::PlaceEffect(const ui::Node& effect, Vec3 position) {
  const auto placed = BattleEffectManager::Instance()->EffectAppear(effect, position, 0, nullptr);
  // Effects are laid out for a player's unit, so an enemy's is turned half round the vertical
  // axis. The result can be null, which callers must check before using it.
  if (placed && !skillUser->IsPlayer()) placed->SetLocalRotation({0, 180, 0});
  return placed;
}

void BattleSkillManager::multiTargetSkillAttackEffectPlay(const std::string& effId, int eventInt) {
  if (effId == "Bigbang") return multiTargetSkillFinishEffectPlay();
  // The event number picks one of the unit's own effects. With two of them, 0 and 1 play and -1 or
  // 2 plays none, but the look's attack effect below still follows.
  if (eventInt >= 0 && eventInt < seq::Size(skillUser->motionEffectSpecifications)) {
    const auto& own = skillUser->motionEffectSpecifications[eventInt];
    PlaceEffect(own.effect, own.targetTransform->WorldPosition());
  }
  const auto look = currentMultiTargetSkillAnimation;
  if (!look) return;
  const EffectPlace place = look->skillEffectPositionType;
  const auto effect =
      PlaceEffect(look->SkillAttackEffect, place == EffectPlace::BattleStage ? multiAttackSkillEffectBattleFieldPos()
                                                                             : multiAttackSkillEffectPos());
  // Attaching makes the effect move with the user. Without an anchor of its own the user leaves
  // the effect where it was placed, even if multiAttackSkillEffectPos found another point.
  if (effect && place == EffectPlace::MyselftAttach && skillUser->MultiAttackSkillEffectTarget)
    effect->SetParent(skillUser->MultiAttackSkillEffectTarget, true);
}

// Placed on the field whatever skillEffectPositionType says, and not turned for an enemy, since it
// does not go through PlaceEffect.
void BattleSkillManager::multiTargetSkillFinishEffectPlay() {
  if (const auto look = currentMultiTargetSkillAnimation)
    BattleEffectManager::Instance()->EffectAppear(look->FinishBigbangEffect, multiAttackSkillEffectBattleFieldPos(), 0,
                                                  nullptr);
}

void BattleSkillManager::multiTargetSkillMuzzleflashPlay() {
  if (const auto look = currentMultiTargetSkillAnimation)
    PlaceEffect(look->MuzzleflashEffect, multiAttackSkillEffectPos());
}

// Tries the anchor set on the unit, then the child object found by its path, and last the unit's
// own position, so there is a usable point for a unit with neither.
Vec3 BattleSkillManager::multiAttackSkillEffectPos() const {
  Ref<SceneObject> anchor = skillUser->MultiAttackSkillEffectTarget;
  if (!anchor) anchor = skillUser->Object()->Find("Targets/AttackAllEffectTarget");
  return anchor ? anchor->WorldPosition() : skillUser->Position();
}

Vec3 BattleSkillManager::multiAttackSkillEffectBattleFieldPos() const {
  // The place is given for a player's unit and mirrored for an enemy: in Normal mode x is 400 for
  // the one and -400 for the other.
  Vec3 place = battleManager->mode == BattleManager::ModeType::Normal ? Vec3{400, -100, 0} : Vec3{450, -250, 0};
  if (!skillUser->IsPlayer()) place.x = -place.x;
  return place;
}

void BattleSkillManager::ExAttackStart(const UnitRef& skillUnit, const Ref<SpecialAttack>& specialAttack,
                                       Callback<> middleAction, Callback<> afterAction) {
  isAnotherSkill = isAllySkillUsedNow = isSkillAnimationNow = true;
  // A new list rather than a cleared one, so whoever still shares the earlier list keeps its
  // contents.
  latestDeadUnitList = MakeShared<UnitList>();
  skillUser = skillUnit;
  currentSpecialAttack = specialAttack;
  // The exchange sets the new team and hands back the old. If an enemy strikes while Player is
  // set, the value is Enemy until the after action has run, then Player again.
  const SkillUseTeam before =
      std::exchange(skillUseTeam, skillUnit->IsPlayer() ? SkillUseTeam::Player : SkillUseTeam::Enemy);
  cutinSkillMiddleAction = std::move(middleAction);
  cutinSkillAfterAction = Guard([this, afterAction, before] {
    afterAction();
    skillUseTeam = before;
  });
  StartRoutine(exAttackSequence(battleManager->AllyUnitManager->GetUnitList(false),
                                battleManager->EnemyUnitManager->GetUnitList(false)));
}

Routine BattleSkillManager::exAttackSequence(UnitList allyUnits, UnitList enemyUnits) {
  const UnitRef user = skillUser;
  // Wraps the caller's middle action so that the user's step forward is undone with it. The order
  // and the position are captured here, ahead of StepForward, and user is held apart from
  // skillUser, which may name another unit by then.
  cutinSkillMiddleAction = user->Guard(
      [user, action = cutinSkillMiddleAction, order = user->SpinecharaSortingOrder(), home = user->Position()] {
        action();
        user->SetSortingOrder(order);
        user->conditionEffects.ConditionEffectDispControl(true);
        user->MoveBack(home, 0.1f);
        user->SkeletonGhostCtr(false);
      });
  user->conditionEffects.ConditionEffectDispControl(false);
  user->SkeletonGhostCtr(true);
  co_await StepForward(0.8f);
  user->Idle();
  co_await Seconds(0.2f);
  // Comes one second in, after the 0.8-second step and a 0.2-second pause, so targets are chosen
  // once the user stands in front.
  skillTargetSelect(allyUnits, enemyUnits);
}

void BattleSkillManager::effectEnchant(const GeneralUnitController& unit) {
  const bool isHuge = IsEnemyOfSize(unit, EnemyUnitData::Size::ExtraLarge);
  BattleEffectManager::Instance()->SkillEffectAppear(isHuge ? "eff_Act_Enchant_02" : "eff_Act_Enchant_01",
                                                     unit.HitPosition());
}

void BattleSkillManager::skillBgCtr(bool isDisp, bool isCutin) {
  if (isDisabledSkillBg || !ObjNoneCutinBg) return;
  const auto black = ObjNoneCutinBg->Find("bg_black");
  ObjNoneCutinBg->SetActive(true);
  ObjNoneCutinBg->Find("eff_speedline")->SetActive(isDisp);
  black->sortingOrder = isCutin ? CUTIN_BG_ORDER : NOTCUTIN_BG_ORDER;
  // Both are stopped before either is set again. A hide left over from an earlier call would
  // otherwise switch the field off after a later call had shown it.
  tweenSkillBg.Kill();
  tweenHideField.Kill();
  if (isDisp) {
    tweenSkillBg = FadeBlack(black, 0, 1, 0.2f);
    // The field is hidden when the black has become opaque, so its going is not seen. On the way
    // back it is switched on first, and the black fades to uncover it.
    tweenHideField =
        Tweens::DelayedCall(BattleSeconds(0.2f), Guard([this] { battleManager->Background->SetActive(false); }), true);
  } else {
    tweenSkillBg = FadeBlack(black, 1, 0, 0.5f);
    battleManager->Background->SetActive(true);
  }
}

void BattleSkillManager::DisableSkillBG() {
  // Must come before the flag is set: skillBgCtr returns early once it is, and a field hidden at
  // that moment would stay hidden.
  if (!battleManager->Background->IsActiveSelf()) skillBgCtr(false, false);
  isDisabledSkillBg = true;
}

void BattleSkillManager::WaveClearBgEffect(bool isOn) {
  if (!ObjNoneCutinBg) return;
  ObjNoneCutinBg->Find("eff_speedline")->SetActive(isOn);
  // Stops a darkening that has not begun yet, so turning the effect off within the 0.6-second
  // delay does not let the black appear later.
  tweenWaveClear.Kill();
  if (!isOn) return ObjNoneCutinBg->SetActive(false);
  tweenWaveClear = Tweens::DelayedCall(BattleSeconds(0.6f), Guard([this] {
                                         const auto black = ObjNoneCutinBg->Find("bg_black");
                                         ObjNoneCutinBg->SetActive(true);
                                         black->sortingOrder = CUTIN_BG_ORDER;
                                         tweenSkillBg.Kill();
                                         tweenSkillBg = FadeBlack(black, 0, 1, 1);
                                       }),
                                       true);
}

void BattleSkillManager::uiMove(bool isAway) {
  // The interface is shifted 3000 units aside rather than deactivated, so its objects stay active
  // while out of view.
  if (uiAll) uiAll->SetLocalPosition({isAway ? 3000.f : 0.f, 0, 0});
}

void BattleSkillManager::BattleCameraActivate(bool active) {
  battleManager->BattleCamera->SetEnabled(active);
  battleManager->MainCamera->SetEnabled(active);
}

void BattleSkillManager::HideCutinStage() {
  if (skillAnimationController) skillAnimationController->Object()->Parent()->SetActive(false);
}

}  // namespace Lumo
