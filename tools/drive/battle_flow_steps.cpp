// Steps for a battle's friend and for its saves.
#include <cmath>

#include "base/format.h"
#include "base/seq.h"
#include "battle/core/battle_manager.h"
#include "battle/core/battle_wave_controller.h"
#include "battle/unit/unit_manager.h"
#include "data/player/records/card_records.h"
#include "data/player/records/friend_records.h"
#include "engine/animation/animator.h"
#include "engine/scene/host.h"
#include "engine/scene/scenes.h"
#include "engine/storage/preferences.h"
#include "server/player/rows.h"
#include "tools/drive/client.h"
#include "tools/drive/supervisor.h"

namespace Lumo::Drive {
namespace {

// "CARD_MST_ID"
void OfferFriend(Supervisor& supervisor, Arguments& arguments) {
  const auto offer = MakeShared<QuestFriendListDataRecord>();
  offer->fixedFriendMstId = 1;
  offer->cardList = {MakeShared<CardDataRecord>(CardDataRecord{.cardMstId = arguments.Integer(), .level = 20})};
  supervisor.Server().Transact(
      [&](Server::Call& call) { call.Find(call.PlayerIds().at(0)).Rows<QuestFriendListDataRecord>() = {offer}; });
}

// "SECONDS": somebody steps in for a fallen ally, and the turns wait that long.
void ExpectPartyChange(Client& client, Arguments& arguments) {
  const auto battle = Scenes::FindComponent<BattleManager>();
  // Frame by frame, since an ordinary wait looks too seldom to time anything.
  const auto timeUntil = [&](bool isWaiting) {
    const float start = Time::Real();
    while (battle->IsDuringTurnWaiting() != isWaiting) {
      if (Time::Real() - start > 120) throw Failure("Nobody stepped in");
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
  const float start = Time::Real();
  Ref<Animator> cutin;
  while (!(cutin = playing())) {
    if (Time::Real() - start > 120) throw Failure("That cut-in did not play");
    client.Frame();
  }
  while (cutin->CurrentState().normalizedTime < 1) {
    client.Frame();
    if (!cutin || !cutin->IsActiveAndEnabled() || !cutin->CurrentState().IsName(state)) {
      throw Failure("The cut-in was cut short");
    }
  }
}

int64_t EnemyHp() {
  const auto battle = Scenes::FindComponent<BattleManager>();
  if (!battle) throw Failure("No battle is running");
  return seq::Sum(battle->EnemyUnitManager->GetUnitList(true), [](const UnitRef& unit) { return int64_t{unit->Hp()}; });
}

// "POINTS": the next blow that lands on the enemies takes that many points from them.
void ExpectNextDamage(Client& client, Arguments& arguments) {
  const int64_t before = EnemyHp();
  client.RunUntil([&] { return EnemyHp() != before; }, "Nobody was hit");
  const int64_t dealt = before - EnemyHp();
  if (dealt != arguments.Integer()) throw Failure(Format("It dealt {0}", dealt));
}

void GarblePreference(Client&, Arguments& arguments) {
  Preferences::SetString(arguments.Word(), "garbled");
  Preferences::Save();
}

const Step<Supervisor> kServerSteps[] = {{"server offer friend", OfferFriend}};
const Step<Client> kSteps[] = {{"expect party change", ExpectPartyChange},
                               {"garble preference", GarblePreference},
                               {"wait wave cut-in", WaitForWaveCutin},
                               {"expect next damage", ExpectNextDamage}};

}  // namespace
}  // namespace Lumo::Drive
