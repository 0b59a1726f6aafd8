// The report of watched movies, which is for statistics: it is acknowledged and changes nothing.
#include "api/records/quest_records.h"
#include "server/frame/endpoint.h"

namespace Lumo::Server {
namespace {

SendPotDataStoryWatchRes TakeWatchReport(Player&, const SendPotDataStoryWatchReq&) { return {}; }

LUMO_ENDPOINT(Endpoints::SendPotDataStoryWatch, TakeWatchReport);

}  // namespace
}  // namespace Lumo::Server
