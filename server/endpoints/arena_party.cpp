// The parties of the three arena modes. Nobody is matched here.
#include "api/records/challenge_cup_records.h"
#include "api/records/limited_arena_records.h"
#include "api/records/pvp_records.h"
#include "data/player/records/card_records.h"
#include "server/endpoints/arena_decks.h"
#include "server/frame/endpoint.h"
#include "server/player/decks.h"
#include "server/player/rows.h"

namespace Lumo::Server {
namespace {

// Both the number of parties listed per type and the number IsDefenceComplete asks for, so the two
// stay in step.
constexpr int kDecksOfAKind = 3;
constexpr int kArenaSlots = 5;
constexpr char kRegularArenaDeck[] = "pvp_2";

// Finds the EX party that belongs to a deck, or makes it on first use. An exDeckDataId of 0 marks
// a row just added; only then are its id, type, index and session filled in, so later calls return
// it unchanged.
Shared<ExUserDeckDataRecord> ExDeckOf(Player& player, const DeckDataRecord& deck) {
  const auto ex = FindOrAdd(player, &ExUserDeckDataRecord::deckDataId, deck.deckDataId);
  if (ex->exDeckDataId != 0) return ex;
  ex->exDeckDataId = player.NextId();
  // Cup and regular arena parties keep their type, while the others get a prefix: "offence"
  // becomes "limitedArena_offence".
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
  // Decided at compile time: only the content types that have a FormationData member get one,
  // which lets a single template serve all the arenas' responses.
  if constexpr (requires { content.FormationData; })
    content.FormationData = FindOwn(player, &UserFormationDataRecord::userFormationDataId, deck->userFormationDataId);
  return content;
}

template <class Content>
void ListDecks(Player& player, const std::string& type, int seasonId, SharedList<Content>& contents) {
  // Indexes run from 1, and missing parties are made on the way, so a call adds exactly three
  // entries. They are appended to what `contents` already holds, which is how LimitedArenaContents
  // joins its two types.
  for (int index = 1; index <= kDecksOfAKind; ++index)
    contents.push_back(
        MakeShared<Content>(ContentOf<Content>(player, FindOrAddDeck(player, type, index, kArenaSlots, seasonId))));
}

// Saves the party and its EX party together. The deck goes first, because the EX party is looked
// up by the saved deck's id.
Shared<DeckDataRecord> SaveArenaDeck(Player& player, const Shared<DeckDataRecord>& sent,
                                     const SharedList<DeckUnitDataRecord>& units,
                                     const SharedList<DeckCardDataRecord>& cards,
                                     const Shared<ExUserDeckDataRecord>& exDeck) {
  const auto deck = SaveDeck(player, *Require(sent), units, cards);
  ExUserDeckDataRecord members = *Require(exDeck);
  for (const int64_t cardDataId : members.GetCardDataIds()) {
    // 0 is an empty place; any other id must be a card this player owns.
    if (cardDataId != 0) Require(FindOwn(player, &CardDataRecord::cardDataId, cardDataId));
  }
  ExUserDeckDataRecord& stored = *ExDeckOf(player, *deck);
  // The client's copy is about to replace the stored row, so the fields that tie the row to its
  // owner and deck are first taken back from storage. What the client really decides is the rest,
  // such as the cards. A new field that the server must own needs a line here too.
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
  // An unknown cup is turned down before ListDecks can make parties for it.
  Require(FindMaster(player, &ChallengeCupMstRecord::challengeCupMstId, request.challengeCupMstId));
  ChallengeCupDeckDataEditListRes res;
  ListDecks(player, "challengeCup", request.challengeCupMstId, res.contentList);
  return res;
}
LUMO_ENDPOINT(Endpoints::ChallengeCupMainDeckForEdit, CupDecks);

// The first party saved in a cup is the one shown on the cup's screen and fought against.
ChallengeCupDeckDataEditRes EditCupDeck(Player& player, const ChallengeCupDeckDataSetReq& request) {
  // Keeps this endpoint to cup parties; a deck of another type is refused before anything is
  // saved.
  if (Require(request.DeckData)->type != "challengeCup") throw Refusal("このパーティは保存できません。");
  const auto deck =
      SaveArenaDeck(player, request.DeckData, request.DeckUnitDataList, request.DeckCardDataList, request.ExDeckData);
  // The deck's objectId holds the cup's id, which CupDecks passed as the season when the party was
  // made.
  const auto season = FindOrAdd(player, &ChallengeCupUserSeasonDataRecord::challengeCupMstId, deck->objectId);
  // A party without cost does not take the main place, so saving an empty one leaves it open for
  // the next.
  if (season->mainDeckDataId == 0 && deck->cost > 0) season->mainDeckDataId = deck->deckDataId;
  return ContentOf<ChallengeCupDeckDataEditRes>(player, deck);
}
LUMO_ENDPOINT(Endpoints::ChallengeCupEditDeck, EditCupDeck);

// The regular arena's parties, made empty on the first call.
PvpDeckDataListRes RegularArenaDecks(Player& player, const PvpMainDeckDataReq&) {
  PvpDeckDataListRes res;
  // These parties belong to no season, hence the 0.
  ListDecks(player, kRegularArenaDeck, 0, res.contentList);
  return res;
}
LUMO_ENDPOINT(Endpoints::PvpMainDeck, RegularArenaDecks);

// The cost is worked out here, whatever the client sent. The first party saved is the one others fight against.
PvpDeckDataSetRes EditRegularArenaDeck(Player& player, const PvpDeckDataSetReq& request) {
  if (Require(request.DeckData)->type != kRegularArenaDeck) throw Refusal("このパーティは保存できません。");
  const auto deck =
      SaveArenaDeck(player, request.DeckData, request.DeckUnitData, request.DeckCardData, request.ExDeckData);
  // The standing is one row per player, found by the player's own id.
  const auto standing = FindOrAdd(player, &PvpDataRecord::userId, static_cast<int>(player.Id()));
  if (standing->mainDeckDataId == 0) standing->mainDeckDataId = deck->deckDataId;
  return ContentOf<PvpDeckDataSetRes>(player, deck);
}
LUMO_ENDPOINT(Endpoints::PvpEditDeck, EditRegularArenaDeck);

LimitedArenaEditDeckRes EditLimitedArenaDeck(Player& player, const LimitedArenaEditDeckReq& request) {
  auto res = ContentOf<LimitedArenaEditDeckRes>(
      player,
      SaveArenaDeck(player, request.DeckData, request.DeckUnitDataList, request.DeckCardDataList, request.ExDeckData));
  // Counted after the save, so the edit that fills the third defence party already reports true.
  res.isDefenceDeckEdited = IsDefenceComplete(player, res.DeckData->objectId);
  return res;
}
LUMO_ENDPOINT(Endpoints::LimitedArenaEditDeck, EditLimitedArenaDeck);

}  // namespace

SharedList<PlayerContent> LimitedArenaContents(Player& player, int limitedArenaMstId) {
  SharedList<PlayerContent> contents;
  ListDecks(player, "offence", limitedArenaMstId, contents);
  ListDecks(player, "defence", limitedArenaMstId, contents);
  return contents;
}

bool IsDefenceComplete(Player& player, int limitedArenaMstId) {
  // A cost above 0 stands for a filled party. Two filled parties and an empty one count as 2,
  // which is not complete.
  return kDecksOfAKind == seq::Count(player.Rows<DeckDataRecord>(), [&](const auto& deck) {
           return deck->type == "defence" && deck->objectId == limitedArenaMstId && deck->cost > 0;
         });
}

}  // namespace Lumo::Server
