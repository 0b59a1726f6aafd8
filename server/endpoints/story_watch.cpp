// The report of watched movies, which is for statistics: it is acknowledged and changes nothing.
#include "api/records/quest_records.h"
#include "server/frame/endpoint.h"

namespace Lumo::Server {
namespace {

SendPotDataStoryWatchRes TakeWatchReport(Player&, const SendPotDataStoryWatchReq&) { return {}; }

LUMO_ENDPOINT("/api/story/send_pot_data_story_watch", TakeWatchReport);

}  // namespace
}  // namespace Lumo::Server
