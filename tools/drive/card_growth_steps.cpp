// Steps that rig the outcome of the card growth operations on the server.
#include "api/endpoints/card_api.h"
#include "api/endpoints/music_api.h"
#include "base/format.h"
#include "base/seq.h"
#include "data/player/card_repositories.h"
#include "server/player/inventory.h"
#include "server/tables.h"
#include "tools/drive/client.h"
#include "tools/drive/supervisor.h"

namespace Lumo::Drive {
namespace {

// "GRADE": the next trainings have this grade, 1 to 4 (or outside, to try what the client makes of it); 0 rolls again.
const Step<Supervisor> kMergeGrade(
    "server merge grade", "N: the grade of the next trainings, 1 to 4 (or outside, to try the client); 0 rolls again",
    [](Supervisor& supervisor, Arguments& arguments) {
      const int grade = arguments.Integer();
      supervisor.Server().EditData([&](Server::GameData& data) {
        SharedList<Server::MergeGradeRecord> rows;
        if (grade != 0) rows.push_back(MakeShared<Server::MergeGradeRecord>(RecordBase(), grade));
        data.SetTable(rows);
      });
    });

// "MUSIC_MST_ID LEVEL": the player owns that memory at that level, as a reward and its merges would leave it. The
// client sees it once it fetches its memories again.
const Step<Supervisor> kGiveMemory("server give memory",
                                   "MUSIC_MST_ID LEVEL: the player owns that memory at that level",
                                   [](Supervisor& supervisor, Arguments& arguments) {
                                     const int musicMstId = arguments.Integer();
                                     const int level = arguments.Integer();
                                     ChangePlayer(supervisor, [&](Server::Player& player) {
                                       ObtainedStuffs obtained;
                                       Server::Grant(player, {.presentType = "music", .objectId = musicMstId, .num = 1},
                                                     obtained);
                                       for (const auto& music : obtained.musicDataList) music->level = level;
                                     });
                                   });

// The client asks for its memories again, as a repair of that data does.
const Step<Client> kFetchMemories("fetch memories", "the client fetches its memories again",
                                  [](Client&, Arguments&) { MusicApi::GetMusicData(nullptr, nullptr); });

// "CARD_MST_ID SPECIAL_ABILITY_MST_ID": the client opens that special ability of its first card of that master id, as
// the super-awakening page does, while whatever screen is shown stays open. The detail popups that a growth list opens
// offer no ability buttons, so this is how a journey makes a card's abilities grow behind one of them.
const Step<Client> kOpenAbility(
    "open special ability",
    "CARD_MST_ID ABILITY_ID: the client opens that special ability of its first such card, whatever screen is shown",
    [](Client&, Arguments& arguments) {
      const int cardMstId = arguments.Integer();
      const int specialAbilityMstId = arguments.Integer();
      const auto cards = CardDataModelRepository::Instance()->allRecordList();
      const auto card = seq::Find(cards, [&](const auto& row) { return row->cardMstId == cardMstId; });
      if (!card) throw Failure(Format("The client has no card {0}", cardMstId));
      CardApi::CardSpecialAbilityOpen(card->cardDataId, specialAbilityMstId, nullptr, nullptr);
    });

}  // namespace
}  // namespace Lumo::Drive
