// A quest battle from its start to its report, and the tutorial's battle.
#include <cmath>

#include "api/records/quest_records.h"
#include "data/master/records/quest.h"
#include "server/battle/battle_deck.h"
#include "server/battle/battle_waves.h"
#include "server/battle/quest_rewards.h"
#include "server/frame/endpoint.h"
#include "server/player/points.h"
#include "server/player/rows.h"
#include "server/player/stones.h"

namespace Lumo::Server {
namespace {

constexpr int kStageNotOpen = 101;
// A request of this quest type builds its deck with 5 as BattleDeck's last argument, where other
// types use 3.
constexpr int kConditionsQuest = 12;
// CanContinue shows this price and Continue charges it, so both must read the same constant or the
// player is told a wrong amount.
constexpr int kContinuePrice = 50;
constexpr size_t kBattlesKept = 4;

// A part without stamina stays free, but a campaign cannot make a paid part free: the product is
// rounded down and then raised to at least 1. With a factor of 0.5, stamina 5 gives 2.5 and costs
// 2, while stamina 1 gives 0.5, rounds to 0 and costs 1.
int ApCost(Player& player, int questMstId, const QuestPartMstRecord& part) {
  if (part.stamina == 0) return 0;
  const auto factor = static_cast<float>(CampaignFactor(player, questMstId, "apDown"));
  return std::max(1, static_cast<int>(std::floor(factor * static_cast<float>(part.stamina))));
}

// One of the helpers that the player was last offered, or null.
Shared<QuestFriendListDataRecord> ChosenSupport(Player& player, const QuestToBattleDataReq& request) {
  const auto& offered = player.Rows<QuestFriendListDataRecord>();
  // The fixed helper wins when the request names both kinds. With neither id above 0 the battle
  // simply starts without support.
  if (request.fixedFriendMstId > 0)
    return Find(offered, &QuestFriendListDataRecord::fixedFriendMstId, request.fixedFriendMstId);
  return request.friendUserId > 0 ? Find(offered, &QuestFriendListDataRecord::userId, request.friendUserId) : nullptr;
}

// Makes room before adding, so the list never grows past kBattlesKept through this path: a fifth
// start drops the first battle, whether or not it was finished. A dropped battle's id is then no
// longer found by the handlers below.
void Keep(Player& player, const Shared<QuestBattle>& battle) {
  auto& battles = player.Rows<QuestBattle>();
  if (battles.size() >= kBattlesKept) battles.erase(battles.begin());
  battles.push_back(battle);
}

// Conditions that the player can run into, such as a missing leader or too little AP, come back as
// an error text in the response; a stage that is not open is thrown as a Refusal with its own
// code.
QuestToBattleDataRes Start(Player& player, const QuestToBattleDataReq& request) {
  const int sceneId = request.questSceneMstId;
  if (!FindOwn(player, &QuestProgressDataRecord::questSceneMstId, sceneId))
    throw Refusal(kStageNotOpen, "このクエストは開放されていません。");
  const auto scene = Require(FindMaster(player, &QuestSceneMstRecord::questSceneMstId, sceneId));
  const auto quest = Require(FindMaster(player, &QuestMstRecord::questMstId, scene->questMstId));
  // The part number alone is not enough to find the row, as it is matched within its scene.
  const auto part = Require(seq::Find(player.Master<QuestPartMstRecord>(), [&](const auto& row) {
    return row->questSceneMstId == sceneId && row->partNum == request.partNum;
  }));

  // A fixed deck belongs to the quest and not to the player, so the battle is recorded with deck
  // id 0 and the deck id in the request is ignored.
  const int deckDataId = part->isFixedDeck ? 0 : request.mainDeckDataId;
  const auto members =
      part->isFixedDeck ? MembersOfFixedDeck(player, sceneId, part->partNum) : MembersOfDeck(player, deckDataId);
  // The leader must be the first member and stand in slot 1. The empty test has to come first,
  // because members[0] does not exist in an empty list.
  if (members.empty() || members[0].slot != 1) return {.error = "リーダーが設定されていません。"};
  // Without a limit row the test is skipped. With a limit of 3, a clearCount of 2 still passes and
  // 3 is turned away.
  if (const auto limit = TodaysLimit(player, quest->questMstId); limit && limit->clearCount >= quest->limitClearCount)
    return {.error = "本日の挑戦回数の上限に達しています。"};
  // Payment is the last check on purpose: moved above the others, it would take AP from a player
  // who is then told that the leader is missing.
  if (!Points::Spend(player, Point::Ap, ApCost(player, quest->questMstId, *part))) return {.error = "APが足りません。"};

  // One id serves the battle data, the stored battle and the response, and the client sends it
  // back to fetch, continue or report this battle.
  const int id = player.NextId();
  const auto data = MakeShared<Model::Battle::QuestBattleData>(
      static_cast<int>(QuestBattleStatus::DuringBattle), id,
      BattlePart(player, *part, CampaignFactor(player, quest->questMstId, "dropRateUp")),
      BattleDeck(player, members, request.questType == kConditionsQuest ? 5 : 3));
  const auto battle = MakeShared<QuestBattle>(id, data, deckDataId);
  // The friend's unit goes into the deck that the client fights with, while the user id and the
  // points stay on the stored battle. Without support these fields are left as they were built.
  if (const auto support = ChosenSupport(player, request)) {
    data->deckData->friendData = BattleFriend(player, *support);
    battle->friendUserId = support->userId;
    battle->friendPoint = support->friendPoint;
  }
  // Stored only once the deck and the support are complete, so that a failure on the way here does
  // not push an older battle out of the list.
  Keep(player, battle);
  return {.isSuccess = true, .questBattleDataId = id};
}

// Reads the stored battle and changes nothing, so a client that lost its state can ask again and
// resume with the same continue count.
GetQuestBattleDataRes GetBattle(Player& player, const GetQuestBattleDataReq& request) {
  const auto battle = Require(FindOwn(player, &QuestBattle::id, request.questBattleDataId));
  return {.questBattleData = battle->data, .continueCount = battle->continueCount};
}

// Costs no AP and is not passed to Keep, so the tutorial does not push out one of the player's
// stored battles.
GetTutorialBattleDataRes GetTutorialBattle(Player& player, const GetTutorialBattleDataReq&) {
  return {.questBattleData = TutorialBattle(player)};
}

// The units that can fall in a battle: the party's, those who wait to step in, and a friend's.
int UnitsOf(const QuestBattle& battle) {
  // This sum is the upper bound for a reported deadUnitCount. Three allies, two substitutes and a
  // friend with a unit give 6; friend data without a unit adds nothing.
  const auto& deck = battle.data->deckData;
  if (!deck) return 0;
  return seq::Size(deck->allyUnitData) + seq::Size(deck->subUnitData) +
         (deck->friendData && deck->friendData->friendUnitData ? 1 : 0);
}

// A battle's report names one of the player's battles and the way it ended. A loss reported for a battle that is over
// succeeds and gives nothing, so that a stale save can always be given up; a second win is refused, as it gives
// nothing.
UpdateQuestBattleStatusRes UpdateStatus(Player& player, const UpdateQuestBattleStatusReq& request) {
  const bool isWon = request.status == QuestBattleStatus::ResultWinning;
  // The status comes from the client, so any value other than a win or a loss is turned away
  // before it can be written into the battle.
  if (!isWon && request.status != QuestBattleStatus::ResultLosing) throw Refusal("バトルの結果が正しくありません。");
  const auto battle = FindOwn(player, &QuestBattle::id, request.questBattleDataId);
  if (!battle) throw Refusal("このバトルは見つかりません。");
  if (!battle->IsRunning() && isWon) throw Refusal("このバトルの結果はすでに報告されています。");
  // The count is checked just for a win in a running battle, the one case in which the request
  // goes on to GrantVictory.
  if (battle->IsRunning() && isWon && (request.deadUnitCount < 0 || request.deadUnitCount > UnitsOf(*battle)))
    throw Refusal("倒れたキャラクターの数がパーティの人数を超えています。");
  if (battle->IsRunning()) {
    // Written before the rewards are granted, so GrantVictory receives a battle already marked as
    // won.
    battle->data->status = static_cast<int>(request.status);
    if (isWon) return GrantVictory(player, *battle, request);
  }
  return {.isSuccess = true, .userData = player.One<UserDataRecord>()};
}

CanContinueQuestBattleRes CanContinue(Player& player, const CanContinueQuestBattleReq& request) {
  const auto battle = Require(FindOwn(player, &QuestBattle::id, request.questBattleDataId));
  // Tells the client whether a continue is possible but takes no stones: a total of 50 allows it
  // in a running battle, 49 does not.
  const int held = Stones::Balance(player).Total();
  return {.isContinue = battle->IsRunning() && held >= kContinuePrice,
          .totalGem = held,
          .continueGem = kContinuePrice,
          .continueCount = battle->continueCount};
}

ContinueQuestBattleRes Continue(Player& player, const ContinueQuestBattleReq& request) {
  const auto battle = Require(FindOwn(player, &QuestBattle::id, request.questBattleDataId));
  // The order matters: the running test short-circuits, so no stones are spent on a battle that is
  // over. The count below rises only after the payment has succeeded.
  if (!battle->IsRunning() || !Stones::Spend(player, kContinuePrice, "コンティニュー")) return {};
  ++battle->continueCount;
  return {.isSuccess = true};
}

LUMO_ENDPOINT(Endpoints::QuestToBattle, Start);
LUMO_ENDPOINT(Endpoints::GetQuestBattleData, GetBattle);
LUMO_ENDPOINT(Endpoints::UpdateQuestBattleStatus, UpdateStatus);
LUMO_ENDPOINT(Endpoints::CanContinueQuestBattle, CanContinue);
LUMO_ENDPOINT(Endpoints::ContinueQuestBattle, Continue);
LUMO_ENDPOINT(Endpoints::GetTutorialBattleData, GetTutorialBattle);

}  // namespace
}  // namespace Lumo::Server
