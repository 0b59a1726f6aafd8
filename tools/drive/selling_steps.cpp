// Steps that give the player things the way a reward does, change the memories the player owns, and tell whether a
// card icon shows the frame of a super-awakened card.
#include <fnmatch.h>

#include "api/endpoints/card_api.h"
#include "api/endpoints/deck_api.h"
#include "api/endpoints/music_api.h"
#include "api/endpoints/user_api.h"
#include "data/master/records/music.h"
#include "data/player/records/music_data_record.h"
#include "engine/render/draw_list.h"
#include "engine/ui/ui_image.h"
#include "screen/view_entity.h"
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

// expect [no] super-awakened frame PATH: the card icon at PATH has the frame of a super-awakened card, or not.
void ExpectFrame(Arguments& arguments, bool wanted) {
  const std::string pattern = arguments.Word() + "/*AttributeFrame";
  for (const DrawItem& item : CollectDrawList()) {
    const auto* image = dynamic_cast<const UiImage*>(item.graphic);
    if (!image || fnmatch(("*" + pattern).c_str(), item.object->Path().c_str(), 0) != 0) continue;
    const bool isSuper = image->GetSprite() == ViewEntity::Instance()->spriteIconSuperEvolutionAttributeFrame;
    if (isSuper != wanted)
      throw Failure(isSuper ? "The card has the super-awakened frame" : "The card has another frame");
    return;
  }
  throw Failure("No card icon is drawn at " + pattern);
}

const Step<Supervisor> kSteps[] = {
    {"server grant", "PRESENT_TYPE ID COUNT: gives the player that, such as `card 30010 51`", GrantStuff},
    {"server set music level", "MUSIC_MST_ID LEVEL: the level of the player's memory", SetMusicLevel}};

// The client learns of the memories that the server has given, as it does when it repairs its data.
const Step<Client> kFrameSteps[] = {
    {"expect super-awakened frame", "PATH: the card icon at PATH has the frame of a super-awakened card",
     [](Client&, Arguments& arguments) { ExpectFrame(arguments, true); }},
    {"expect no super-awakened frame", "PATH: the card icon at PATH has not",
     [](Client&, Arguments& arguments) { ExpectFrame(arguments, false); }}};

const Step<Client> kFetchMemories("fetch memories", "the client fetches its memories again",
                                  [](Client&, Arguments&) { MusicApi::GetMusicData(nullptr); });
// The same for the parties and the cards that the server has changed.
const Step<Client> kFetchParties("fetch parties", "the client fetches its parties again",
                                 [](Client&, Arguments&) { DeckApi::GetDeckDataList(nullptr); });
const Step<Client> kFetchCards("fetch cards", "the client fetches its cards again",
                               [](Client&, Arguments&) { CardApi::GetCardDataList(nullptr); });
const Step<Client> kFetchItems("fetch items", "the client fetches its items again",
                               [](Client&, Arguments&) { UserApi::GetItemData(nullptr); });

}  // namespace
}  // namespace Lumo::Drive
