// Steps for a battle's friend and for its saves.
#include <cmath>

#include "base/format.h"
#include "battle/core/battle_manager.h"
#include "data/player/records/card_records.h"
#include "data/player/records/friend_records.h"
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

void GarblePreference(Client&, Arguments& arguments) {
  Preferences::SetString(arguments.Word(), "garbled");
  Preferences::Save();
}

const Step<Supervisor> kServerSteps[] = {{"server offer friend", OfferFriend}};
const Step<Client> kSteps[] = {{"expect party change", ExpectPartyChange}, {"garble preference", GarblePreference}};

}  // namespace
}  // namespace Lumo::Drive
