// The lists of what a player has, which the title's data step and the data repair fetch.
#include "api/records/card_records.h"
#include "api/records/deck_records.h"
#include "api/records/formation_records.h"
#include "api/records/music_records.h"
#include "api/records/pictorial_records.h"
#include "api/records/quest_records.h"
#include "api/records/tutorial_records.h"
#include "api/records/user_records.h"
#include "api/records/voice_records.h"
#include "api/records/world_boss_records.h"
#include "server/frame/endpoint.h"
#include "server/player/progress.h"

namespace Lumo::Server {

namespace {

// Answers with all of the player's rows of one kind, in the response's field for them.
template <class Response, class Record>
Response WithRows(Player& player, SharedList<Record> Response::* field) {
  Response response;
  response.*field = player.Rows<Record>();
  return response;
}

template <class Request, auto field>
auto ListOf(Player& player, const Request&) {
  return WithRows(player, field);
}

LUMO_ENDPOINT("/api/item/get_item_data", &ListOf<ItemDataReq, &ItemDataRes::itemData>);
LUMO_ENDPOINT("/api/music/get_music_data", &ListOf<MusicDataReq, &MusicDataRes::musicData>);
LUMO_ENDPOINT("/api/formation/get_formation_data", &ListOf<GetFormationReq, &FormationDataRes::formationData>);
LUMO_ENDPOINT("/api/deck/ex_deck_data_list", &ListOf<DeckDataReq, &ExUserDeckDataRes::ExDeckData>);
LUMO_ENDPOINT("/api/worldBoss/deck/get_support_deck_data_list",
              &ListOf<SupportDeckDataReq, &SupportDeckDataRes::supportDeckCardDataList>);
LUMO_ENDPOINT("/api/quest/get_quest_open_data_list", &ListOf<QuestOpenDataReq, &QuestOpenDataRes::questOpenDataList>);
LUMO_ENDPOINT("/api/quest/get_quest_user_limit_data_list",
              &ListOf<GetQuestLimitUserDataReq, &GetQuestLimitUserDataRes::questUserLimitDataList>);
LUMO_ENDPOINT("/api/login_bonus/get_login_bonus_data_list",
              &ListOf<LoginBonusDataReq, &LoginBonusDataRes::loginBonusDataList>);
LUMO_ENDPOINT("/api/voice/get_user_voice_data_list", &ListOf<UserVoiceDataReq, &UserVoiceDataRes::voiceDataList>);
LUMO_ENDPOINT("/api/symbol/get_user_symbol_data_list",
              &ListOf<SymbolDataListReq, &SymbolDataListRes::userSymbolDataList>);
LUMO_ENDPOINT("/api/Icon/get_user_icon_data_list", &ListOf<IconDataListReq, &IconDataListRes::userIconDataList>);

UserDataRes GetUserData(Player& player, const UserDataReq&) {
  UserDataRes response;
  response.userData = player.One<UserDataRecord>();
  response.tutorialStep = player.One<TutorialDataRecord>()->tutorialStep;
  return response;
}
LUMO_ENDPOINT("/api/user/get_user_data", GetUserData);

UserTutorialDataRes GetUserTutorialData(Player& player, const UserTutorialDataReq&) {
  UserTutorialDataRes response;
  response.userTutorialData = player.One<UserTutorialDataRecord>();
  return response;
}
LUMO_ENDPOINT("/api/tutorial/user_tutorial/get_user_tutorial_data", GetUserTutorialData);

CardDataRes GetCardDataList(Player& player, const CardDataReq&) {
  CardDataRes response;
  response.CardDataList = player.Rows<CardDataRecord>();
  response.CardSpecialAbilityDataList = player.Rows<CardSpecialAbilityDataRecord>();
  response.CardSpecialAbilityOpenDataList = player.Rows<CardSpecialAbilityOpenDataRecord>();
  return response;
}
LUMO_ENDPOINT("/api/card/card_data_list", GetCardDataList);

DeckDataRes GetDeckDataList(Player& player, const DeckDataReq&) {
  DeckDataRes response;
  response.DeckDataList = player.Rows<DeckDataRecord>();
  response.DeckUnitDataList = player.Rows<DeckUnitDataRecord>();
  response.DeckCardDataList = player.Rows<DeckCardDataRecord>();
  return response;
}
LUMO_ENDPOINT("/api/deck/deck_data_list", GetDeckDataList);

PictorialDataRes GetPictorialData(Player& player, const PictorialDataReq&) {
  PictorialDataRes response;
  response.pictorialData = player.Rows<PictorialDataRecord>();
  response.pictorialExpertData = player.Rows<PictorialExpertDataRecord>();
  response.pictorialRareBreakData = player.Rows<PictorialRareBreakDataRecord>();
  return response;
}
LUMO_ENDPOINT("/api/pictorial/get_pictorial_data", GetPictorialData);

// Stages that were added to the tables since the last call open here.
QuestProgressDataRes GetQuestProgressDataList(Player& player, const QuestProgressDataReq&) {
  OpenReachableScenes(player);
  return WithRows(player, &QuestProgressDataRes::questProgressDataList);
}
LUMO_ENDPOINT("/api/quest/get_quest_progress_data_list", GetQuestProgressDataList);

}  // namespace

}  // namespace Lumo::Server
