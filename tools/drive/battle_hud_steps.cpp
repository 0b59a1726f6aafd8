// Steps that set a running battle up, and read what its panels do not put into words.
#include <algorithm>
#include <cstdio>
#include <ctime>

#include "base/format.h"
#include "base/seq.h"
#include "base/strings.h"
#include "battle/avatar/ingame_bridge_logic.h"
#include "battle/core/battle_manager.h"
#include "battle/core/battle_skill_manager.h"
#include "battle/hud/skill_displays.h"
#include "battle/hud/special_attack_director.h"
#include "battle/hud/status_panel_controller.h"
#include "battle/skill/music_switch_skill_controller.h"
#include "battle/skill/player_skill_group_controller.h"
#include "battle/skill/skill_enemy_group_controller.h"
#include "battle/state/unit_state_factory.h"
#include "battle/unit/general_unit_controller.h"
#include "battle/unit/unit_loader.h"
#include "battle/unit/unit_manager.h"
#include "engine/render/geometry.h"
#include "engine/scene/host.h"
#include "engine/scene/scenes.h"
#include "engine/storage/preferences.h"
#include "engine/ui/controls.h"
#include "engine/ui/ui_text.h"
#include "kits/skeleton/skeleton_animation.h"
#include "tools/drive/battle_units.h"
#include "tools/drive/client.h"

