// The rules and parties of the challenge cup and the limited arena. Nobody is matched here.
#include "api/records/challenge_cup_records.h"
#include "api/records/limited_arena_records.h"
#include "data/player/records/card_records.h"
#include "server/frame/endpoint.h"
#include "server/player/decks.h"
#include "server/player/rows.h"

namespace Lumo::Server {
namespace {

constexpr int kDecksOfAKind = 3;
constexpr int kArenaSlots = 5;

template <class Season>
Shared<Season> Running(Player& player) {
  return Require(seq::Find(player.Master<Season>(), [&](const auto& row) {
    return row->startTime <= player.Now() && player.Now() <= row->closeTime;
  }));
}

Shared<ExUserDeckDataRecord> ExDeckOf(Player& player, const DeckDataRecord& deck) {
  const auto ex = FindOrAdd(player, &ExUserDeckDataRecord::deckDataId, deck.deckDataId);
  if (ex->exDeckDataId != 0) return ex;
  ex->exDeckDataId = player.NextId();
  ex->exDeckType = deck.type == "challengeCup" ? *deck.type : "limitedArena_" + *deck.type;
  ex->deckIndex = deck.deckIndex;
  ex->sessionMstId = deck.objectId;
  return ex;
}

template <class Content>
Content ContentOf(Player& player, const Shared<DeckDataRecord>& deck) {
  Content content;
  content.DeckData = deck;
  content.DeckUnitDataList = UnitsOf(player, deck->deckDataId);
  content.DeckCardDataList = CardsOf(player, deck->deckDataId);
  content.ExDeckData = ExDeckOf(player, *deck);
  if constexpr (requires { content.FormationData; })
    content.FormationData = FindOwn(player, &UserFormationDataRecord::userFormationDataId, deck->userFormationDataId);
  return content;
}

template <class Content>
void ListDecks(Player& player, const std::string& type, int seasonId, SharedList<Content>& contents) {
  for (int index = 1; index <= kDecksOfAKind; ++index)
    contents.push_back(
        MakeShared<Content>(ContentOf<Content>(player, FindOrAddDeck(player, type, index, kArenaSlots, seasonId))));
}

template <class Request>
Shared<DeckDataRecord> SaveArenaDeck(Player& player, const Request& request) {
  const auto deck = SaveDeck(player, *Require(request.DeckData), request.DeckUnitDataList, request.DeckCardDataList);
  ExUserDeckDataRecord members = *Require(request.ExDeckData);
  for (const int64_t cardDataId : members.GetCardDataIds()) {
    if (cardDataId != 0) Require(FindOwn(player, &CardDataRecord::cardDataId, cardDataId));
  }
  ExUserDeckDataRecord& stored = *ExDeckOf(player, *deck);
  members.exDeckDataId = stored.exDeckDataId;
  members.userId = stored.userId;
  members.exDeckType = stored.exDeckType;
  members.deckIndex = stored.deckIndex;
  members.deckDataId = stored.deckDataId;
  members.sessionMstId = stored.sessionMstId;
  members.createdTime = stored.createdTime;
  members.updatedTime = player.Now();
  stored = members;
  return deck;
}

ChallengeCupUserDataRes CupIndex(Player& player, const ChallengeCupUserDataReq& request) {
  ChallengeCupUserDataRes res;
  res.ChallengeCupMst =
      Require(FindMaster(player, &ChallengeCupMstRecord::challengeCupMstId, request.challengeCupMstId));
  res.ChallengeCupRuleMstList = FindAll(player.Master<ChallengeCupRuleMstRecord>(),
                                        &ChallengeCupRuleMstRecord::challengeCupMstId, request.challengeCupMstId);
  return res;
}
LUMO_ENDPOINT(Endpoints::ChallengeCupData, CupIndex);

ChallengeCupDeckDataEditListRes CupDecks(Player& player, const ChallengeCupUserDataReq& request) {
  Require(FindMaster(player, &ChallengeCupMstRecord::challengeCupMstId, request.challengeCupMstId));
  ChallengeCupDeckDataEditListRes res;
  ListDecks(player, "challengeCup", request.challengeCupMstId, res.contentList);
  return res;
}
LUMO_ENDPOINT(Endpoints::ChallengeCupMainDeckForEdit, CupDecks);

ChallengeCupDeckDataEditRes EditCupDeck(Player& player, const ChallengeCupDeckDataSetReq& request) {
  return ContentOf<ChallengeCupDeckDataEditRes>(player, SaveArenaDeck(player, request));
}
LUMO_ENDPOINT(Endpoints::ChallengeCupEditDeck, EditCupDeck);

bool IsDefenceComplete(Player& player, int arenaId) {
  return kDecksOfAKind == seq::Count(player.Rows<DeckDataRecord>(), [&](const auto& deck) {
           return deck->type == "defence" && deck->objectId == arenaId && deck->cost > 0;
         });
}

LimitedArenaTopRes LimitedArenaIndex(Player& player, const LimitedArenaTopReq&) {
  const int arenaId = Running<LimitedArenaMstRecord>(player)->limitedArenaMstId;
  LimitedArenaTopRes res;
  res.LimitedArenaParamRuleEffectiveMstList = player.Master<LimitedArenaParamRuleEffectiveMstRecord>();
  res.LimitedArenaFieldRuleMstList = player.Master<LimitedArenaFieldRuleMstRecord>();
  res.LimitedArenaPointViewDataList = player.Master<LimitedArenaPointMstRecord>();
  res.OpponentUser = MakeShared<OpponentUser>();
  res.PlayerUser = MakeShared<PlayerUser>();
  res.PlayerUser->LimitedArenaUserSeasonData =
      FindOrAdd(player, &LimitedArenaUserSeasonDataRecord::limitedArenaMstId, arenaId);
  ListDecks(player, "offence", arenaId, res.PlayerUser->contentList);
  ListDecks(player, "defence", arenaId, res.PlayerUser->contentList);
  res.PlayerUser->isDefenceDeckEdited = IsDefenceComplete(player, arenaId);
  return res;
}
LUMO_ENDPOINT(Endpoints::LimitedArenaCupData, LimitedArenaIndex);

LimitedArenaEditDeckRes EditLimitedArenaDeck(Player& player, const LimitedArenaEditDeckReq& request) {
  auto res = ContentOf<LimitedArenaEditDeckRes>(player, SaveArenaDeck(player, request));
  res.isDefenceDeckEdited = IsDefenceComplete(player, res.DeckData->objectId);
  return res;
}
LUMO_ENDPOINT(Endpoints::LimitedArenaEditDeck, EditLimitedArenaDeck);

}  // namespace
}  // namespace Lumo::Server
