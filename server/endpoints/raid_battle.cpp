// A raid's battles: the detail of one and its call for rescue, the raid party, and a battle begun on a new or rescued
// raid and finished with the damage it dealt, bounded by what its enemies had.
#include "api/records/battle_status.h"
#include "api/records/raid_records.h"
#include "data/master/records/event.h"
#include "data/master/records/mission.h"
#include "data/master/records/raid.h"
#include "data/player/records/card_records.h"
#include "server/battle/battle_deck.h"
#include "server/battle/battle_waves.h"
#include "server/endpoints/raid.h"
#include "server/frame/endpoint.h"
#include "server/player/decks.h"
#include "server/player/friends.h"
#include "server/player/inventory.h"
#include "server/player/missions.h"
#include "server/player/points.h"
#include "server/player/rows.h"
#include "server/tables.h"

namespace Lumo::Server::RaidBattles {

namespace {

namespace Wire = Model::Battle;

// Applies to each stage by itself, and to battles the player opens; joining or re-entering an
// existing one is not counted.
constexpr int kDailyChallenges = 3;
constexpr int kFieldSlots = 3;
constexpr int kRaidSlots = 5;  // three in the field, two in reserve
constexpr int kRescueAll = 1;
constexpr int kRescueFriends = 2;

// What the party's hits are multiplied by on the stage: its own row's ratio, or 1.
double DamageUpRatio(Player& player, const RaidStageMstRecord& stage) {
  // A missing row and a ratio of 0 or less both fall back to 1, so that such a row cannot wipe out
  // the party's damage.
  const auto row =
      Find(player.Master<RaidStageDamageRecord>(), &RaidStageDamageRecord::raidStageMstId, stage.raidStageMstId);
  return row && row->damageUpRatio > 0 ? row->damageUpRatio : 1;
}

}  // namespace

namespace {

RaidBattleDetailDataRes BattleDetail(Player& player, const RaidBattleDetailDataReq& request) {
  const auto battle = BattleOf(player, request.raidBattleDataId);
  if (!MayEnter(player, *battle)) throw Refusal("このバトルには参加できません。");
  RaidBattleDetailDataRes res{.raidBattleData = RecordOf(player, *battle)};
  // Sorted as a copy, since the stored list should keep the order of joining. The stable sort
  // leaves entrants with equal damage in that order.
  auto entrants = battle->entrants;
  std::ranges::stable_sort(entrants, std::greater{}, [](const auto& entrant) { return entrant->totalDamage; });
  for (const auto& entrant : entrants) {
    // A user is in a battle once at most, so the user id can serve as the entry's id within it.
    res.raidBattleEntryDataList.push_back(
        MakeShared<RaidBattleEntryDataRecord>(RaidBattleEntryDataRecord{.raidBattleEntryDataId = entrant->userId,
                                                                        .raidBattleDataId = battle->id,
                                                                        .raidMstId = battle->raidMstId,
                                                                        .userId = entrant->userId,
                                                                        .userLeaderIcon = entrant->icon,
                                                                        .totalDamage = entrant->totalDamage,
                                                                        .entryNum = entrant->entryNum,
                                                                        .createdTime = entrant->createdTime,
                                                                        .updatedTime = player.Now()}));
  }
  return res;
}
LUMO_ENDPOINT(Endpoints::GetRaidBattleDetailData, BattleDetail);

SendRaidBattleRescueRes SendRescue(Player& player, const SendRaidBattleRescueReq& request) {
  const auto battle = BattleOf(player, request.raidBattleDataId);
  if (battle->ownerUserId != static_cast<int>(player.Id())) throw Refusal("このバトルの救援要請は出せません。");
  // A call that the client should not be able to make is thrown as a Refusal; a battle that ended
  // or was already announced can happen in normal play and returns an error text.
  if (request.target != kRescueAll && request.target != kRescueFriends)
    throw Refusal("救援要請の相手が正しくありません。");
  if (!IsRunning(player, *battle)) return {.error = "このバトルは終了しています。"};
  // Rescue is called once per battle, so a call to friends cannot be widened to everyone later.
  if (battle->status != "challenge") return {.error = "すでに救援要請を出しています。"};
  battle->status = request.target == kRescueAll ? "rescue" : "friendRescue";
  // Starts the waiting time after which the computer helper joins.
  battle->rescueTime = player.Now();
  return {.isSuccess = true};
}
LUMO_ENDPOINT(Endpoints::SendRaidBattleRescue, SendRescue);

// A new raid party starts as a copy of the main party, its memories with it.
Shared<DeckDataRecord> RaidDeck(Player& player, int raidMstId) {
  // Has to be asked before FindOrAddDeck, which adds the deck and would make the answer false in
  // every case.
  const bool isNew = !seq::Any(player.Rows<DeckDataRecord>(),
                               [&](const auto& deck) { return deck->type == "raid" && deck->objectId == raidMstId; });
  const auto deck = FindOrAddDeck(player, "raid", 1, kRaidSlots, raidMstId);
  // Done for a new deck alone; otherwise each start of a battle would overwrite the party that the
  // player has edited.
  if (isNew) CopyMainParty(player, deck->deckDataId, kRaidSlots);
  return deck;
}

RaidInitDeckRes InitializeDeck(Player& player, const RaidInitDeckReq& request) {
  // Refuses an unknown raid before a deck is created under its id.
  Require(FindMaster(player, &RaidMstRecord::raidMstId, request.raidMstId));
  const auto deck = RaidDeck(player, request.raidMstId);
  return {{}, deck, UnitsOf(player, deck->deckDataId), CardsOf(player, deck->deckDataId)};
}
LUMO_ENDPOINT(Endpoints::InitializeRaidDeck, InitializeDeck);

EditDeckRes EditRaidDeck(Player& player, const EditDeckReq& request) {
  // The units and cards in the answer are read back after saving, so the client sees what was
  // stored and not what it sent.
  const auto deck = SaveDeck(player, *Require(request.DeckData), request.DeckUnitData, request.DeckCardData);
  return {{}, deck, UnitsOf(player, deck->deckDataId), CardsOf(player, deck->deckDataId)};
}
LUMO_ENDPOINT(Endpoints::EditDeck, EditRaidDeck);

// A battle id of 0 opens a new battle on the requested stage; any other id enters an existing one.
// All refusals come before OpenBattle, so a refused start leaves no battle behind and uses up no
// challenge.
StartRaidBattleRes StartBattle(Player& player, const StartRaidBattleReq& request) {
  const bool isNew = request.raidBattleDataId == 0;
  const auto battle = isNew ? nullptr : BattleOf(player, request.raidBattleDataId);
  // For an existing battle the stage comes from the battle, and the stage id in the request is
  // ignored.
  const auto stage = Stage(player, isNew ? request.raidStageMstId : battle->raidStageMstId);
  if (battle && !MayEnter(player, *battle)) throw Refusal("このバトルには参加できません。");
  if (battle && !IsRunning(player, *battle)) throw Refusal("このバトルはすでに終了しています。");
  const auto challenge = ChallengeOf(player, *stage);
  // With a limit of 3, a count of 2 passes and becomes 3 below, and the next new battle is
  // refused. ChallengeOf has already cleared a count from an earlier day.
  if (isNew && challenge->challengeCount >= kDailyChallenges) throw Refusal("本日の挑戦回数上限に達しています。");
  // The player chooses how much CP to spend, among the amounts that the battle offers.
  if (std::ranges::find(kRaidCpChoices, request.cp) == kRaidCpChoices.end())
    throw Refusal("消費する討伐ポイントが正しくありません。");
  // The last of the checks, so that CP is not taken from a player who is refused for another
  // reason.
  if (!Points::Spend(player, Point::Cp, request.cp)) throw Refusal("討伐ポイントが足りません。");

  const auto target = isNew ? OpenBattle(player, *stage, player.Id()) : battle;
  if (isNew) {
    ++challenge->challengeCount;
    // Must be set along with the count, because ChallengeOf clears the count of a row whose date
    // is not today.
    challenge->lastCountUpTime = player.Now();
  }
  // Remembers the HP that the client is about to see, as the bound for its report. Starting again
  // before finishing replaces it, so one report is accepted for the latest start.
  Join(player, *target, player.Id(), IconOf(player))->startingHp = target->remnantHp;

  const auto deck = RaidDeck(player, stage->raidMstId);
  const auto data = MakeShared<Wire::RaidStageData>(Wire::RaidStageData{.backgroundImg = stage->backgroundImg,
                                                                        .isGround = stage->isGround != 0,
                                                                        .bgmCue = "bgm_boss_01",
                                                                        .campaignUpRatio = 0});
  data->damageUpRatio = DamageUpRatio(player, *stage);
  const double factor = RewardFactor(player, stage->raidMstId);
  // The client gets the bonus above 1 and not the factor: 1.5 is sent as 0.5, and a factor of 1 or
  // less leaves the 0.
  if (factor > 1) data->campaignUpRatio = factor - 1;
  size_t index = 0;
  // Two counters are needed: the position places the enemy on the stage and may skip empty places,
  // while the index reads the HP list, which has no gaps.
  for (const auto& [position, enemy] : EnemiesOf(player, *stage)) {
    data->enemyUnitData.push_back(BossEnemy(player, *enemy, enemy->raidEnemyMstId, position));
    data->enemyRemnantHp.push_back(target->remnantHp.at(index++));
  }
  // The raid party has five slots, but three are passed as the field's size; the other two are the
  // reserve.
  const auto wire = MakeShared<Wire::RaidBattleData>(
      Wire::RaidBattleData{.raidBattleDataId = target->id,
                           .raidStageData = data,
                           .deckData = BattleDeck(player, MembersOfDeck(player, deck->deckDataId), kFieldSlots)});
  return {.raidBattleData = wire, .raidBattleDataId = target->id};
}
LUMO_ENDPOINT(Endpoints::StartRaidBattle, StartBattle);

// A battle runs on the client, so its damage cannot be checked; but no enemy loses more than it had when the battle
// began, and the battle has no more enemies than its stage.
void RefuseImpossibleDamage(const RaidEntrant& entrant, const std::vector<int>& damages) {
  // A shorter list passes, and so does a negative entry, which Damage later turns into 0.
  const std::vector<int>& most = entrant.startingHp;
  if (damages.size() > most.size()) throw Refusal("敵の数より多くのダメージが報告されました。");
  for (size_t index = 0; index < damages.size(); ++index)
    if (damages[index] > most[index]) throw Refusal("敵の体力を超えるダメージは与えられません。");
}

FinishRaidBattleRes FinishBattle(Player& player, const FinishRaidBattleReq& request) {
  // Searched with Find and not BattleOf, so that a battle that is gone is answered with the code
  // for a known outcome, as is one that the player never joined.
  const auto battle = Find(Battles(player), &RaidBattle::id, request.raidBattleDataId);
  const auto entrant = battle ? EntrantOf(*battle, player.Id()) : nullptr;
  if (!entrant) throw Refusal(kBattleOutcomeKnownCode, "このバトルは見つかりません。");
  // An empty list means that no start is open: the result was reported before, and counting it
  // again would double the damage.
  if (entrant->startingHp.empty()) throw Refusal(kBattleOutcomeKnownCode, "このバトルの結果はすでに報告されています。");
  // Compared with the HP at the start and not the HP now, as others may have struck meanwhile. If
  // the boss began at 1000 and others dealt 700, a report of 500 is accepted and Damage cuts it to
  // 300.
  RefuseImpossibleDamage(*entrant, request.addDamageList);
  // If someone else defeated the boss during this fight, the report is accepted but adds no damage
  // and no entry, and the receive limit is not moved.
  if (battle->status != "defeat") Damage(player, *battle, *entrant, request.addDamageList);
  // Cleared after the check that reads it, which closes this start; the next report needs a new
  // StartBattle.
  entrant->startingHp.clear();
  return {.raidBattleData = RecordOf(player, *battle),
          .userData = MakeShared<UserDataRecord>(*player.One<UserDataRecord>())};
}
LUMO_ENDPOINT(Endpoints::FinishRaidBattle, FinishBattle);

}  // namespace
}  // namespace Lumo::Server::RaidBattles
