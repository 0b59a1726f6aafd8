// The lists of what a player has, which the title's data step and the data repair fetch.
#include "api/records/card_records.h"
#include "api/records/deck_records.h"
#include "api/records/formation_records.h"
#include "api/records/music_records.h"
#include "api/records/pictorial_records.h"
#include "api/records/quest_records.h"
#include "api/records/tutorial_records.h"
#include "api/records/user_records.h"
#include "api/records/world_boss_records.h"
#include "data/player/records/card_records.h"
#include "server/frame/endpoint.h"
#include "server/player/progress.h"

namespace Lumo::Server {

namespace {

template <class Field>
struct FieldOf;
template <class Response, class Record>
struct FieldOf<SharedList<Record> Response::*> {
  using Owner = Response;
  using Row = Record;
};

// A handler that answers with all of the player's rows of each field's kind, the first field naming the response.
template <class Request, auto first, auto... rest>
auto ListOf(Player& player, const Request&) {
  typename FieldOf<decltype(first)>::Owner response;
  const auto fill = [&](auto field) { response.*field = player.Rows<typename FieldOf<decltype(field)>::Row>(); };
  fill(first);
  (fill(rest), ...);
  return response;
}

LUMO_ENDPOINT(Endpoints::ItemData, &ListOf<ItemDataReq, &ItemDataRes::itemData>);
LUMO_ENDPOINT(Endpoints::MusicData, &ListOf<MusicDataReq, &MusicDataRes::musicData>);
LUMO_ENDPOINT(Endpoints::GetFormationData, &ListOf<GetFormationReq, &FormationDataRes::formationData>);
LUMO_ENDPOINT(Endpoints::ExUserDeckData, &ListOf<DeckDataReq, &ExUserDeckDataRes::ExDeckData>);
LUMO_ENDPOINT(Endpoints::SupportDeckDataList,
              &ListOf<SupportDeckDataReq, &SupportDeckDataRes::supportDeckCardDataList>);
LUMO_ENDPOINT(Endpoints::QuestOpenData, &ListOf<QuestOpenDataReq, &QuestOpenDataRes::questOpenDataList>);
LUMO_ENDPOINT(Endpoints::GetQuestUserLimitData,
              &ListOf<GetQuestLimitUserDataReq, &GetQuestLimitUserDataRes::questUserLimitDataList>);
LUMO_ENDPOINT(Endpoints::GetLoginBonusDataList, &ListOf<LoginBonusDataReq, &LoginBonusDataRes::loginBonusDataList>);
LUMO_ENDPOINT(Endpoints::UserSymbolDataList, &ListOf<SymbolDataListReq, &SymbolDataListRes::userSymbolDataList>);
LUMO_ENDPOINT(Endpoints::UserIconDataList, &ListOf<IconDataListReq, &IconDataListRes::userIconDataList>);
LUMO_ENDPOINT(Endpoints::CardData,
              &ListOf<CardDataReq, &CardDataRes::CardDataList, &CardDataRes::CardSpecialAbilityDataList,
                      &CardDataRes::CardSpecialAbilityOpenDataList>);
LUMO_ENDPOINT(
    Endpoints::DeckData,
    &ListOf<DeckDataReq, &DeckDataRes::DeckDataList, &DeckDataRes::DeckUnitDataList, &DeckDataRes::DeckCardDataList>);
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

// Stages that were added to the tables since the last call open here.
QuestProgressDataRes GetQuestProgressDataList(Player& player, const QuestProgressDataReq& request) {
  OpenReachableScenes(player);
  return ListOf<QuestProgressDataReq, &QuestProgressDataRes::questProgressDataList>(player, request);
}
LUMO_ENDPOINT(Endpoints::QuestProgressData, GetQuestProgressDataList);

}  // namespace

}  // namespace Lumo::Server