namespace Lumo::Drive {
namespace {

// A step that looks at the battle once it has ended fails saying so, rather than following the battle destroyed.
BattleManager& Battle() { return RunningBattle(); }
PlayerSkillGroupController& Panels() { return *Battle().skillManager->skillPanelContainerController; }
UnitRef Ally(int number) { return Battle().AllyUnitManager->GetUnit(number - 1, true); }

// "ALLY SKILL", both from 1.
SkillUseController& Panel(Arguments& arguments) {
  const auto slot = Panels().skillSlotList.at(arguments.Integer() - 1);
  return *slot->SlotList.at(arguments.Integer() - 1);
}

// "KEY VALUE": one of the battle's stored options.
void SetOption(Client&, Arguments& arguments) {
  const std::string key = arguments.Word();
  const std::string value = arguments.Word();
  const std::optional<int> number = str::TryParseInt(value);
  const std::optional<float> real = str::TryParseFloat(value);
  if (number) {
    Preferences::SetInt(key, *number);
  } else {
    real ? Preferences::SetFloat(key, *real) : Preferences::SetString(key, value);
  }
  Preferences::Save();  // so that a restart finds it
}

// Nobody on the field falls for a long time.
void Toughen(Client&, Arguments&) {
  for (const UnitRef& unit : Battle().AllUnits(true)) {
    unit->maxHp = 900'000;
    unit->Recovery(unit->MaxHp());
  }
}

// Drops every unit's states, those of passive and leader skills too, so that a blow shows its bare figures.
void ClearStates(Client&, Arguments&) {
  for (const UnitRef& unit : Battle().AllUnits(true)) unit->condition.RemoveState(StateSource::None);
  Battle().AllUnitRefresh(true);
}

// "MOTION": the battle figure shown outside a battle plays that motion, within a second.
void ExpectAvatarMotion(Client& client, Arguments& arguments) {
  const std::string motion = arguments.Word();
  const auto playing = [] {
    const auto avatar = Scenes::FindComponent<OutgameBattleAvatarController>();
    return avatar ? avatar->GetComponent<SkeletonGraphic>()->AnimationName() : std::string("no figure");
  };
  if (playing() != motion) client.RunUntil([&] { return playing() == motion; }, "It plays " + playing(), 1);
}

// "ALLY KEY TURNS [VALUE]"
void GiveState(Client&, Arguments& arguments) {
  const UnitRef unit = Ally(arguments.Integer());
  const std::string key = arguments.Word();
  const int turns = arguments.Integer();
  const float value = arguments.AtEnd() ? 0 : arguments.Number();
  const auto effect = SkillEffectData::CreateFromParameter(key, value, turns, 100);
  unit->condition.AddUnitState(UnitStateFactory::Create(StateSource::SpecialAttack, effect), nullptr, true);
  Battle().AllUnitRefresh(true);
}

// "ALLY SKILL TEMPLATE"; with "loaded" after it, its bundle is fetched.
void SetCutin(Client& client, Arguments& arguments) {
  SkillUseController& panel = Panel(arguments);
  const auto skill = MakeShared<SkillData>(*panel.skillData);
  skill->cutinPrefabName = arguments.Word();
  panel.GetSpecialAttack()->SetSkillData(*skill, panel.trgUnitCtr, &Battle(), nullptr);
  if (!arguments.Take("loaded")) return;
  RoutineHandle loading =
      Battle().StartRoutine(UnitLoader::LoadBundles({skill->cutinPrefabName}, UnitLoader::BundleKind::Skill));
  client.RunUntil([&] { return !loading.IsRunning(); }, "The bundle was not loaded");
  loading = Battle().StartRoutine(Battle().SkillPrefabSetup(SharedList<SkillData>{skill}));
  client.RunUntil([&] { return !loading.IsRunning(); }, "The cut-in's files were not loaded");
}

// "ALLY SKILL SECONDS"
void AddCoolTime(Client&, Arguments& arguments) {
  SkillUseController& panel = Panel(arguments);
  panel.AddCoolTime(arguments.Number());
}

// "ALLY SKILL NUMBER": waits for the panel to have that place in the queue, or 0 for none.
void ExpectReservation(Client& client, Arguments& arguments) {
  const SkillUseController& panel = Panel(arguments);
  const int number = arguments.Integer();
  client.RunUntil([&] { return panel.reserveNum == number && panel.isReserve == (number > 0); }, "The queue differs",
                  0.5f);
}

bool IsSinging(const UnitRef& unit) {
  return seq::Any(unit->condition.stateList,
                  [](const auto& state) { return state->source == StateSource::MusicSwitch; });
}

int64_t EnemyHp() {
  return seq::Sum(Battle().EnemyUnitManager->GetUnitList(true),
                  [](const UnitRef& unit) -> int64_t { return unit->Hp(); });
}

const std::map<std::string, bool (*)()> kFacts = {
    {"fight", [] { return Scenes::FindComponent<BattleManager>() && Battle().skillManager->turn->isCooling; }},
    {"cut-in", [] { return Battle().NowState == BattleManager::SceneState::Cutin; }},
    // The result's banner has played, and a tap on it leads on.
    {"result", [] { return Battle().NowState == BattleManager::SceneState::Transition; }},
    // One of the player's side's cut-ins, once it shows its skill's name.
    {"own-cut-in",
     [] {
       return Battle().NowState == BattleManager::SceneState::Cutin &&
              Battle().skillManager->skillUseTeam == BattleSkillManager::SkillUseTeam::Player &&
              Scenes::FindObject("SkillNameBox/SkillName");
     }},
    {"rival-cut-in",
     [] {
       const BattleSkillManager& skills = *Battle().skillManager;
       return Battle().NowState == BattleManager::SceneState::Cutin &&
              skills.skillUseTeam == BattleSkillManager::SkillUseTeam::Enemy && skills.skillUser &&
              skills.skillUser->IsAllyController();
     }},
    {"skill", [] { return Battle().skillManager->isAllySkillUsedNow; }},
    {"recast", [] { return Battle().skillManager->IsAllyRecast(); }},
    {"cool-down", [] { return seq::Any(Panels().AllSkills(), [](const auto& panel) { return panel->isCooling; }); }},
    {"song", [] { return Panels().MusicSwitch->isPlaying; }},
    {"full-hp", [] { return Battle().AllyUnitManager->GetTotalHpPercentage() == 1; }},
};

// "[no] FACT"
std::function<bool()> Fact(Arguments& arguments) {
  const bool wanted = !arguments.Take("no");
  return [wanted, holds = kFacts.at(arguments.Word())] { return holds() == wanted; };
}

void WaitForFact(Client& client, Arguments& arguments) { client.RunUntil(Fact(arguments), "It never came to that"); }

void ExpectFact(Client&, Arguments& arguments) {
  if (!Fact(arguments)()) throw Failure("It is not so");
}

// The skill that is running takes HP from the enemies before it ends.
void ExpectHit(Client& client, Arguments&) {
  const int64_t before = EnemyHp();
  client.RunUntil([] { return !Battle().skillManager->isAllySkillUsedNow; }, "The skill never ended");
  if (EnemyHp() >= before) throw Failure("The skill did no damage");
}

// "ALLY TURNS": the ally gets the song's state, and loses it after that many turns of its own.
void ExpectSong(Client& client, Arguments& arguments) {
  const UnitRef singer = Ally(arguments.Integer());
  client.RunUntil([&] { return IsSinging(singer); }, "The song never began");
  const int before = singer->turn;
  client.RunUntil([&] { return !IsSinging(singer); }, "The song never ended");
  if (singer->turn - before != arguments.Integer()) throw Failure(Format("It lasted {0} turns", singer->turn - before));
}

float stopwatch = 0;

void StartStopwatch(Client&, Arguments&) { stopwatch = Time::Real(); }

void ExpectStopwatch(Client&, Arguments& arguments) {
  const float elapsed = Time::Real() - stopwatch;
  if (std::abs(elapsed - arguments.Number()) > 0.25f) throw Failure(Format("It reads {0:F2}", elapsed));
}

double ProcessorMilliseconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// "MILLISECONDS": plays the battle out; 99 frames of 100 may take at most that much processor time.
void MeasureFrames(Client& client, Arguments& arguments) {
  Lifetime here;
  double start = 0;
  std::vector<double> frames;
  Host::FrameStarting().Add(here.Guard([&] { start = ProcessorMilliseconds(); }));
  Host::FrameEnded().Add(here.Guard([&] { frames.push_back(ProcessorMilliseconds() - start); }));
  client.RunUntil([] { return Battle().NowState >= BattleManager::SceneState::Result; }, "The battle never ended", 900);
  std::ranges::sort(frames);
  const double slow = frames.at(frames.size() * 99 / 100);
  std::puts(Format("battle frames: {0}, median {1:F2} ms, 99th percentile {2:F2} ms", frames.size(),
                   frames[frames.size() / 2], slow)
                .c_str());
  if (slow > arguments.Number()) throw Failure("The battle's frames are too slow");
}

// The letters of a text, in world space.
Rect InkInWorld(const UiText& text) {
  const Rect local = text.Object()->LocalRect(), world = text.Object()->WorldRect(), ink = text.InkRect();
  const float scale = world.width / local.width;
  return {world.x + (ink.x - local.x) * scale, world.y + (ink.y - local.y) * scale, ink.width * scale,
          ink.height * scale};
}

bool Within(Rect inner, Rect outer, float margin) {
  return inner.x >= outer.x + margin && inner.Max().x <= outer.Max().x - margin;
}

// The skill's name stays clear of every enemy plate shown; on each plate, the texts keep from its edge, and a figure
// that lies on a gauge keeps from the gauge's ends.
void ExpectHudClear(Client&, Arguments&) {
  const Rect banner = SpecialAttackDirector::Of(*Battle().skillManager)->SkillNameWindow->Object()->WorldRect();
  const auto& enemies = *Battle().skillManager->skillEnemyGroupController->Object();
  for (const auto& panel : enemies.GetComponentsInChildren<FixedEnemyStatusPanelController>(false)) {
    const Rect plate = panel->Object()->WorldRect();
    if (HasArea(Overlap(plate, banner))) throw Failure("The skill's name covers an enemy plate");
    const float unit = plate.width / panel->Object()->LocalRect().width;
    for (const auto& text : panel->Object()->GetComponentsInChildren<UiText>(false)) {
      const Rect ink = InkInWorld(*text);
      const auto gauge = text->Object()->Parent()->GetComponentInChildren<UiSlider>(false);
      if (!Within(ink, plate, 6 * unit) || (gauge && !Within(ink, gauge->Object()->WorldRect(), 8 * unit)))
        throw Failure(Format("\"{0}\" reaches the edge of its plate", text->Text()));
    }
  }
}

const Step<Client> kSteps[] = {
    {"set option", "KEY VALUE: one of the battle's stored options", SetOption},
    {"expect hud clear",
     "the skill's name covers no enemy plate, and each plate's texts keep from its edges and its gauge's ends",
     ExpectHudClear},
    {"toughen units", "nobody on the battle's field falls for a long time", Toughen},
    {"give ally", "ALLY KEY TURNS [VALUE]: the ally takes that state, as a special attack would give it", GiveState},
    {"clear states", "drops every unit's states, those of passive and leader skills too", ClearStates},
    {"expect avatar motion", "MOTION: the battle figure shown outside a battle plays that motion within a second",
     ExpectAvatarMotion},
    {"set cut-in",
     "ALLY SKILL TEMPLATE [loaded]: the skill plays that cut-in; with `loaded`, its bundle is fetched first", SetCutin},
    {"add cool time", "ALLY SKILL SECONDS: the skill's panel waits that much longer to be charged", AddCoolTime},
    {"expect reservation", "ALLY SKILL NUMBER: the panel has that place in the queue of special attacks, or 0 for none",
     ExpectReservation},
    {"wait hud",
     "[no] FACT: runs frames until the battle shows the fact: fight, cut-in, own-cut-in, rival-cut-in, result, skill, "
     "recast, cool-down, song or full-hp",
     WaitForFact},
    {"expect hud", "[no] FACT: the battle shows that fact now, as `wait hud` names them", ExpectFact},
    {"expect hit", "the special attack that is running takes HP from the enemies before it ends", ExpectHit},
    {"expect song", "ALLY TURNS: the ally takes the song's state and loses it after that many turns of its own",
     ExpectSong},
    {"start stopwatch", "notes the real time now", StartStopwatch},
    {"expect stopwatch",
     "SECONDS: that much real time, within a quarter of a second, has passed since `start stopwatch`", ExpectStopwatch},
    {"measure battle frames",
     "MILLISECONDS: plays the battle out; 99 frames of 100 take at most that much processor time", MeasureFrames},
};

}  // namespace
}  // namespace Lumo::Drive
