// Steps for a battle's friend, for its saves and for a kill as it is decided.
#include <cmath>
#include <iostream>

#include "base/format.h"
#include "base/seq.h"
#include "base/strings.h"
#include "battle/core/attack_unit_turn_manager.h"
#include "battle/core/battle_manager.h"
#include "battle/core/battle_wave_controller.h"
#include "battle/data/game_speed_container.h"
#include "battle/unit/unit_manager.h"
#include "data/player/records/card_records.h"
#include "data/player/records/friend_records.h"
#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/scene/host.h"
#include "engine/scene/scenes.h"
#include "engine/storage/preferences.h"
#include "server/player/rows.h"
#include "tools/drive/battle_units.h"
#include "tools/drive/client.h"
#include "tools/drive/sight.h"
#include "tools/drive/supervisor.h"

namespace Lumo::Drive {
namespace {

// "CARD_MST_ID"
void OfferFriend(Supervisor& supervisor, Arguments& arguments) {
  const auto offer = MakeShared<QuestFriendListDataRecord>();
  offer->fixedFriendMstId = 1;
  offer->cardList = {MakeShared<CardDataRecord>(CardDataRecord{.cardMstId = arguments.Integer(), .level = 20})};
  supervisor.Server().Transact(
      [&](Server::Call& call) { call.Find(call.FirstPlayerId()).Rows<QuestFriendListDataRecord>() = {offer}; });
}

// "SECONDS": somebody steps in for a fallen ally, and the turns wait that long.
void ExpectPartyChange(Client& client, Arguments& arguments) {
  const auto battle = Scenes::FindComponent<BattleManager>();
  // Frame by frame, since an ordinary wait looks too seldom to time anything.
  const auto timeUntil = [&](bool isWaiting) {
    const float start = Time::Real();
    const Deadline deadline = client.After(Client::kPatience);
    while (battle->IsDuringTurnWaiting() != isWaiting) {
      if (deadline.HasPassed()) throw Failure("Nobody stepped in");
      client.Frame();
    }
    return Time::Real() - start;
  };
  timeUntil(true);
  const float length = timeUntil(false);
  if (std::abs(length - arguments.Number()) > 0.1f) throw Failure(Format("It took {0:F2} s", length));
}

// "STATE": a wave cut-in plays that state to its end, frame by frame, so that a short one is not missed.
void WaitForWaveCutin(Client& client, Arguments& arguments) {
  const std::string state = arguments.Word();
  const auto playing = [&]() -> Ref<Animator> {
    const auto waves = Scenes::FindComponent<BattleWaveController>();
    if (!waves) return nullptr;
    for (const Ref<Animator>& cutin : {waves->WaveCutinAnim, waves->FinalWaveCutinAnim}) {
      if (cutin && cutin->IsActiveAndEnabled() && cutin->CurrentState().IsName(state)) return cutin;
    }
    return nullptr;
  };
  const Deadline deadline = client.After(Client::kPatience);
  Ref<Animator> cutin;
  while (!(cutin = playing())) {
    if (deadline.HasPassed()) throw Failure("That cut-in did not play");
    client.Frame();
  }
  while (cutin->CurrentState().normalizedTime < 1) {
    if (deadline.HasPassed()) throw Failure("The cut-in never ended");
    client.Frame();
    if (!cutin || !cutin->IsActiveAndEnabled() || !cutin->CurrentState().IsName(state)) {
      throw Failure("The cut-in was cut short");
    }
  }
}

int64_t EnemyHp() {
  return seq::Sum(RunningBattle().EnemyUnitManager->GetUnitList(true),
                  [](const UnitRef& unit) { return int64_t{unit->Hp()}; });
}

// "POINTS": the next blow that lands on the enemies takes that many points from them.
void ExpectNextDamage(Client& client, Arguments& arguments) {
  const int64_t before = EnemyHp();
  client.RunUntil([&] { return EnemyHp() != before; }, "Nobody was hit");
  const int64_t dealt = before - EnemyHp();
  if (dealt != arguments.Integer()) throw Failure(Format("It dealt {0}", dealt));
}

// Once nobody is acting, every living unit starts again with an empty gauge, as when a wave's fight begins.
void RestartTurns(Client& client, Arguments&) {
  client.RunUntil([] { return AttackUnitTurnManager::Instance()->isDuringDeciding; }, "Somebody is always acting");
  AttackUnitTurnManager::Instance()->Init(RunningBattle().AllyUnitManager->GetUnitList(true),
                                          RunningBattle().EnemyUnitManager->GetUnitList(true));
}

// "UNIT, UNIT...": who has the next turns, such as "enemy 1, ally 1". A turn is counted when it begins.
void ExpectTurns(Client& client, Arguments& arguments) {
  const std::vector<std::string> wanted =
      seq::Select(str::Split(arguments.Rest(), ","), [](const std::string& piece) { return str::Trim(piece); });
  const UnitList units = RunningBattle().AllUnits(true);
  std::vector<int> counts = seq::Select(units, [](const UnitRef& unit) { return unit->turn; });
  std::vector<std::string> seen;
  const Deadline deadline = client.After(Client::kPatience);
  while (seen.size() < wanted.size()) {
    if (deadline.HasPassed()) throw Failure("The turns stopped");
    client.Frame();
    for (size_t i = 0; i < units.size(); ++i) {
      if (!units[i] || units[i]->turn == counts[i]) continue;
      counts[i] = units[i]->turn;
      seen.push_back(NameOf(units[i]));
    }
  }
  if (seen != wanted) throw Failure(Format("The turns went to {0}", str::Join(seen, ", ")));
}

// "RATIO": what the battle speed button has set.
void ExpectBattleSpeed(Client&, Arguments& arguments) {
  const float speed = GameSpeedContainer::Instance()->speedRatio;
  if (speed != arguments.Number()) throw Failure(Format("It is {0}", speed));
}

// Every fighting unit stands in the battle camera's view: its feet, its head, and as far before and behind it as it
// reaches to strike.
void ExpectUnitsInView(Client&, Arguments&) {
  const Camera& camera = *RunningBattle().BattleCamera;
  for (const UnitRef& unit : RunningBattle().AllUnits(true)) {
    const Vec3 foot = unit->unitShadow->WorldPosition();
    const Vec3 reach = unit->DirectAttackTarget->WorldPosition() - foot;
    for (const Vec3 point : {foot, foot + reach, foot - reach, unit->ConditionEffHeadTarget->WorldPosition()}) {
      if (!Rect{0, 0, 1, 1}.Contains(camera.WorldToViewport(point).XY()))
        throw Failure(Format("{0} is out of view", NameOf(unit)));
    }
  }
}

void GarblePreference(Client&, Arguments& arguments) {
  Preferences::SetString(arguments.Word(), "garbled");
  Preferences::Save();
}

// It holds for the clients after a restart too, until one is killed so.
void KillAtBattleEnd(Supervisor& supervisor, Arguments&) {
  supervisor.clientSetup.killAtBattleEnd = true;
  if (supervisor.HasClient()) supervisor.Ask("kill running client at battle end");
}

void KillRunningAtBattleEnd(Client& client, Arguments&) { client.killsAtBattleEnd = true; }

// "kill at hit N": kills the client as the frame N frames after the one in which a side of the battle goes down begins
// (0: the frame right after the blow's), whatever the game makes of the blow. It holds for the clients after a
// restart too, until one is killed so.
void KillAfterHit(Supervisor& supervisor, Arguments& arguments) {
  const int frames = arguments.Integer();
  if (frames < 0) throw Failure("A kill comes 0 frames after the blow or later");
  supervisor.clientSetup.killAfterHit = frames;
  if (supervisor.HasClient()) supervisor.Ask(Format("kill running client at hit {0}", frames));
}

void KillRunningAfterHit(Client& client, Arguments& arguments) { client.killsAfterHit = arguments.Integer(); }

// Runs frames one at a time until `holds`, so that the frame it holds in is the one counted.
void RunFramesUntil(Client& client, const std::function<bool()>& holds, const char* complaint) {
  const Deadline deadline = client.After(Client::kPatience);
  client.TrackDownSides();
  while (!holds()) {
    if (deadline.HasPassed()) throw Failure(complaint);
    client.Frame();
  }
}

// "wait frames after hit N": plays on until N frames have run after the one in which a side of the battle went down.
void WaitFramesAfterHit(Client& client, Arguments& arguments) {
  const int frames = arguments.Integer();
  RunFramesUntil(
      client, [&] { return client.DownFrame() && Time::FrameCount() - *client.DownFrame() >= frames; },
      "No side went down");
}

// "count frames to banner": plays on until the result's banner shows, and prints how many frames after the blow that
// brought a side down it came, as "banner N".
void CountFramesToBanner(Client& client, Arguments&) {
  const auto isShown = [] { return Sight().ShowsText("VICTORY") || Sight().ShowsText("DEFEAT"); };
  RunFramesUntil(client, [&] { return client.DownFrame() && isShown(); }, "No side went down, or no banner shows");
  client.answer = Format("banner {0}", Time::FrameCount() - *client.DownFrame());
}

void WaitForRivalsToFall(Client& client, Arguments&) {
  if (!HaveRivalsFallen()) client.RunUntil(HaveRivalsFallen, "The rivals stand");
}

}  // namespace

bool HaveRivalsFallen() {
  const auto battle = Scenes::FindComponent<BattleManager>();
  if (!battle || !AttackUnitTurnManager::HasInstance()) return false;
  const UnitManager& rivals = *battle->EnemyUnitManager;
  const auto isUntreated = [](const UnitRef& unit) { return unit && !unit->IsPlayer() && !unit->isAlive; };
  return !rivals.GetUnitList(false).empty() && !rivals.CanContinueBattle() &&
         !seq::Any(AttackUnitTurnManager::Instance()->attackUnitList, isUntreated);
}

namespace {

const Step<Supervisor> kServerSteps[] = {
    {"server offer friend", "CARD_MST_ID: the helper that `start battle STAGE with friend` brings", OfferFriend},
    {"kill at battle end",
     "kills the client at the frame after a battle's outcome was decided, before its finish is sent; after restarts "
     "too",
     KillAtBattleEnd},
    {"kill at hit", "N: kills the client as the frame N frames after a side of the battle went down begins",
     KillAfterHit},
    {"count frames to banner", "prints `banner N`: the frames from the blow that brought a side down to the banner",
     [](Supervisor& supervisor, Arguments&) { std::cout << supervisor.Ask("frames to banner") << std::endl; }}};
const Step<Client> kSteps[] = {
    {"expect party change", "SECONDS: somebody steps in for a fallen ally, and the turns wait that long",
     ExpectPartyChange},
    {"garble preference", "KEY: changes the stored preference's bytes, as a damaged file would", GarblePreference},
    {"wait wave cut-in", "STATE: a wave's cut-in plays that state to its end, frame by frame", WaitForWaveCutin},
    {"expect next damage", "POINTS: the next blow that lands on the enemies takes that many points from them",
     ExpectNextDamage},
    {"empty gauges", "once nobody acts, every living unit starts again with an empty speed gauge", RestartTurns},
    {"expect turns", "UNIT, UNIT...: who has the next turns, such as `enemy 1, ally 1`", ExpectTurns},
    {"expect battle speed", "RATIO: what the battle's speed button has set", ExpectBattleSpeed},
    {"expect units in view",
     "every fighting unit stands in the battle camera's view, with its reach before and behind it", ExpectUnitsInView},
    {"kill running client at battle end", "as `kill at battle end`, for the running client only",
     KillRunningAtBattleEnd},
    {"kill running client at hit", "N: as `kill at hit`, for the running client only", KillRunningAfterHit},
    {"frames to banner", "the running client's side of `count frames to banner`", CountFramesToBanner},
    {"wait frames after hit", "N: plays on until N frames have run after the one in which a side went down",
     WaitFramesAfterHit},
    {"kill when rivals fall",
     "kills the running client at the frame after a battle's last rival fell, before the second and the banner",
     [](Client& client, Arguments&) { client.killsWhenRivalsFall = true; }},
    {"wait rivals fallen",
     "runs frames until the frame after a battle's last rival has fallen and its death was treated",
     WaitForRivalsToFall}};

}  // namespace
}  // namespace Lumo::Drive
