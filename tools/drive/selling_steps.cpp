// Steps that give the player things the way a reward does, and change the memories the player owns.
#include "api/endpoints/card_api.h"
#include "api/endpoints/deck_api.h"
#include "api/endpoints/music_api.h"
#include "data/master/records/music.h"
#include "data/player/records/music_data_record.h"
#include "server/player/inventory.h"
#include "server/player/rows.h"
#include "tools/drive/client.h"
#include "tools/drive/supervisor.h"

namespace Lumo::Drive {
namespace {

// "PRESENT_TYPE ID COUNT", such as "card 30010 51" or "music 13 1".
void GrantStuff(Supervisor& supervisor, Arguments& arguments) {
  const std::string type = arguments.Word();
  const int id = arguments.Integer(), count = arguments.Integer();
  ChangePlayer(supervisor, [&](Server::Player& player) {
    ObtainedStuffs obtained;
    Server::Grant(player, {type, id, count}, obtained);
  });
}

// "MUSIC_MST_ID LEVEL"
void SetMusicLevel(Supervisor& supervisor, Arguments& arguments) {
  const int musicMstId = arguments.Integer(), level = arguments.Integer();
  ChangePlayer(supervisor, [&](Server::Player& player) {
    Server::Require(Server::FindOwn(player, &MusicDataRecord::musicMstId, musicMstId))->level = level;
  });
}

const Step<Supervisor> kSteps[] = {{"server grant", GrantStuff}, {"server set music level", SetMusicLevel}};

// The client learns of the memories that the server has given, as it does when it repairs its data.
const Step<Client> kFetchMemories("fetch memories", [](Client&, Arguments&) { MusicApi::GetMusicData(nullptr); });
// The same for the parties and the cards that the server has changed.
const Step<Client> kFetchParties("fetch parties", [](Client&, Arguments&) { DeckApi::GetDeckDataList(nullptr); });
const Step<Client> kFetchCards("fetch cards", [](Client&, Arguments&) { CardApi::GetCardDataList(nullptr); });

}  // namespace
}  // namespace Lumo::Drive
