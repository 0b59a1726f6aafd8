// The parties of the three arena modes. Nobody is matched here.
#include "api/records/challenge_cup_records.h"
#include "api/records/limited_arena_records.h"
#include "api/records/pvp_records.h"
#include "data/player/records/card_records.h"
#include "server/frame/endpoint.h"
#include "server/player/decks.h"
#include "server/player/rows.h"

namespace Lumo::Server {
namespace {

constexpr int kDecksOfAKind = 3;
constexpr int kArenaSlots = 5;
constexpr char kRegularArenaDeck[] = "pvp_2";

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
  const bool isOwnKind = deck.type == "challengeCup" || deck.type == kRegularArenaDeck;
  ex->exDeckType = isOwnKind ? *deck.type : "limitedArena_" + *deck.type;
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

Shared<DeckDataRecord> SaveArenaDeck(Player& player, const Shared<DeckDataRecord>& sent,
                                     const SharedList<DeckUnitDataRecord>& units,
                                     const SharedList<DeckCardDataRecord>& cards,
                                     const Shared<ExUserDeckDataRecord>& exDeck) {
  const auto deck = SaveDeck(player, *Require(sent), units, cards);
  ExUserDeckDataRecord members = *Require(exDeck);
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

ChallengeCupDeckDataEditListRes CupDecks(Player& player, const ChallengeCupUserDataReq& request) {
  Require(FindMaster(player, &ChallengeCupMstRecord::challengeCupMstId, request.challengeCupMstId));
  ChallengeCupDeckDataEditListRes res;
  ListDecks(player, "challengeCup", request.challengeCupMstId, res.contentList);
  return res;
}
LUMO_ENDPOINT(Endpoints::ChallengeCupMainDeckForEdit, CupDecks);

// The first party saved in a cup is the one shown on the cup's screen and fought against.
ChallengeCupDeckDataEditRes EditCupDeck(Player& player, const ChallengeCupDeckDataSetReq& request) {
  if (Require(request.DeckData)->type != "challengeCup") throw Refusal("このパーティは保存できません。");
  const auto deck =
      SaveArenaDeck(player, request.DeckData, request.DeckUnitDataList, request.DeckCardDataList, request.ExDeckData);
  const auto season = FindOrAdd(player, &ChallengeCupUserSeasonDataRecord::challengeCupMstId, deck->objectId);
  if (season->mainDeckDataId == 0 && deck->cost > 0) season->mainDeckDataId = deck->deckDataId;
  return ContentOf<ChallengeCupDeckDataEditRes>(player, deck);
}
LUMO_ENDPOINT(Endpoints::ChallengeCupEditDeck, EditCupDeck);

// The regular arena's parties, made empty on the first call.
PvpDeckDataListRes RegularArenaDecks(Player& player, const PvpMainDeckDataReq&) {
  PvpDeckDataListRes res;
  ListDecks(player, kRegularArenaDeck, 0, res.contentList);
  return res;
}
LUMO_ENDPOINT(Endpoints::PvpMainDeck, RegularArenaDecks);

// The cost is worked out here, whatever the client sent. The first party saved is the one others fight against.
PvpDeckDataSetRes EditRegularArenaDeck(Player& player, const PvpDeckDataSetReq& request) {
  if (Require(request.DeckData)->type != kRegularArenaDeck) throw Refusal("このパーティは保存できません。");
  const auto deck =
      SaveArenaDeck(player, request.DeckData, request.DeckUnitData, request.DeckCardData, request.ExDeckData);
  const auto standing = FindOrAdd(player, &PvpDataRecord::userId, static_cast<int>(player.Id()));
  if (standing->mainDeckDataId == 0) standing->mainDeckDataId = deck->deckDataId;
  return ContentOf<PvpDeckDataSetRes>(player, deck);
}
LUMO_ENDPOINT(Endpoints::PvpEditDeck, EditRegularArenaDeck);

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
  auto res = ContentOf<LimitedArenaEditDeckRes>(
      player,
      SaveArenaDeck(player, request.DeckData, request.DeckUnitDataList, request.DeckCardDataList, request.ExDeckData));
  res.isDefenceDeckEdited = IsDefenceComplete(player, res.DeckData->objectId);
  return res;
}
LUMO_ENDPOINT(Endpoints::LimitedArenaEditDeck, EditLimitedArenaDeck);

}  // namespace
}  // namespace Lumo::Server
