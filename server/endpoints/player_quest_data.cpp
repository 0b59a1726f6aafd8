// The lists of the player's quests, which the title's data step and the data repair fetch.
#include "api/records/quest_records.h"
#include "server/endpoints/player_lists.h"
#include "server/frame/endpoint.h"
#include "server/player/progress.h"

namespace Lumo::Server {
namespace {

LUMO_ENDPOINT(Endpoints::QuestOpenData, &ListOf<QuestOpenDataReq, &QuestOpenDataRes::questOpenDataList>);
LUMO_ENDPOINT(Endpoints::GetQuestUserLimitData,
              &ListOf<GetQuestLimitUserDataReq, &GetQuestLimitUserDataRes::questUserLimitDataList>);

// Stages that were added to the tables since the last call open here.
QuestProgressDataRes GetQuestProgressDataList(Player& player, const QuestProgressDataReq& request) {
  OpenReachableScenes(player);
  return ListOf<QuestProgressDataReq, &QuestProgressDataRes::questProgressDataList>(player, request);
}
LUMO_ENDPOINT(Endpoints::QuestProgressData, GetQuestProgressDataList);

}  // namespace
}  // namespace Lumo::Server
