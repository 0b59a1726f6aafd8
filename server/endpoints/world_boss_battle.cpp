// A world boss's battle from start to finish: the boss's waves, the helpers' assistance and the score.
#include <algorithm>
#include <limits>

#include "api/records/battle_status.h"
#include "api/records/world_boss_records.h"
#include "data/master/records/card.h"
#include "data/master/records/world_boss.h"
#include "data/player/records/card_records.h"
#include "server/battle/battle_deck.h"
#include "server/battle/battle_waves.h"
#include "server/endpoints/world_boss.h"
#include "server/frame/endpoint.h"
#include "server/player/decks.h"
#include "server/player/friends.h"
#include "server/player/inventory.h"
#include "server/player/points.h"
#include "server/player/rows.h"
#include "server/tables.h"

namespace Lumo::Server::WorldBosses {

namespace {

namespace Wire = Model::Battle;
// In percentage points, like the attackValue it is added to; AssistRatio divides the sum by 100 at
// the end.
constexpr double kAdvantageBonus = 10;
// Finish accepts a battle only while it is kRunning, and moves it to one of the other two, so each
// battle is settled once.
constexpr int kRunning = 1, kFinished = 2, kEscaped = 3;
constexpr size_t kHelpersKept = 4;  // the battles begun last, of which only one is running unless the client was lost

}  // namespace

// The friend points that a battle's helper gives when the battle is finished, as the helper list offered them.
struct BossBattleHelper {
  // The key by which TakeHelperPoints finds the entry again when the battle ends.
  int worldBossBattleDataId = 0;
  int friendPoint = 0;
};
LUMO_RECORD(BossBattleHelper, void, worldBossBattleDataId, friendPoint);
LUMO_RECORD_TYPE(BossBattleHelper);

namespace {

Shared<Wire::EnemyUnitData> Enemy(Player& player, int worldBossEnemyMstId, int position) {
  const auto row = Require(FindMaster(player, &WorldBossEnemyMstRecord::worldBossEnemyMstId, worldBossEnemyMstId));
  return BossEnemy(player, *row, row->worldBossEnemyMstId, position);
}

// Start sends these waves to the client and HighestScore adds up their HP, so the score limit
// comes from the same enemies that the player was given.
SharedList<Wire::AdventWaveData> Waves(Player& player, int worldBossMstId) {
  SharedList<Wire::AdventWaveData> waves;
  const auto rows =
      FindAll(player.Master<WorldBossBattleMstRecord>(), &WorldBossBattleMstRecord::worldBossMstId, worldBossMstId);
  // The sort is what makes back() the final wave, which gets the boss music. back() is read only
  // inside the loop, so never on an empty list.
  const auto ordered = seq::SortedBy(rows, [](const auto& row) { return row->waveNum; });
  for (const auto& row : ordered) {
    const bool isLast = row == ordered.back();
    const auto wave =
        MakeShared<Wire::AdventWaveData>(Wire::AdventWaveData{.adventWaveId = row->worldBossBattleMstId,
                                                              .waveNo = row->waveNum,
                                                              .backgroundImg = row->backgroundImg,
                                                              .isGround = row->isGround,
                                                              .bgmCue = isLast ? "bgm_boss_01" : "bgm_battle_01"});
    int position = 0;
    for (const int id : row->GetEnemiesMstId()) {
      // Counted before the test for 0, so an empty place still takes its number: ids 5, 0, 7 put
      // enemies at positions 1 and 3.
      ++position;
      if (id != 0) wave->enemyUnitData.push_back(Enemy(player, id, position));
    }
    waves.push_back(wave);
  }
  return waves;
}

// The support cards' bonus to attack, as a share, which the battle turns into percent: each card's by its level, and
// more for a weakness of the boss.
double AssistRatio(Player& player, int deckDataId, int worldBossMstId) {
  // For example, two cards whose levels give 5 and 3, one of them matching a weakness, make (5 + 3
  // + 10) / 100 = 0.18.
  const auto weak =
      FindAll(player.Master<WorldBossWeaknessRecord>(), &WorldBossWeaknessRecord::worldBossMstId, worldBossMstId);
  double ratio = 0;
  for (const auto& place : SupportOf(player, deckDataId)) {
    const auto card = FindOwn(player, &CardDataRecord::cardDataId, place->cardDataId);
    // A support place whose card the player does not have adds nothing, and the remaining places
    // still count.
    if (!card) continue;
    if (const auto buff = FindMaster(player, &WorldBossSupportDeckBuffMstRecord::level, card->level))
      ratio += buff->attackValue;
    const auto master = FindMaster(player, &CardMstRecord::cardMstId, card->cardMstId);
    // The bonus is added at most once for a card, and applies even where its level has no buff
    // row.
    if (master && Find(weak, &WorldBossWeaknessRecord::attribute, master->attribute)) ratio += kAdvantageBonus;
  }
  return ratio / 100;
}

// The request names an opening, and the boss follows from it. The checks run from the opening
// through the party and the daily limit to the stamina; after that the challenge is counted, the
// running battle is stored for Finish, and the battle data is built for the client.
StartWorldBossBattleRes Start(Player& player, const StartWorldBossBattleReq& request) {
  const auto opening =
      Require(FindMaster(player, &WorldBossOpenDataRecord::worldBossOpenDataId, request.worldBossOpenDataId));
  if (!IsOpen(player, *opening)) throw Refusal("この迷宮は現在挑戦できません。");
  const auto boss = Require(FindMaster(player, &WorldBossMstRecord::worldBossMstId, opening->worldBossMstId));
  const auto deck = BossDeck(player, boss->worldBossMstId);
  if (!deck) throw Refusal("専用パーティが編成されていません。");
  const auto members = MembersOfDeck(player, deck->deckDataId);
  // The emptiness test must come first, as members[0] needs an element. The first member has to
  // stand in slot 1, the leader's place.
  if (members.empty() || members[0].slot != 1) throw Refusal("リーダーが設定されていません。");
  // The count covers all bosses but is compared with this boss's limit: with a limit of 3, two
  // challenges against another boss and one against this one already refuse the next.
  if (ChallengesToday(player) >= boss->challengeableCount)
    throw Refusal("これ以上挑戦できません。" + boss->title + "への挑戦は1日" +
                  std::to_string(boss->challengeableCount) + "回までです。");
  // Spend both checks and takes the stamina, so it stands after the refusals above, which then
  // cost the player nothing, and before the challenge is counted.
  if (!Points::Spend(player, Point::Ap, boss->stamina)) throw Refusal("冒険ポイントが足りません。");

  const auto standing = Standing(player, boss->worldBossMstId);
  // The count and lastChallengeTime have to change together: Standing clears a count whose last
  // challenge was not today, which would undo this one.
  ++standing->challengeCount;
  standing->lastChallengeTime = standing->updatedTime = player.Now();

  const auto battle = AddRow<WorldBossBattleDataRecord>(player);
  battle->worldBossBattleDataId = player.NextId();
  battle->worldBossOpenDataId = opening->worldBossOpenDataId;
  battle->worldBossMstId = boss->worldBossMstId;
  battle->status = kRunning;
  battle->stamina = boss->stamina;

  const auto data = MakeShared<Wire::AdventBattleData>();
  data->adventWaveData = Waves(player, boss->worldBossMstId);
  data->deckData = BattleDeck(player, members, kBossDeckSlots);
  data->assistUpAtkRatio = AssistRatio(player, deck->deckDataId, boss->worldBossMstId);
  // A friendUserId of 0 or less means a battle without a helper; no points entry is kept for it.
  if (request.friendUserId > 0) {
    // The helper must be among the player's own stored helper rows, and the points are taken from
    // that row, not from the request.
    const auto helper = Require(
        Find(player.Rows<QuestFriendListDataRecord>(), &QuestFriendListDataRecord::userId, request.friendUserId));
    data->deckData->friendData = BattleFriend(player, *helper);
    battle->friendUserId = helper->userId;
    auto& helpers = player.Rows<BossBattleHelper>();
    // New entries go to the back, so the front one is the oldest. With four kept, a fifth pushes
    // out the first, and finishing that older battle then yields no helper points.
    if (helpers.size() >= kHelpersKept) helpers.erase(helpers.begin());
    helpers.push_back(
        MakeShared<BossBattleHelper>(BossBattleHelper{battle->worldBossBattleDataId, helper->friendPoint}));
  }
  return {.worldBossBattleDataId = battle->worldBossBattleDataId, .adventBattleData = data};
}
LUMO_ENDPOINT(Endpoints::StartWorldBossBattle, Start);

// The first score rank, in table order, that the score reaches; none for no score, as the result lists none then.
Shared<WorldBossScoreRankMstRecord> RankOf(Player& player, int worldBossMstId, int score) {
  // Table order decides, so a boss's ranks must be listed from the highest score down: with 3000
  // before 1000, a score of 3500 gets the first and 2000 the second. A score below every rank
  // gives null as well.
  if (score <= 0) return nullptr;
  return seq::Find(player.Master<WorldBossScoreRankMstRecord>(),
                   [&](const auto& rank) { return rank->worldBossMstId == worldBossMstId && score >= rank->score; });
}

// The helper's points of the battle, which its finish takes, once.
int TakeHelperPoints(Player& player, int worldBossBattleDataId) {
  // Held by reference, since the erase below has to change the player's stored rows and not a
  // copy.
  auto& helpers = player.Rows<BossBattleHelper>();
  const auto kept = Find(helpers, &BossBattleHelper::worldBossBattleDataId, worldBossBattleDataId);
  if (!kept) return 0;
  // The entry leaves the list, but kept still refers to it, so its points can be read afterwards.
  // A second call for the same battle finds nothing and returns 0.
  std::erase(helpers, kept);
  return kept->friendPoint;
}

int HelperFollowers(Player& player, int helperUserId) {
  const auto profile = FindMaster(player, &HelperProfileRecord::userId, helperUserId);
  // A battle without a helper, or a helper without a profile, counts as 0 followers.
  return profile ? profile->followers : 0;
}

// The score is the HP that the enemies lost, so no battle scores more than all of its waves' enemies have.
int HighestScore(Player& player, int worldBossMstId) {
  // Summed in 64 bits because several large HP values could overflow an int; the total is capped
  // at the largest int only when it is returned.
  int64_t total = 0;
  for (const auto& wave : Waves(player, worldBossMstId))
    for (const auto& enemy : wave->enemyUnitData) total += enemy->hp;
  return static_cast<int>(std::min<int64_t>(total, std::numeric_limits<int>::max()));
}

// Settles a running battle in two stages. The battle itself is always closed with its score once
// the checks pass; the standing, the exp and the rewards follow only if the opening is still open.
FinishWorldBossBattleRes Finish(Player& player, const FinishWorldBossBattleReq& request) {
  const auto battle = FindOwn(player, &WorldBossBattleDataRecord::worldBossBattleDataId, request.worldBossBattleDataId);
  // An unknown battle and one already ended carry the same code, which sets them apart from the
  // refusals further down.
  if (!battle) throw Refusal(kBattleOutcomeKnownCode, "このバトルは見つかりません。");
  if (battle->status != kRunning) throw Refusal(kBattleOutcomeKnownCode, "このバトルはすでに終了しています。");
  const auto opening =
      Require(FindMaster(player, &WorldBossOpenDataRecord::worldBossOpenDataId, battle->worldBossOpenDataId));
  const auto boss = Require(FindMaster(player, &WorldBossMstRecord::worldBossMstId, battle->worldBossMstId));
  // Both score checks come before the first change to the battle, so a refused score leaves it
  // running and a valid one can still be sent.
  if (request.score < 0) throw Refusal("スコアが正しくありません。");
  if (request.score > HighestScore(player, boss->worldBossMstId))
    throw Refusal("スコアが敵の体力の合計を超えています。");
  battle->status = request.isEscape ? kEscaped : kFinished;
  battle->score = request.score;
  battle->updatedTime = player.Now();
  // Taken before the outcome is looked at, so the entry is used up even when a retreat or a closed
  // opening means that the points are not granted.
  const int helperPoints = TakeHelperPoints(player, battle->worldBossBattleDataId);

  FinishWorldBossBattleRes response;
  response.worldBossBattleData = battle;
  response.rewardItemList = MakeShared<ObtainedStuffs>();
  response.ownFollowCount = FollowCount(player);
  response.helperFollowerCount = HelperFollowers(player, battle->friendUserId);
  // Judged at the finish, not at the start: a battle begun in time but ended at or after closeTime
  // keeps its score in its own row, while the standing stays as it was and no exp or reward is
  // given.
  if (!IsOpen(player, *opening)) {
    response.errorMessage = "開催期間が終了したため、スコアは記録されませんでした。";
    return response;
  }
  const auto standing = Standing(player, boss->worldBossMstId);
  // Only the best score is kept, so a weaker battle never lowers it. The ranking reward works out
  // the player's place from this value.
  standing->maxScore = std::max(standing->maxScore, battle->score);
  standing->updatedTime = player.Now();
  // A retreat gives neither exp nor helper points, though its score has already counted towards
  // the best one.
  if (!request.isEscape) {
    battle->exp = boss->exp;
    AddPlayerExp(player, boss->exp);
    // The helper's points come with the finish, as with a stage's victory.
    if (helperPoints > 0) Grant(player, {"friendPoint", 0, helperPoints}, *response.rewardItemList);
  }
  // A retreat that records its score earns the score's rank as a finish does: its result lists that reward.
  if (const auto rank = RankOf(player, boss->worldBossMstId, battle->score)) {
    // Only the rewards of the one rank found are granted; those of lower ranks are not added to
    // them.
    for (const auto& reward :
         FindAll(player.Master<WorldBossScoreRankRewardMstRecord>(),
                 &WorldBossScoreRankRewardMstRecord::worldBossScoreRankMstId, rank->worldBossScoreRankMstId))
      Grant(player, {reward->presentType, reward->objectId, reward->num}, *response.rewardItemList);
  }
  response.userData = player.One<UserDataRecord>();
  response.rewardDiff = MakeShared<RewardDiff>();
  return response;
}
LUMO_ENDPOINT(Endpoints::FinishWorldBossBattle, Finish);

}  // namespace
}  // namespace Lumo::Server::WorldBosses
