// Raids: battles against a boss whose HP every entrant wears down together. The battles belong to no player, so they
// are kept in the world's state; each player keeps only the count of the day's challenges and the raid parties.
#include "data/master/records/raid.h"
#include "api/records/raid_records.h"
#include "data/master/records/event.h"
#include "data/master/records/mission.h"
#include "data/player/records/card_records.h"
#include "server/battle/battle_deck.h"
#include "server/battle/battle_waves.h"
#include "server/frame/endpoint.h"
#include "server/player/decks.h"
#include "server/player/friends.h"
#include "server/player/inventory.h"
#include "server/player/missions.h"
#include "server/player/points.h"
#include "server/player/rows.h"
#include "server/tables.h"

namespace Lumo::Server {
namespace {

namespace Wire = Model::Battle;
using RaidConst::RaidStatus;

constexpr int kDailyChallenges = 3;
constexpr int kFieldSlots = 3;
constexpr int kRaidSlots = 5;  // three in the field, two in reserve
constexpr int kRescueAll = 1;
constexpr int kRescueFriends = 2;
constexpr int kRaidRewardMission = 340001;
constexpr double kBattleHours = 3;
constexpr double kReceiveDays = 7;
// The computer players: one asks for rescue, the other joins the player's rescued battles after a while.
constexpr int kRescueOwner = 900001;
constexpr int kJoiningHelper = 900002;
constexpr double kJoinAfterMinutes = 30;
enum FriendStatus { kFollow = 1, kMutualFollow, kStranger };

struct RaidEntrant {
  int userId = 0;
  int totalDamage = 0;
  int entryNum = 0;
  bool isReceived = false;
  Shared<UserLeaderIconRecord> icon;
  DateTime createdTime;
  std::vector<int> startingHp;  // the enemies' HP when the entrant's last battle began: no finish deals more
};
LUMO_RECORD(RaidEntrant, void, userId, totalDamage, entryNum, isReceived, icon, createdTime, startingHp);

struct RaidBattle {
  int id = 0;
  int raidStageMstId = 0;
  int raidMstId = 0;
  int ownerUserId = 0;
  std::string status = "challenge";
  std::vector<int> remnantHp;  // by stage position; the boss's is shared by all
  int lastHitUserId = 0;
  DateTime closeTime;
  DateTime receiveLimitTime;
  DateTime rescueTime;
  DateTime createdTime;
  SharedList<RaidEntrant> entrants;
};
LUMO_RECORD(RaidBattle, void, id, raidStageMstId, raidMstId, ownerUserId, status, remnantHp, lastHitUserId, closeTime,
            receiveLimitTime, rescueTime, createdTime, entrants);

LUMO_RECORD_TYPE(RaidEntrant);
LUMO_RECORD_TYPE(RaidBattle);

SharedList<RaidBattle>& Battles(Player& player) { return player.World().Rows<RaidBattle>(); }

Shared<RaidStageMstRecord> Stage(Player& player, int raidStageMstId) {
  return Require(FindMaster(player, &RaidStageMstRecord::raidStageMstId, raidStageMstId));
}

Shared<RaidEnemyMstRecord> Enemy(Player& player, int raidEnemyMstId) {
  return Require(FindMaster(player, &RaidEnemyMstRecord::raidEnemyMstId, raidEnemyMstId));
}

// The stage's enemies by position, empty positions left out.
std::vector<std::pair<int, Shared<RaidEnemyMstRecord>>> EnemiesOf(Player& player, const RaidStageMstRecord& stage) {
  std::vector<std::pair<int, Shared<RaidEnemyMstRecord>>> enemies;
  int position = 0;
  for (const int id : stage.GetEnemiesMstId()) {
    ++position;
    if (id != 0) enemies.emplace_back(position, Enemy(player, id));
  }
  return enemies;
}

size_t BossIndex(Player& player, const RaidBattle& battle) {
  const auto enemies = EnemiesOf(player, *Stage(player, battle.raidStageMstId));
  for (size_t index = 0; index < enemies.size(); ++index)
    if (enemies[index].second->IsBossType()) return index;
  return 0;
}

Shared<RaidEnemyMstRecord> Boss(Player& player, const RaidBattle& battle) {
  return EnemiesOf(player, *Stage(player, battle.raidStageMstId)).at(BossIndex(player, battle)).second;
}

int BossHp(Player& player, const RaidBattle& battle) { return battle.remnantHp.at(BossIndex(player, battle)); }

bool IsRunning(Player& player, const RaidBattle& battle) {
  return BossHp(player, battle) > 0 && player.Now() < battle.closeTime;
}

Shared<RaidEntrant> EntrantOf(const RaidBattle& battle, int userId) {
  return Find(battle.entrants, &RaidEntrant::userId, userId);
}

bool IsFriend(Player& player, int userId) {
  if (!FindMaster(player, &HelperRecord::userId, userId)) return false;
  const auto friendship = FriendshipWith(player, userId);
  return friendship->isFollow || friendship->isFollower;
}

int FriendStatusOf(Player& player, int userId) {
  if (userId == static_cast<int>(player.Id()) || !FindMaster(player, &HelperRecord::userId, userId)) return 0;
  const auto friendship = FriendshipWith(player, userId);
  return !friendship->isFollow ? kStranger : friendship->isFollower ? kMutualFollow : kFollow;
}

// The player as others see them in a battle: the profile and the leader of the main party.
Shared<UserLeaderIconRecord> IconOf(Player& player) {
  const auto user = player.One<UserDataRecord>();
  const auto icon = MakeShared<UserLeaderIconRecord>(UserLeaderIconRecord{.userId = user->userId,
                                                                          .name = user->name,
                                                                          .level = user->level,
                                                                          .userIconMstId = user->userIconMstId,
                                                                          .symbolMstId = user->symbolMstId,
                                                                          .updatedTime = player.Now()});
  icon->CardDataMap = MakeShared<Raid::CardDataMapRecord>();
  const auto leader = seq::Find(CardsOf(player, user->mainDeckDataId),
                                [](const auto& row) { return row->deckIndex == 1 && row->cardIndex == 1; });
  if (leader) {
    if (const auto card = FindOwn(player, &CardDataRecord::cardDataId, leader->cardDataId))
      icon->CardDataMap->GearCardData = MakeShared<CardDataRecord>(*card);
  }
  return icon;
}

Shared<UserLeaderIconRecord> IconOf(const HelperRecord& helper) {
  const auto icon = MakeShared<UserLeaderIconRecord>(
      UserLeaderIconRecord{.userId = helper.userId, .name = helper.name, .level = helper.level, .symbolMstId = 1});
  icon->CardDataMap = MakeShared<Raid::CardDataMapRecord>();
  icon->CardDataMap->GearCardData = MakeShared<CardDataRecord>(CardDataRecord{
      .cardDataId = -int64_t{helper.userId}, .userId = helper.userId, .cardMstId = helper.cardMstId, .level = 20});
  return icon;
}

Shared<RaidEntrant> Join(Player& player, RaidBattle& battle, int userId, const Shared<UserLeaderIconRecord>& icon) {
  if (const auto known = EntrantOf(battle, userId)) return known;
  return battle.entrants.emplace_back(
      MakeShared<RaidEntrant>(RaidEntrant{.userId = userId, .icon = icon, .createdTime = player.Now()}));
}

void Damage(Player& player, RaidBattle& battle, RaidEntrant& entrant, const std::vector<int>& damages) {
  const size_t boss = BossIndex(player, battle);
  for (size_t index = 0; index < battle.remnantHp.size() && index < damages.size(); ++index) {
    const int dealt = std::clamp(damages[index], 0, battle.remnantHp[index]);
    battle.remnantHp[index] -= dealt;
    if (index == boss) entrant.totalDamage += dealt;
  }
  ++entrant.entryNum;
  if (battle.remnantHp.at(boss) == 0) {
    // The minions flee with their boss.
    std::ranges::fill(battle.remnantHp, 0);
    if (battle.status != "defeat") battle.lastHitUserId = entrant.userId;
    battle.status = "defeat";
    battle.receiveLimitTime = player.Now().AddDays(kReceiveDays);
  }
}

Shared<RaidBattle> OpenBattle(Player& player, const RaidStageMstRecord& stage, int ownerUserId) {
  const auto battle = Battles(player).emplace_back(
      MakeShared<RaidBattle>(RaidBattle{.id = player.call.NextId(),
                                        .raidStageMstId = stage.raidStageMstId,
                                        .raidMstId = stage.raidMstId,
                                        .ownerUserId = ownerUserId,
                                        .closeTime = player.Now().AddHours(kBattleHours),
                                        .receiveLimitTime = player.Now().AddHours(kBattleHours).AddDays(kReceiveDays),
                                        .createdTime = player.Now()}));
  for (const auto& [position, enemy] : EnemiesOf(player, stage)) battle->remnantHp.push_back(enemy->hp);
  return battle;
}

// The computer players keep one battle asking everyone for rescue, its boss at 1 HP, and join the player's rescued
// battles once they have waited a while.
void LetComputerPlayersAct(Player& player) {
  const bool hasRescue = seq::Any(Battles(player), [&](const auto& battle) {
    return battle->ownerUserId == kRescueOwner && IsRunning(player, *battle) && !EntrantOf(*battle, player.Id());
  });
  const auto owner = FindMaster(player, &HelperRecord::userId, kRescueOwner);
  const auto stages = player.Master<RaidStageMstRecord>();
  if (!hasRescue && owner && stages.size() >= 2) {
    const auto battle = OpenBattle(player, *stages[1], kRescueOwner);
    battle->status = "rescue";
    battle->rescueTime = player.Now();
    const auto entrant = Join(player, *battle, kRescueOwner, IconOf(*owner));
    const size_t boss = BossIndex(player, *battle);
    std::vector<int> damages(battle->remnantHp.size(), 0);
    damages[boss] = battle->remnantHp[boss] - 1;
    Damage(player, *battle, *entrant, damages);
  }
  const auto helper = FindMaster(player, &HelperRecord::userId, kJoiningHelper);
  if (!helper) return;
  for (const auto& battle : Battles(player)) {
    if (battle->ownerUserId != static_cast<int>(player.Id()) || battle->status == "challenge" ||
        !IsRunning(player, *battle) || EntrantOf(*battle, kJoiningHelper) ||
        player.Now() < battle->rescueTime.AddMinutes(kJoinAfterMinutes))
      continue;
    const size_t boss = BossIndex(player, *battle);
    std::vector<int> damages(battle->remnantHp.size(), 0);
    damages[boss] = std::min(Boss(player, *battle)->hp / 20, battle->remnantHp[boss] - 1);
    Damage(player, *battle, *Join(player, *battle, kJoiningHelper, IconOf(*helper)), damages);
  }
}

Shared<RaidBattleDataRecord> RecordOf(Player& player, const RaidBattle& battle) {
  const auto boss = Boss(player, battle);
  const auto stage = Stage(player, battle.raidStageMstId);
  const auto owner = EntrantOf(battle, battle.ownerUserId);
  const auto mine = EntrantOf(battle, player.Id());
  const auto raid = Require(FindMaster(player, &RaidMstRecord::raidMstId, battle.raidMstId));
  const auto position = EnemiesOf(player, *stage).at(BossIndex(player, battle)).first;
  return MakeShared<RaidBattleDataRecord>(
      RaidBattleDataRecord{.raidBattleDataId = battle.id,
                           .raidStageMstId = battle.raidStageMstId,
                           .raidMstId = battle.raidMstId,
                           .bossEnemyMstId = stage->GetEnemiesMstId().at(position - 1),
                           .bossEnemyRemnantHp = BossHp(player, battle),
                           .bossRaidEnemyAttribute = raid->attribute,
                           .raidEnemyMst = MakeShared<Raid::RaidEnemyMstRecord>(
                               Raid::RaidEnemyMstRecord{boss->name, boss->tribe, boss->prefabName, boss->materialName,
                                                        "Asset/Image/Enemy/Thum/" + boss->iconName + ".png", boss->hp}),
                           .ownerUserId = battle.ownerUserId,
                           .userLeaderIcon = owner ? owner->icon : nullptr,
                           .friendStatus = FriendStatusOf(player, battle.ownerUserId),
                           .status = mine && mine->isReceived ? "received" : battle.status,
                           .difficulty = stage->difficulty,
                           .cp = stage->stamina,
                           .startTime = battle.createdTime,
                           .closeTime = battle.closeTime,
                           .receiveLimitTime = battle.receiveLimitTime,
                           .createdTime = battle.createdTime,
                           .updatedTime = player.Now()});
}

bool IsFinishedFor(Player& player, const RaidBattle& battle) {
  const auto mine = EntrantOf(battle, player.Id());
  return mine && !mine->isReceived && !IsRunning(player, battle) && player.Now() < battle.receiveLimitTime;
}

bool IsOnTab(Player& player, const RaidBattle& battle, int tabType) {
  const bool isOwner = battle.ownerUserId == static_cast<int>(player.Id());
  const bool hasJoined = static_cast<bool>(EntrantOf(battle, player.Id()));
  if (tabType == 4) return IsFinishedFor(player, battle);
  if (!IsRunning(player, battle)) return false;
  switch (tabType) {
    case 1:
      return !isOwner && !hasJoined &&
             (battle.status == "rescue" || (battle.status == "friendRescue" && IsFriend(player, battle.ownerUserId)));
    case 2:
      return !isOwner && hasJoined;
    case 3:
      return isOwner;
    default:
      return false;
  }
}

int RewardCount(Player& player) {
  return seq::Count(Battles(player), [&](const auto& battle) { return IsFinishedFor(player, *battle); });
}

// The player's count of the stage's challenges today, reset by the day's change.
Shared<RaidUserChallengeDataRecord> ChallengeOf(Player& player, const RaidStageMstRecord& stage) {
  const auto row = FindOrAdd(player, &RaidUserChallengeDataRecord::raidStageMstId, stage.raidStageMstId);
  if (row->raidUserChallengeDataId == 0) row->raidUserChallengeDataId = player.NextId();
  row->raidMstId = stage.raidMstId;
  if (row->lastCountUpTime.Date() != player.Now().Date()) row->challengeCount = 0;
  return row;
}

RaidUserChallengeDataListRes ChallengeList(Player& player, const RaidUserChallengeDataListReq&) {
  LetComputerPlayersAct(player);
  RaidUserChallengeDataListRes res;
  for (const auto& stage : player.Master<RaidStageMstRecord>()) {
    const auto row = ChallengeOf(player, *stage);
    row->isEntry = seq::Any(Battles(player), [&](const auto& battle) {
      return battle->raidStageMstId == stage->raidStageMstId && battle->ownerUserId == static_cast<int>(player.Id()) &&
             IsRunning(player, *battle);
    });
    res.raidUserChallengeDataList.push_back(MakeShared<RaidUserChallengeDataRecord>(*row));
  }
  res.rewardCount = RewardCount(player);
  return res;
}
LUMO_ENDPOINT(Endpoints::GetRaidUserChallengeDataList, ChallengeList);

RaidTopDataRes TopData(Player& player, const RaidTopDataReq& request) {
  LetComputerPlayersAct(player);
  RaidTopDataRes res;
  for (const auto& battle : Battles(player))
    if (IsOnTab(player, *battle, request.tabType)) res.raidBattleDataList.push_back(RecordOf(player, *battle));
  res.rewardCount = RewardCount(player);
  return res;
}
LUMO_ENDPOINT(Endpoints::GetRaidTopData, TopData);

Shared<RaidBattle> BattleOf(Player& player, int64_t raidBattleDataId) {
  return Require(Find(Battles(player), &RaidBattle::id, static_cast<int>(raidBattleDataId)));
}

RaidBattleDetailDataRes BattleDetail(Player& player, const RaidBattleDetailDataReq& request) {
  const auto battle = BattleOf(player, request.raidBattleDataId);
  RaidBattleDetailDataRes res{.raidBattleData = RecordOf(player, *battle)};
  auto entrants = battle->entrants;
  std::ranges::stable_sort(entrants, std::greater{}, [](const auto& entrant) { return entrant->totalDamage; });
  for (const auto& entrant : entrants) {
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
  if (request.target != kRescueAll && request.target != kRescueFriends)
    throw Refusal("救援要請の相手が正しくありません。");
  if (!IsRunning(player, *battle)) return {.error = "このバトルは終了しています。"};
  if (battle->status != "challenge") return {.error = "すでに救援要請を出しています。"};
  battle->status = request.target == kRescueAll ? "rescue" : "friendRescue";
  battle->rescueTime = player.Now();
  return {.isSuccess = true};
}
LUMO_ENDPOINT(Endpoints::SendRaidBattleRescue, SendRescue);

Shared<DeckDataRecord> RaidDeck(Player& player, int raidMstId) {
  const auto main = player.One<UserDataRecord>()->mainDeckDataId;
  const bool isNew = !seq::Any(player.Rows<DeckDataRecord>(),
                               [&](const auto& deck) { return deck->type == "raid" && deck->objectId == raidMstId; });
  const auto deck = FindOrAddDeck(player, "raid", 1, kRaidSlots, raidMstId);
  if (!isNew) return deck;
  for (const auto& row : CardsOf(player, main)) {
    if (row->cardDataId == 0 || row->deckIndex > kRaidSlots) continue;
    PlaceCard(player, deck->deckDataId, row->deckIndex, row->cardIndex,
              FindOwn(player, &CardDataRecord::cardDataId, row->cardDataId));
  }
  return deck;
}

RaidInitDeckRes InitializeDeck(Player& player, const RaidInitDeckReq& request) {
  Require(FindMaster(player, &RaidMstRecord::raidMstId, request.raidMstId));
  const auto deck = RaidDeck(player, request.raidMstId);
  return {{}, deck, UnitsOf(player, deck->deckDataId), CardsOf(player, deck->deckDataId)};
}
LUMO_ENDPOINT(Endpoints::InitializeRaidDeck, InitializeDeck);

EditDeckRes EditRaidDeck(Player& player, const EditDeckReq& request) {
  const auto deck = SaveDeck(player, *Require(request.DeckData), request.DeckUnitData, request.DeckCardData);
  return {{}, deck, UnitsOf(player, deck->deckDataId), CardsOf(player, deck->deckDataId)};
}
LUMO_ENDPOINT(Endpoints::EditDeck, EditRaidDeck);

// The open reward-up campaign of the raid, as a factor, or 1.
double RewardFactor(Player& player, int raidMstId) {
  double factor = 1;
  for (const auto& campaign :
       FindAll(player.Master<CampaignRaidMstRecord>(), &CampaignRaidMstRecord::raidMstId, raidMstId)) {
    const auto schedule =
        FindMaster(player, &CampaignScheduleMstRecord::campaignScheduleMstId, campaign->campaignScheduleMstId);
    if (campaign->campaignType == "rewardUp" && schedule && schedule->startTime <= player.Now() &&
        player.Now() < schedule->closeTime)
      factor = campaign->value;
  }
  return factor;
}

StartRaidBattleRes StartBattle(Player& player, const StartRaidBattleReq& request) {
  const bool isNew = request.raidBattleDataId == 0;
  const auto battle = isNew ? nullptr : BattleOf(player, request.raidBattleDataId);
  const auto stage = Stage(player, isNew ? request.raidStageMstId : battle->raidStageMstId);
  if (battle && !IsRunning(player, *battle)) throw Refusal("このバトルはすでに終了しています。");
  const auto challenge = ChallengeOf(player, *stage);
  if (isNew && challenge->challengeCount >= kDailyChallenges) throw Refusal("本日の挑戦回数上限に達しています。");
  if (request.cp < 0 || !Points::Spend(player, Point::Cp, request.cp)) throw Refusal("討伐ポイントが足りません。");

  const auto target = isNew ? OpenBattle(player, *stage, player.Id()) : battle;
  if (isNew) {
    ++challenge->challengeCount;
    challenge->lastCountUpTime = player.Now();
  }
  Join(player, *target, player.Id(), IconOf(player))->startingHp = target->remnantHp;

  const auto deck = RaidDeck(player, stage->raidMstId);
  const auto data = MakeShared<Wire::RaidStageData>(Wire::RaidStageData{.backgroundImg = stage->backgroundImg,
                                                                        .isGround = stage->isGround != 0,
                                                                        .bgmCue = "bgm_boss_01",
                                                                        .campaignUpRatio = 0});
  const double factor = RewardFactor(player, stage->raidMstId);
  if (factor > 1) data->campaignUpRatio = factor - 1;
  size_t index = 0;
  for (const auto& [position, enemy] : EnemiesOf(player, *stage)) {
    data->enemyUnitData.push_back(BossEnemy(player, *enemy, enemy->raidEnemyMstId, position));
    data->enemyRemnantHp.push_back(target->remnantHp.at(index++));
  }
  const auto wire = MakeShared<Wire::RaidBattleData>(
      Wire::RaidBattleData{.raidBattleDataId = target->id,
                           .raidStageData = data,
                           .deckData = BattleDeck(player, MembersOfDeck(player, deck->deckDataId), kFieldSlots)});
  return {.raidBattleData = wire, .raidBattleDataId = target->id};
}
LUMO_ENDPOINT(Endpoints::StartRaidBattle, StartBattle);

// A battle runs on the client, so its damage cannot be checked; but no enemy loses more than it had when the battle
// began, and the battle has no more enemies than its stage.
void RefuseImpossibleDamage(Player& player, const RaidBattle& battle, const RaidEntrant& entrant,
                            const std::vector<int>& damages) {
  std::vector<int> most = entrant.startingHp;
  if (most.empty())
    for (const auto& [position, enemy] : EnemiesOf(player, *Stage(player, battle.raidStageMstId)))
      most.push_back(enemy->hp);
  if (damages.size() > most.size()) throw Refusal("敵の数より多くのダメージが報告されました。");
  for (size_t index = 0; index < damages.size(); ++index)
    if (damages[index] > most[index]) throw Refusal("敵の体力を超えるダメージは与えられません。");
}

FinishRaidBattleRes FinishBattle(Player& player, const FinishRaidBattleReq& request) {
  const auto battle = BattleOf(player, request.raidBattleDataId);
  const auto entrant = Require(EntrantOf(*battle, player.Id()));
  RefuseImpossibleDamage(player, *battle, *entrant, request.addDamageList);
  if (battle->status != "defeat") Damage(player, *battle, *entrant, request.addDamageList);
  return {.raidBattleData = RecordOf(player, *battle),
          .userData = MakeShared<UserDataRecord>(*player.One<UserDataRecord>())};
}
LUMO_ENDPOINT(Endpoints::FinishRaidBattle, FinishBattle);

Shared<Raid::RaidBattleRewardMstRecord> GrantReward(Player& player, const RaidBattle& battle, const std::string& type,
                                                    double factor, double share, ObtainedStuffs& obtained) {
  const auto row = seq::Find(player.Master<RaidBattleRewardMstRecord>(), [&](const auto& reward) {
    return reward->raidStageMstId == battle.raidStageMstId && reward->type == type && reward->valid == 1;
  });
  if (!row) return nullptr;
  const int num = std::max(1, static_cast<int>(row->num * share * factor));
  Grant(player, {row->presentType, row->objectId, num, "緊急クエスト報酬"}, obtained);
  return MakeShared<Raid::RaidBattleRewardMstRecord>(
      Raid::RaidBattleRewardMstRecord{.raidBattleRewardMstId = row->raidBattleRewardMstId,
                                      .raidMstId = battle.raidMstId,
                                      .type = type,
                                      .presentType = row->presentType,
                                      .objectId = row->objectId,
                                      .num = num,
                                      .dropRate = 100,
                                      .updatedTime = row->updatedTime});
}

RaidBattleRewardRes ReceiveReward(Player& player, const RaidBattleRewardReq& request) {
  const auto battle = BattleOf(player, request.raidBattleDataId);
  const auto mine = EntrantOf(*battle, player.Id());
  if (!mine || mine->isReceived) throw Refusal("この報酬はすでに受け取っています。");
  if (IsRunning(player, *battle)) throw Refusal("バトルはまだ終わっていません。");
  if (player.Now() >= battle->receiveLimitTime) throw Refusal("受け取り期限が過ぎています。");
  mine->isReceived = true;

  RaidBattleRewardRes res{.rewardItemList = MakeShared<ObtainedStuffs>()};
  if (BossHp(player, *battle) == 0) {
    ObtainedStuffs& obtained = *res.rewardItemList;
    const double factor = RewardFactor(player, battle->raidMstId);
    const bool isOwner = battle->ownerUserId == static_cast<int>(player.Id());
    int top = 0;
    for (const auto& entrant : battle->entrants) top = std::max(top, entrant->totalDamage);
    if (isOwner) res.createReward = GrantReward(player, *battle, "create", factor, 1, obtained);
    if (isOwner) res.addCreateReward = GrantReward(player, *battle, "addCreate", factor, 1, obtained);
    res.entryReward = GrantReward(player, *battle, "entry", factor, 1, obtained);
    if (battle->lastHitUserId == static_cast<int>(player.Id()))
      res.defeatReward = GrantReward(player, *battle, "defeat", factor, 1, obtained);
    if (mine->totalDamage > 0 && mine->totalDamage == top)
      res.damageReward = GrantReward(player, *battle, "damage", factor, 1, obtained);
    if (mine->totalDamage > 0) {
      const double share = static_cast<double>(mine->totalDamage) / std::max(1, Boss(player, *battle)->hp);
      res.contributeReward = GrantReward(player, *battle, "contribute", factor, share, obtained);
    }
  }
  if (FindMaster(player, &MissionMstRecord::missionMstId, kRaidRewardMission)) {
    const auto progress = MissionProgress(player, kRaidRewardMission);
    if (++progress->currentCount == 1) {
      res.achievementMissionTitleList.push_back(
          Require(FindMaster(player, &MissionMstRecord::missionMstId, kRaidRewardMission))->missionTitle);
    }
  }
  return res;
}
LUMO_ENDPOINT(Endpoints::ReceiveRaidBattleReward, ReceiveReward);

}  // namespace
}  // namespace Lumo::Server
