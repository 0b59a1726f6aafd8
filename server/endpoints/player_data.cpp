// The lists of what a player has, which the title's data step and the data repair fetch: the player record and the
// tutorial, items, login bonuses, symbols, icons, music and the picture book. The quests' are in player_quest_data.cpp,
// the cards' and parties' in player_card_data.cpp.
#include "api/records/music_records.h"
#include "api/records/pictorial_records.h"
#include "api/records/tutorial_records.h"
#include "api/records/user_records.h"
#include "server/endpoints/player_lists.h"
#include "server/frame/endpoint.h"

namespace Lumo::Server {
namespace {

LUMO_ENDPOINT(Endpoints::ItemData, &ListOf<ItemDataReq, &ItemDataRes::itemData>);
LUMO_ENDPOINT(Endpoints::MusicData, &ListOf<MusicDataReq, &MusicDataRes::musicData>);
LUMO_ENDPOINT(Endpoints::GetLoginBonusDataList, &ListOf<LoginBonusDataReq, &LoginBonusDataRes::loginBonusDataList>);
LUMO_ENDPOINT(Endpoints::UserSymbolDataList, &ListOf<SymbolDataListReq, &SymbolDataListRes::userSymbolDataList>);
LUMO_ENDPOINT(Endpoints::UserIconDataList, &ListOf<IconDataListReq, &IconDataListRes::userIconDataList>);
LUMO_ENDPOINT(Endpoints::PictorialData,
              &ListOf<PictorialDataReq, &PictorialDataRes::pictorialData, &PictorialDataRes::pictorialExpertData,
                      &PictorialDataRes::pictorialRareBreakData>);

UserDataRes GetUserData(Player& player, const UserDataReq&) {
  UserDataRes response;
  response.userData = player.One<UserDataRecord>();
  response.tutorialStep = player.One<TutorialDataRecord>()->tutorialStep;
  return response;
}
LUMO_ENDPOINT(Endpoints::UserData, GetUserData);

UserTutorialDataRes GetUserTutorialData(Player& player, const UserTutorialDataReq&) {
  UserTutorialDataRes response;
  response.userTutorialData = player.One<UserTutorialDataRecord>();
  return response;
}
LUMO_ENDPOINT(Endpoints::UserTutorialData, GetUserTutorialData);

}  // namespace
}  // namespace Lumo::Server
