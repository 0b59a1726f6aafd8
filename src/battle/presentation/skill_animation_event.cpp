/*
 * Plays a cut-in's clip and carries out what the clip asks for. OnCreate gathers the template's
 * parts and keeps the animator off; SkillStart stores the callbacks, puts in the targets' figures,
 * corrects a mirrored template and only then switches the animator on. From there Dispatch turns
 * the clip's events into method calls, while OnFrame applies the two values that the clip
 * animates, play speed and shake rate. Both values are ignored while isAnimeStop is set. Camera
 * offsets all pass through MoveCamera, so that the name overlay can follow.
 */
#include "battle/presentation/skill_animation_event.h"

#include <map>

#include "base/seq.h"
#include "base/strings.h"
#include "battle/data/skill_data.h"
#include "battle/presentation/skill_template_parts.h"
#include "battle/unit/general_unit_controller.h"
#include "battle/unit/unit_loader.h"
#include "core/constants/common_const.h"
#include "core/debug.h"
#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/render/particles.h"
#include "engine/routine/wait_marks.h"
#include "engine/scene/host.h"
#include "kits/skeleton/skeleton_animation.h"
#include "resource/resource_util.h"
#include "resource/sound/mdw_sound_mng.h"

namespace Lumo {
namespace {

using Self = SkillAnimationEvent;
using Objects = std::vector<Ref<SceneObject>>;

constexpr char kBodyName[] = "Spine_Chara";
constexpr float kLongestShakeSeconds = 120;

// Builds the key from the method's own name, so the two cannot drift apart. The table a method
// stands in decides which of the event's parameters it receives.
#define EVENT(name) {#name, &Self::name}
const std::map<std::string, void (Self::*)()> kPlainEvents = {
    EVENT(SkillAnimeEnd),           EVENT(Pause),           EVENT(Resume),           EVENT(GabureReset),
    EVENT(cameraPositionReset),     EVENT(cutinAnimeOn),    EVENT(cutinAnimeOff),    EVENT(cinemaBarOn),
    EVENT(cinemaBarAddDisplaySide), EVENT(StopEnemyMotion), EVENT(StartEnemyMotion), EVENT(AllyOnlySilhouetteReset),
    EVENT(EnemyOnlySilhouetteReset)};
const std::map<std::string, void (Self::*)(float)> kFloatEvents = {EVENT(SlowSet), EVENT(StopAnim), EVENT(GabureShort),
                                                                   EVENT(GabureMiddle), EVENT(GabureLarge)};
const std::map<std::string, void (Self::*)(int)> kIntEvents = {
    EVENT(SetMaxGabereStrong), EVENT(ChangeSortingOrderAllySpine), EVENT(ChangeSortingOrderEnemySpine)};
const std::map<std::string, void (Self::*)(const std::string&)> kTextEvents = {
    EVENT(PlayEnemyAnimation), EVENT(AllyOnlySilhouette), EVENT(EnemyOnlySilhouette), EVENT(PlaySe),
    EVENT(PlayJingle),         EVENT(PlayMovie)};
#undef EVENT

// Skips null roots, so the result of a failed Find can be passed in directly. Inactive children
// count too, since a clip may switch them on later.
template <class T>
std::vector<Ref<T>> AllBelow(const Objects& roots) {
  std::vector<Ref<T>> found;
  for (const auto& root : roots) {
    if (root) seq::Append(found, root->GetComponentsInChildren<T>(true));
  }
  return found;
}

// Entries are checked because the lists are filled once, in OnCreate, and used for as long as the
// cut-in runs.
void SetParticleSpeed(const std::vector<Ref<Particles>>& effects, float speed) {
  for (const auto& effect : effects) {
    if (effect) effect->speed = speed;
  }
}

// A text that is no colour leaves the figures as they are.
void Tint(const std::vector<Ref<SkeletonAnimation>>& figures, const std::string& text) {
  const std::optional<Color> color = Color::TryParse(text);
  if (!color) return;
  for (const auto& figure : figures) figure->color = *color;
}

// Turns a plain wait into a Routine, so that HoldWhile can take a wait and a movie alike.
Routine WaitSeconds(float seconds) { co_await Seconds(seconds); }

}  // namespace

void SkillAnimationEvent::OnCreate() {
  skillPrefab = Object()->Parent();
  skillCamera = Object()->Find("CameraBox/SkillCamera");
  skillNameCutinObj = Object()->Find("CameraBox/CutInImage");
  skillNameObj = Object()->Find("CameraBox/CutInImage/SkillNameBox");
  skillAllySkeletonAnimationArray = AllBelow<SkeletonAnimation>({Object()->Find("Ally")});
  allEffectList = AllBelow<Particles>(EffectBoxList);
  nonStopEffectList = AllBelow<Particles>(NonStopEffectBoxList);
  nonSlowEffectList = AllBelow<Particles>(NonSlowEffectBoxList);
  animator = GetComponent<Animator>();
  // Off until SkillStart, so that no event arrives before the callbacks and the targets are there.
  animator->SetEnabled(false);
  animator->onEvent.Add(Method(this, &Self::Dispatch));
}

// Each name stands in one table only, so an event leads to one call at most. A name found in none
// of them is ignored.
void SkillAnimationEvent::Dispatch(const AnimationEvent& event) {
  const auto call = [&](const auto& events, const auto&... argument) {
    if (const auto found = events.find(event.name); found != events.end()) (this->*found->second)(argument...);
  };
  call(kPlainEvents);
  call(kFloatEvents, event.floatParameter);
  call(kIntEvents, event.intParameter);
  call(kTextEvents, event.stringParameter);
}

Routine SkillAnimationEvent::LoadResources() {
  std::vector<std::string> movies, sheets;
  // Asks for the Animator instead of using the member, which is empty until OnCreate has run.
  for (const AnimationEvent& event : GetComponent<Animator>()->AllEvents()) {
    if (event.name == "PlayMovie") movies.push_back(event.stringParameter);
    // Keeps the part before the comma: "sheetA,cue1" gives "sheetA". Several cues of one sheet
    // then need a single fetch, because Distinct drops the repeats.
    if (event.name == "PlaySe") sheets.push_back(event.stringParameter.substr(0, event.stringParameter.find(',')));
  }
  for (const std::string& movie : seq::Distinct(movies))
    co_await ResourceUtil::CheckInstallCo(CommonConst::GetSkillMoviePath(movie));
  for (const std::string& sheet : seq::Distinct(sheets)) co_await MdwSoundMng::Instance()->RegistCueSheetSeCo(sheet);
}

// The arguments are taken by value because the routine outlives the call and reads them after each
// wait.
Routine SkillAnimationEvent::PrepareCutins(SharedList<SkillData> skills, Ref<SceneObject> parent) {
  const WaitMarks::Working working("the cut-ins' templates");
  for (const auto& skill : skills) {
    if (!skill || skill->cutinPrefabName.empty()) continue;
    ui::Node cutin =
        UnitLoader::LoadObject(skill->cutinPrefabName, skill->cutinPrefabName, UnitLoader::BundleKind::Skill);
    if (!cutin) continue;
    const auto instance = Instantiate(cutin.Hidden(), parent);
    if (const auto events = instance->GetComponentInChildren<SkillAnimationEvent>(true))
      co_await events->LoadResources();
    // Removed before the wait, so that this routine never has two templates standing at once.
    instance->DestroyNow();
    co_await NextFrame();
  }
}

// The order matters: CopyBody reads isSkillUserFacingRight, the list of enemy figures is gathered
// from the copies that loadTargets makes, and the overlay's resting place must be noted before a
// shake can move it. The animator starts last.
void SkillAnimationEvent::SkillStart(const UnitList& targets, Callback<> endAction, PlayMovieHandler movieHandler,
                                     bool facesRight) {
  skillEndAction = std::move(endAction);
  playMovie = std::move(movieHandler);
  isSkillUserFacingRight = facesRight;
  loadTargets(targets);
  enemySkeletonAnimationList = AllBelow<SkeletonAnimation>(hitTargetObjectList);
  skillRevers();
  cinemaBarOn();
  cutinAnimeOff();
  if (skillNameCutinObj) cutinObjBasePos = skillNameCutinObj->LocalPosition();
  for (const auto& follower : AllBelow<SubSkillCameraController>({Object()}))
    follower->Follow(*skillCamera->GetComponent<Camera>());
  lastPlaySpeed = skillAnimationPlaySpeed;
  animator->SetEnabled(true);
}

void SkillAnimationEvent::loadTargets(const UnitList& targets) {
  // Keeps the list as it is, including figures that HitTargetDummySet has put there.
  if (targets.empty()) return;
  hitTargetObjectList.clear();
  const auto single = Object()->Find("Enemy/Spine/Spine_Chara");
  // A template may have a place for a single target, marked by an active placeholder. It is used
  // for exactly one target; otherwise the numbered slots are filled in order. With three targets
  // and five slots, the first three get a figure and the last two are switched off; targets beyond
  // the last slot get none.
  if (targets.size() == 1 && single && single->IsActiveSelf()) {
    hitTargetObjectList.push_back(CopyBody(*targets.front(), Object()->Find("Enemy")));
    if (multiHitRoot) multiHitRoot->SetActive(false);
  } else {
    for (size_t i = 0; i < multiHitEnemys.size(); ++i) {
      const Ref<SceneObject>& slot = multiHitEnemys[i];
      // Goes at once, because the copy made below bears the same name.
      if (const auto placeholder = slot->Find(kBodyName)) placeholder->DestroyNow();
      slot->SetActive(i < targets.size());
      if (i < targets.size()) hitTargetObjectList.push_back(CopyBody(*targets[i], slot));
    }
  }
  if (single) single->DestroyNow();
}

// Only the figure, placed so that its hit point lies on the slot's anchor.
Ref<SceneObject> SkillAnimationEvent::CopyBody(const GeneralUnitController& unit, const Ref<SceneObject>& slot) const {
  const SceneObject& root = *unit.Object();
  const SceneObject& body = *unit.skeletonAnimation->Object();
  // The way from the figure's origin to its hit point. With the hit point at height 90 and the
  // figure at 10 it is 80, so the copy is placed at 130 - 80 = 50 and its hit point comes to lie
  // at 130.
  const Vec3 hitOffset = root.WorldToLocal(unit.HitPosition()) - root.WorldToLocal(body.WorldPosition());
  // Turns only an ally that is hit by a right-facing user: an x scale of 0.5 becomes -0.5.
  const float facing = isSkillUserFacingRight && unit.IsAllyController() ? -1 : 1;
  const auto copy = SceneObject::Create(kBodyName, slot);
  copy->SetLocalPosition(Vec3{AdjustPositionX, AdjustPositionY, 0} - hitOffset);
  copy->SetLocalScale(body.LocalScale() * Vec3{facing, 1, 1});
  copy->SetLocalRotation(body.LocalRotation());
  copy->layer = kLayer;
  copy->sortingOrder = 10;
  const auto figure = copy->AddComponent<SkeletonAnimation>();
  figure->Initialize(unit.skeletonAnimation->Data());
  figure->SetAnimation("Waiting", true);
  return copy;
}

// Makes the copy hidden and in advance; HitTargetDummyExtraLargeEnemy later moves it to its parent
// and shows it. If the template is not marked for such an enemy, there is no copy and both do
// nothing.
void SkillAnimationEvent::SetExtraLargeEnemy(const GeneralUnitController& enemy) {
  if (!isExtraLargeEnemy) return;
  extraLargeEnemyPrefab = CopyBody(enemy, Object());
  extraLargeEnemyPrefab->SetActive(false);
}

void SkillAnimationEvent::HitTargetDummyExtraLargeEnemy(const Ref<SceneObject>& parent) {
  if (!extraLargeEnemyPrefab) return;
  extraLargeEnemyPrefab->SetParent(parent);
  extraLargeEnemyPrefab->SetLocalPosition({162, -378, 0});
  extraLargeEnemyPrefab->SetActive(true);
}

void SkillAnimationEvent::skillRevers() {
  for (const auto& effect : AllBelow<SkillEffectReverseController>(EffectBoxList)) {
    // Has to be set before Reverse, which takes a missing skillPrefab for one that is not
    // mirrored.
    effect->skillPrefab = skillPrefab;
    effect->Reverse();
  }
  for (const auto& loader : AllBelow<SkillEffectLoader>(EffectBoxList)) {
    if (skillPrefab->LocalRotation().x == 1 && loader->Object()->ChildCount() > 0)
      loader->Object()->SetLocalRotation({0, 180, 0});
  }
  if (!IsMirrored(skillPrefab)) return;
  // A second mirroring cancels the first, -1 * -1 = 1, so the lettering reads normally again. The
  // flag chooses between turning the whole overlay back and turning only the box with the name.
  if (const auto lettering = isSkillCutinNotRevers ? skillNameCutinObj : skillNameObj)
    lettering->SetLocalScale({-1, 1, 1});
  if (skillNameObj) {
    skillNameObj->SetLocalPosition(Vec3::From(skillCutinReversAdjustPos));
    skillNameObj->SetLocalRotation(Vec3::From(skillNameObj->LocalRotation().XY(), skillCutinReversAdjustRot));
  }
  for (const auto& [part, position] : cutinReverseAdjustData)
    part->SetLocalPosition(Vec3::From(position, part->LocalPosition().z));
}

void SkillAnimationEvent::OnFrame() {
  if (!isAnimeStop && skillAnimationPlaySpeed != lastPlaySpeed) SlowSet(skillAnimationPlaySpeed);
  const float rate = isAnimeStop ? 0 : Clamp01(GabureStrongRate);
  if (rate >= 0.001f) {
    MoveCamera({EitherWay(maxGabureStrong * rate), EitherWay(maxGabureStrong * rate), 0});
  } else if (skillCamera && skillCamera->LocalPosition() != Vec3{}) {
    cameraPositionReset();
  }
}

void SkillAnimationEvent::SetSpeed(float speed) {
  animator->speed = speed;
  for (const auto& figure : skillAllySkeletonAnimationArray) figure->timeScale = speed;
  for (const auto& figure : enemySkeletonAnimationList) figure->timeScale = speed;
  SetParticleSpeed(allEffectList, speed);
}

void SkillAnimationEvent::SlowSet(float speed) {
  // The animated value follows, or the next frame would take it for a change and undo an event's speed.
  skillAnimationPlaySpeed = lastPlaySpeed = Clamp01(speed);
  SetSpeed(lastPlaySpeed);
  // Comes after SetSpeed, which also reaches those of these effects that are in allEffectList.
  // Pause does the same for the effects that must not stop.
  SetParticleSpeed(nonSlowEffectList, 1);
}

void SkillAnimationEvent::Pause() {
  SetSpeed(0);
  SetParticleSpeed(nonStopEffectList, 1);
}

void SkillAnimationEvent::Resume() {
  isAnimeStop = false;
  SetSpeed(1);
  cutinAnimeOff();
}

// At speed 0 the clip reaches no further event, so it cannot end its own stop. The routine does
// that, once the wait or the movie is over.
Routine SkillAnimationEvent::HoldWhile(Routine pastime) {
  isAnimeStop = true;
  Pause();
  co_await pastime;
  Resume();
}

void SkillAnimationEvent::StopAnim(float seconds) {
  cameraPositionReset();
  StartRoutine(HoldWhile(WaitSeconds(seconds)));
  // Resume switches the overlay off again, so it shows for as long as the stop lasts.
  cutinAnimeOn();
}

void SkillAnimationEvent::PlayMovie(const std::string& name) { StartRoutine(HoldWhile(playMovie(name))); }

// Leaves the animator running, so that the clip can still reach the event that releases the
// targets. The particles are gathered anew on each call, which includes effects that a
// SkillEffectLoader has added meanwhile.
void SkillAnimationEvent::HoldTargets(bool isHeld) {
  isAnimeStop = isHeld;
  for (const auto& figure : enemySkeletonAnimationList) figure->timeScale = isHeld ? 0 : 1;
  const auto boxes = seq::Where(EffectBoxList, [](const auto& box) { return box->name == "effectBoxEnemy"; });
  SetParticleSpeed(AllBelow<Particles>(boxes), isHeld ? 0 : 1);
}

// A length of zero or less starts nothing, and a longer one than the limit is cut: 500 seconds
// become 120. The handle is kept for GabureReset.
void SkillAnimationEvent::StartShake(float strength, float seconds) {
  if (seconds > 0) gabureCoroutines.push_back(StartRoutine(Shake(strength, std::min(seconds, kLongestShakeSeconds))));
}

Routine SkillAnimationEvent::Shake(float strength, float seconds) {
  for (float passed = 0; passed < seconds; passed += Time::Delta()) {
    // The strength varies by up to 2, so a shake of 3 moves the camera by 1 to 5 on each axis. The
    // position is set, not added to, so shakes that overlap do not add up.
    MoveCamera({EitherWay(strength + random.Range(-2.f, 2.f)), EitherWay(strength + random.Range(-2.f, 2.f)), 0});
    co_await NextFrame();
  }
  cameraPositionReset();
}

// A stopped shake does not get to the reset at its own end, so the camera is put back here.
void SkillAnimationEvent::GabureReset() {
  for (const RoutineHandle& shake : std::exchange(gabureCoroutines, {})) shake.Stop();
  cameraPositionReset();
}

float SkillAnimationEvent::EitherWay(float distance) { return random.Range(0, 2) == 0 ? distance : -distance; }

// An overlay at the camera's own place follows it, and so stands still on the screen.
void SkillAnimationEvent::MoveCamera(Vec3 position) {
  if (!skillCamera) return;
  skillCamera->SetLocalPosition(position);
  if (skillNameCutinObj && cutinObjBasePos == Vec3{}) skillNameCutinObj->SetLocalPosition(position);
}

void SkillAnimationEvent::cutinAnimeOn() {
  if (skillAnimationCutinController) skillAnimationCutinController->CutinAnimeOn();
}

void SkillAnimationEvent::cutinAnimeOff() {
  if (skillAnimationCutinController) skillAnimationCutinController->CutinAnimeOff();
}

void SkillAnimationEvent::cinemaBarOn() {
  for (const auto& bar : cinemaBar) bar->SetActive(false);
}

void SkillAnimationEvent::cinemaBarAddDisplaySide() {
  if (cinemaBar.empty()) return;
  for (const float x : {281.3f, -281.3f}) {
    const auto side = cinemaBar.front()->Copy(skillCamera);
    side->SetLocalScale({50000, 50000, 1});
    side->SetLocalRotation({});
    side->SetLocalPosition({x, 0, cinemaBar.front()->LocalPosition().z});
  }
}

// Each figure decides for itself: one that lacks the motion loops "Waiting" while the others play
// it.
void SkillAnimationEvent::PlayEnemyAnimation(const std::string& motion) {
  for (const auto& figure : enemySkeletonAnimationList) {
    figure->ClearTrack();
    figure->SetAnimation(figure->HasAnimation(motion) ? motion : "Waiting", true);
  }
}

void SkillAnimationEvent::AllyOnlySilhouette(const std::string& color) { Tint(skillAllySkeletonAnimationArray, color); }

void SkillAnimationEvent::EnemyOnlySilhouette(const std::string& color) { Tint(enemySkeletonAnimationList, color); }

// The order holds until the next such event; nothing here restores the earlier one.
void SkillAnimationEvent::ChangeSortingOrderAllySpine(int order) {
  for (const auto& figure : skillAllySkeletonAnimationArray) figure->Object()->sortingOrder = order;
}

void SkillAnimationEvent::ChangeSortingOrderEnemySpine(int order) {
  for (const auto& figure : enemySkeletonAnimationList) figure->Object()->sortingOrder = order;
}

// Completes a lone cue with the template's sheet: "cue1" becomes the pair of CueSheetName and
// "cue1". Anything that does not come to two parts, such as "a,b,c", is logged and not played. A
// missing sound manager only means silence, without a log entry.
std::optional<std::pair<std::string, std::string>> SkillAnimationEvent::SheetAndCue(const std::string& sound) const {
  std::vector<std::string> parts = str::Split(sound, ",");
  if (parts.size() == 1 && !CueSheetName.empty()) parts.insert(parts.begin(), CueSheetName);
  if (parts.size() != 2) Debug::LogError("指定がおかしい:" + sound);
  if (parts.size() != 2 || !MdwSoundMng::IsInstanced()) return std::nullopt;
  return std::pair(parts[0], parts[1]);
}

void SkillAnimationEvent::PlaySe(const std::string& sound) {
  if (const auto cue = SheetAndCue(sound)) MdwSoundMng::Instance()->PlaySe(cue->first, cue->second);
}

// A jingle is played as music, through PlayBgm, and not as a sound effect.
void SkillAnimationEvent::PlayJingle(const std::string& sound) {
  if (const auto cue = SheetAndCue(sound)) MdwSoundMng::Instance()->PlayBgm(cue->first, cue->second);
}

}  // namespace Lumo
