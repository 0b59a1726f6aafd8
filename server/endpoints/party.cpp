// Saving parties, the dedicated parties of special quests, formations, and the characters' default memories.
#include "api/records/deck_records.h"
#include "api/records/formation_records.h"
#include "api/records/music_records.h"
#include "api/records/quest_records.h"
#include "data/master/records/formation.h"
#include "data/master/records/music.h"
#include "data/master/records/quest.h"
#include "server/frame/endpoint.h"
#include "server/player/decks.h"
#include "server/player/inventory.h"
#include "server/player/rows.h"

namespace Lumo::Server {
namespace {

constexpr int kHexaDecks = 5;
constexpr int kHexaSlots = 6;
constexpr int kConditionSlots = 5;
constexpr int kMostFormationSteps = 5;

DeckDataSetRes EditDeck(Player& player, const DeckDataSetReq& request) {
  const auto deck = SaveDeck(player, *Require(request.DeckData), request.DeckUnitData, request.DeckCardData);
  // Units and cards are read by the id of the saved deck, so the answer holds the player's rows
  // and not the request's lists.
  return {{}, deck, UnitsOf(player, deck->deckDataId), CardsOf(player, deck->deckDataId)};
}
LUMO_ENDPOINT(Endpoints::EditDeckData, EditDeck);

InitializeHexaQuestDeckRes InitializeHexaDecks(Player& player, const InitializeHexaQuestDeckReq&) {
  InitializeHexaQuestDeckRes res;
  for (int index = 1; index <= kHexaDecks; ++index) {
    // Decks are numbered from 1 to kHexaDecks. One that exists is found again, so a repeated call
    // answers with the same decks.
    const auto deck = res.deckDataList.emplace_back(FindOrAddDeck(player, "hexaQuest", index, kHexaSlots));
    seq::Append(res.deckCardDataList, CardsOf(player, deck->deckDataId));
    seq::Append(res.deckUnitDataList, UnitsOf(player, deck->deckDataId));
  }
  return res;
}
LUMO_ENDPOINT(Endpoints::InitializeHexaQuestDeck, InitializeHexaDecks);

InitializeConditionsQuestDeckRes InitializeStageDeck(Player& player, const InitializeConditionsQuestDeckReq& request) {
  // The row itself is not used; the lookup is there to check the scene id before a deck is made
  // for it.
  Require(FindMaster(player, &QuestSceneMstRecord::questSceneMstId, request.questSceneMstId));
  const auto deck = FindOrAddDeck(player, "questScene", 1, kConditionSlots, request.questSceneMstId);
  // Filled by position: cards come before units here, the reverse of EditDeck's answer, so the
  // order has to follow each response's fields.
  return {{}, deck, CardsOf(player, deck->deckDataId), UnitsOf(player, deck->deckDataId)};
}
LUMO_ENDPOINT(Endpoints::InitializeConditionsQuestDeck, InitializeStageDeck);

Shared<FormationLevelMstRecord> LevelRow(Player& player, int formationMstId, int level) {
  return seq::Find(player.Master<FormationLevelMstRecord>(),
                   [&](const auto& row) { return row->formationMstId == formationMstId && row->level == level; });
}

// Null at the highest level, and when the player cannot pay.
Shared<EnhanceFormationDataRes> TryFormationStep(Player& player, UserFormationDataRecord& formation) {
  // The row of the current level holds the price and the rate of the step to the next one. The
  // next level's row is only checked for being there: if the rows end at level 10, a formation at
  // 10 finds its own row but none for 11, and stops before paying.
  const auto step = LevelRow(player, formation.formationMstId, formation.level);
  if (!step || !LevelRow(player, formation.formationMstId, formation.level + 1)) return nullptr;
  // Counted before anything is charged, because the money goes first: without this, a player short
  // of items would lose the money and get no step.
  if (CountItem(player, step->objectId) < step->num) return nullptr;
  if (!Charge(player, CostType::virtualMoney, 0, step->mergePrice)) return nullptr;
  if (!Charge(player, CostType::item, step->objectId, step->num)) return nullptr;

  const auto result = MakeShared<EnhanceFormationDataRes>();
  // The price is already paid, so a failed roll costs as much as a successful one. At a rate of
  // 30, a roll of 29 succeeds and a roll of 30 fails.
  result->isSuccess = player.Random().Range(0, 100) < step->successRate;
  if (result->isSuccess) ++formation.level;
  // Copies, since the next step changes the rows again.
  result->UserData = MakeShared<UserDataRecord>(*player.One<UserDataRecord>());
  result->FormationData = MakeShared<UserFormationDataRecord>(formation);
  result->itemDataList = {MakeShared<ItemDataRecord>(*ItemStack(player, step->objectId))};
  return result;
}

EnhanceFormationDataListRes MergeFormation(Player& player, const EnhanceFormationReq& request) {
  const auto formation =
      Require(FindOwn(player, &UserFormationDataRecord::userFormationDataId, request.formationDataId));
  EnhanceFormationDataListRes res;
  // Failed rolls count as steps too. A request for 8 makes at most 5 attempts, and a request for 0
  // makes none and ends in the refusal below.
  while (seq::Size(res.contentList) < std::min(request.times, kMostFormationSteps)) {
    const auto step = TryFormationStep(player, *formation);
    // Steps already made stay paid and are answered; the refusal is only for a request whose very
    // first step was impossible.
    if (!step) break;
    res.contentList.push_back(step);
  }
  if (res.contentList.empty()) throw Refusal("この陣形は強化できません。");
  return res;
}
LUMO_ENDPOINT(Endpoints::FormationEnhance, MergeFormation);

MusicForceDlRes GrantDefaultMemories(Player& player, const MusicForceDlReq& request) {
  MusicForceDlRes res;
  // Distinct keeps an id that is sent twice from being granted and listed twice.
  for (const int musicMstId : seq::Distinct(request.musicMstIdList)) {
    // Only memories named in this table can be asked for, which keeps the request from granting
    // any other music.
    Require(FindMaster(player, &MusicForceDlMstRecord::musicMstId, musicMstId));
    ObtainedStuffs obtained;
    Grant(player, {"music", musicMstId, 1}, obtained);
    // The answer takes the player's own row, so the lookup has to follow the grant; what Grant
    // collects in `obtained` is not used.
    res.musicData.push_back(FindOwn(player, &MusicDataRecord::musicMstId, musicMstId));
  }
  return res;
}
LUMO_ENDPOINT(Endpoints::MusicForceDl, GrantDefaultMemories);

}  // namespace
}  // namespace Lumo::Server
