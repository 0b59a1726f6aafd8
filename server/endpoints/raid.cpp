// Raids: battles against a boss whose HP every entrant wears down together, with the computer players who ask for
// rescue and join. Here are the lists of battles; the battles are fought in raid_battle.cpp and rewarded in
// raid_reward.cpp.
#include "data/master/records/raid.h"
#include "api/records/raid_records.h"
#include "data/master/records/event.h"
#include "data/master/records/mission.h"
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

LUMO_RECORD_TYPE(RaidEntrant);
LUMO_RECORD_TYPE(RaidBattle);

namespace {

using RaidConst::RaidStatus;

// Counted from the opening of a battle; after that it is closed even if the boss still stands.
constexpr double kBattleHours = 3;
// Counted from the boss's defeat, or from the closing time if it was not defeated.
constexpr double kReceiveDays = 7;
// The computer players: one asks for rescue, the other joins the player's rescued battles after a while.
constexpr int kRescueOwner = 900001;
// Also the key that keeps the helper from joining twice, as its entrant is looked up under this
// id.
constexpr int kJoiningHelper = 900002;
// Measured from the moment the player called for rescue, not from the opening of the battle.
constexpr double kJoinAfterMinutes = 30;
// The values run 1, 2, 3 and are sent to the client by FriendStatusOf, so their order must stay. 0
// is left for the player and for users who are not helpers.
enum FriendStatus { kFollow = 1, kMutualFollow, kStranger };

// The computer players keep one battle asking everyone for rescue, its boss at 1 HP, and join the player's rescued
// battles once they have waited a while.
void LetComputerPlayersAct(Player& player) {
  // A rescue that the player has already entered does not count, so a fresh one is opened as soon
  // as the player has joined the last, and also when it closes unused.
  const bool hasRescue = seq::Any(Battles(player), [&](const auto& battle) {
    return battle->ownerUserId == kRescueOwner && IsRunning(player, *battle) && !EntrantOf(*battle, player.Id());
  });
  const auto owner = FindMaster(player, &HelperRecord::userId, kRescueOwner);
  const auto stages = player.Master<RaidStageMstRecord>();
  // The battle is opened on the second stage, hence the need for at least two; without them, or
  // without the owner's helper row, this step is skipped.
  if (!hasRescue && owner && stages.size() >= 2) {
    const auto battle = OpenBattle(player, *stages[1], kRescueOwner);
    battle->status = "rescue";
    battle->rescueTime = player.Now();
    // The owner has to join first because Damage books its hits on an entrant, and RecordOf takes
    // the owner's icon from the entrant list.
    const auto entrant = Join(player, *battle, kRescueOwner, IconOf(*owner));
    const size_t boss = BossIndex(player, *battle);
    std::vector<int> damages(battle->remnantHp.size(), 0);
    // Leaves the boss at exactly 1 HP: with 1000 HP the damage is 999. The other enemies keep
    // their full HP, as their entries stay 0.
    damages[boss] = battle->remnantHp[boss] - 1;
    Damage(player, *battle, *entrant, damages);
  }
  const auto helper = FindMaster(player, &HelperRecord::userId, kJoiningHelper);
  if (!helper) return;
  for (const auto& battle : Battles(player)) {
    // Skips battles of other owners, those whose owner has not yet called for rescue, those that
    // are over, those the helper is already in, and those whose wait has not passed. The entrant
    // test makes the helper strike once per battle.
    if (battle->ownerUserId != static_cast<int>(player.Id()) || battle->status == "challenge" ||
        !IsRunning(player, *battle) || EntrantOf(*battle, kJoiningHelper) ||
        player.Now() < battle->rescueTime.AddMinutes(kJoinAfterMinutes))
      continue;
    const size_t boss = BossIndex(player, *battle);
    std::vector<int> damages(battle->remnantHp.size(), 0);
    // A twentieth of the boss's full HP, but never the last point, so that the final hit is left
    // to the player. With 10000 HP in full and 300 left, min(500, 299) deals 299.
    damages[boss] = std::min(Boss(player, *battle)->hp / 20, battle->remnantHp[boss] - 1);
    Damage(player, *battle, *Join(player, *battle, kJoiningHelper, IconOf(*helper)), damages);
  }
}

}  // namespace

// Returns the stored list itself, not a copy: OpenBattle adds to it through this reference, and a
// battle opened by one player is seen by the others.
SharedList<RaidBattle>& Battles(Player& player) { return player.World().Rows<RaidBattle>(); }

Shared<RaidStageMstRecord> Stage(Player& player, int raidStageMstId) {
  return Require(FindMaster(player, &RaidStageMstRecord::raidStageMstId, raidStageMstId));
}

Shared<RaidEnemyMstRecord> Enemy(Player& player, int raidEnemyMstId) {
  return Require(FindMaster(player, &RaidEnemyMstRecord::raidEnemyMstId, raidEnemyMstId));
}

// Positions count from 1 and include the empty ones, but the result has no gaps. Ids 0, 7, 9 give
// the pairs (2, 7) and (3, 9), at indexes 0 and 1. The HP and damage lists follow these indexes,
// not the positions.
std::vector<std::pair<int, Shared<RaidEnemyMstRecord>>> EnemiesOf(Player& player, const RaidStageMstRecord& stage) {
  std::vector<std::pair<int, Shared<RaidEnemyMstRecord>>> enemies;
  int position = 0;
  for (const int id : stage.GetEnemiesMstId()) {
    ++position;
    if (id != 0) enemies.emplace_back(position, Enemy(player, id));
  }
  return enemies;
}

// Finds the first enemy of boss type, or falls back to the first enemy if the stage marks none.
// The index fits both EnemiesOf and remnantHp, because OpenBattle fills the HP in the same order.
size_t BossIndex(Player& player, const RaidBattle& battle) {
  const auto enemies = EnemiesOf(player, *Stage(player, battle.raidStageMstId));
  for (size_t index = 0; index < enemies.size(); ++index)
    if (enemies[index].second->IsBossType()) return index;
  return 0;
}

// On a stage without enemies, at() throws instead of reading past the end.
Shared<RaidEnemyMstRecord> Boss(Player& player, const RaidBattle& battle) {
  return EnemiesOf(player, *Stage(player, battle.raidStageMstId)).at(BossIndex(player, battle)).second;
}

int BossHp(Player& player, const RaidBattle& battle) { return battle.remnantHp.at(BossIndex(player, battle)); }

// The boss alone decides: living minions do not keep a battle running. The closing time itself no
// longer counts as open.
bool IsRunning(Player& player, const RaidBattle& battle) {
  return BossHp(player, battle) > 0 && player.Now() < battle.closeTime;
}

Shared<RaidEntrant> EntrantOf(const RaidBattle& battle, int userId) {
  return Find(battle.entrants, &RaidEntrant::userId, userId);
}

// One direction of following is enough here. A user without a helper row is not a friend, whatever
// the follow state.
bool IsFriend(Player& player, int userId) {
  if (!FindMaster(player, &HelperRecord::userId, userId)) return false;
  const Friendship friendship = FriendshipOf(player, userId);
  return friendship.isFollow || friendship.isFollower;
}

bool AsksForRescue(Player& player, const RaidBattle& battle) {
  return battle.status == "rescue" || (battle.status == "friendRescue" && IsFriend(player, battle.ownerUserId));
}

bool MayEnter(Player& player, const RaidBattle& battle) {
  return battle.ownerUserId == static_cast<int>(player.Id()) || EntrantOf(battle, player.Id()) ||
         AsksForRescue(player, battle);
}

// Someone who follows the player without being followed back is reported as a stranger, although
// IsFriend accepts them. So the shown status must not be used to decide who may answer a friends'
// rescue.
int FriendStatusOf(Player& player, int userId) {
  if (userId == static_cast<int>(player.Id()) || !FindMaster(player, &HelperRecord::userId, userId)) return 0;
  const Friendship friendship = FriendshipOf(player, userId);
  return !friendship.isFollow ? kStranger : friendship.isFollower ? kMutualFollow : kFollow;
}

Shared<UserLeaderIconRecord> IconOf(Player& player) {
  const auto user = player.One<UserDataRecord>();
  const auto icon = MakeShared<UserLeaderIconRecord>(UserLeaderIconRecord{.userId = user->userId,
                                                                          .name = user->name,
                                                                          .level = user->level,
                                                                          .userIconMstId = user->userIconMstId,
                                                                          .symbolMstId = user->symbolMstId,
                                                                          .updatedTime = player.Now()});
  icon->CardDataMap = MakeShared<Raid::CardDataMapRecord>();
  // The leader is the first card of the first unit in the main deck; without one, the icon is sent
  // with no card.
  const auto leader = seq::Find(CardsOf(player, user->mainDeckDataId),
                                [](const auto& row) { return row->deckIndex == 1 && row->cardIndex == 1; });
  if (leader) {
    // Copied, so that the icon kept in a battle goes on showing the card as it was at the time of
    // joining, even after the player levels it.
    if (const auto card = FindOwn(player, &CardDataRecord::cardDataId, leader->cardDataId))
      icon->CardDataMap->GearCardData = MakeShared<CardDataRecord>(*card);
  }
  return icon;
}

Shared<UserLeaderIconRecord> IconOf(const HelperRecord& helper) {
  const auto icon = MakeShared<UserLeaderIconRecord>(
      UserLeaderIconRecord{.userId = helper.userId, .name = helper.name, .level = helper.level, .symbolMstId = 1});
  icon->CardDataMap = MakeShared<Raid::CardDataMapRecord>();
  // The helper's card is made up here at level 20. Its id is the negated user id, such as -900001
  // for user 900001.
  icon->CardDataMap->GearCardData = MakeShared<CardDataRecord>(CardDataRecord{
      .cardDataId = -int64_t{helper.userId}, .userId = helper.userId, .cardMstId = helper.cardMstId, .level = 20});
  return icon;
}

// Joining again returns the known entrant with its damage, count and first icon, and the icon
// passed in is dropped. Callers can therefore call this on each entry without losing earlier
// results.
Shared<RaidEntrant> Join(Player& player, RaidBattle& battle, int userId, const Shared<UserLeaderIconRecord>& icon) {
  if (const auto known = EntrantOf(battle, userId)) return known;
  return battle.entrants.emplace_back(
      MakeShared<RaidEntrant>(RaidEntrant{.userId = userId, .icon = icon, .createdTime = player.Now()}));
}

// Takes damage by enemy index. A list that is too short leaves the remaining enemies untouched,
// and surplus entries are ignored.
void Damage(Player& player, RaidBattle& battle, RaidEntrant& entrant, const std::vector<int>& damages) {
  const size_t boss = BossIndex(player, battle);
  for (size_t index = 0; index < battle.remnantHp.size() && index < damages.size(); ++index) {
    // Limits a hit to what is left, so HP cannot fall below 0 and a negative entry cannot heal:
    // 500 against 300 HP deals 300, and -50 deals 0.
    const int dealt = std::clamp(damages[index], 0, battle.remnantHp[index]);
    battle.remnantHp[index] -= dealt;
    // An entrant's total, by which the detail list is ranked, counts damage to the boss alone.
    if (index == boss) entrant.totalDamage += dealt;
  }
  // Counts finished fights, even one that dealt nothing.
  ++entrant.entryNum;
  if (battle.remnantHp.at(boss) == 0) {
    // The minions flee with their boss.
    std::ranges::fill(battle.remnantHp, 0);
    // The status still holds its old value at this point, so the one who struck the boss down
    // stays on record if damage is booked again after the defeat.
    if (battle.status != "defeat") battle.lastHitUserId = entrant.userId;
    battle.status = "defeat";
    // Replaces the limit set at the opening. A boss defeated one hour in leaves seven days from
    // that hour, not seven days from the closing time.
    battle.receiveLimitTime = player.Now().AddDays(kReceiveDays);
  }
}

// The new battle has the status "challenge" and no entrants, not even its owner; callers must
// follow with Join. Its receive limit assumes that it runs out undefeated and is moved by Damage
// otherwise.
Shared<RaidBattle> OpenBattle(Player& player, const RaidStageMstRecord& stage, int ownerUserId) {
  const auto battle = Battles(player).emplace_back(
      MakeShared<RaidBattle>(RaidBattle{.id = player.call.NextId(),
                                        .raidStageMstId = stage.raidStageMstId,
                                        .raidMstId = stage.raidMstId,
                                        .ownerUserId = ownerUserId,
                                        .closeTime = player.Now().AddHours(kBattleHours),
                                        .receiveLimitTime = player.Now().AddHours(kBattleHours).AddDays(kReceiveDays),
                                        .createdTime = player.Now()}));
  // Filled in the order of EnemiesOf, which BossIndex and the damage lists rely on.
  for (const auto& [position, enemy] : EnemiesOf(player, stage)) battle->remnantHp.push_back(enemy->hp);
  return battle;
}

// Builds the battle as this player sees it: the friend status and a "received" status depend on
// who asks, while the stored battle stays unchanged.
Shared<RaidBattleDataRecord> RecordOf(Player& player, const RaidBattle& battle) {
  const auto boss = Boss(player, battle);
  const auto stage = Stage(player, battle.raidStageMstId);
  const auto owner = EntrantOf(battle, battle.ownerUserId);
  const auto mine = EntrantOf(battle, player.Id());
  const auto raid = Require(FindMaster(player, &RaidMstRecord::raidMstId, battle.raidMstId));
  // The stage's id list still has its empty positions, so the boss is looked up there by position
  // minus 1. A boss at position 2 behind an empty first place has BossIndex 0 but list index 1.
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

// Creates the row on first use; an id of 0 marks such a new row and is replaced once.
Shared<RaidUserChallengeDataRecord> ChallengeOf(Player& player, const RaidStageMstRecord& stage) {
  const auto row = FindOrAdd(player, &RaidUserChallengeDataRecord::raidStageMstId, stage.raidStageMstId);
  if (row->raidUserChallengeDataId == 0) row->raidUserChallengeDataId = player.NextId();
  row->raidMstId = stage.raidMstId;
  // Resets the count but not the date. StartBattle writes the date together with the count, and
  // without that a new challenge would be wiped on the next read.
  if (row->lastCountUpTime.Date() != player.Now().Date()) row->challengeCount = 0;
  return row;
}

Shared<RaidBattle> BattleOf(Player& player, int64_t raidBattleDataId) {
  return Require(Find(Battles(player), &RaidBattle::id, raidBattleDataId));
}

// Campaigns do not multiply: if two are open with 1.5 and 2, the later one in the master list sets
// the factor. A campaign counts from its start time up to, but not including, its close time.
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

namespace {

// Covers battles won and battles that ran out of time alike, as long as the player took part, has
// not yet received the reward and is within the receive limit.
bool IsFinishedFor(Player& player, const RaidBattle& battle) {
  const auto mine = EntrantOf(battle, player.Id());
  return mine && !mine->isReceived && !IsRunning(player, battle) && player.Now() < battle.receiveLimitTime;
}

bool IsOnTab(Player& player, const RaidBattle& battle, int tabType) {
  const bool isOwner = battle.ownerUserId == static_cast<int>(player.Id());
  const bool hasJoined = static_cast<bool>(EntrantOf(battle, player.Id()));
  // Tested before the running check, because the battles on this tab are over and would be dropped
  // by it.
  if (tabType == 4) return IsFinishedFor(player, battle);
  if (!IsRunning(player, battle)) return false;
  // The three tabs of running battles do not overlap: rescues that the player could still join,
  // battles of others already joined, and the player's own.
  switch (tabType) {
    case 1:
      return !isOwner && !hasJoined && AsksForRescue(player, battle);
    case 2:
      return !isOwner && hasJoined;
    case 3:
      return isOwner;
    default:
      return false;
  }
}

// Uses the same test as tab 4, so the number shown matches the length of that list.
int RewardCount(Player& player) {
  return seq::Count(Battles(player), [&](const auto& battle) { return IsFinishedFor(player, *battle); });
}

RaidUserChallengeDataListRes ChallengeList(Player& player, const RaidUserChallengeDataListReq&) {
  LetComputerPlayersAct(player);
  RaidUserChallengeDataListRes res;
  for (const auto& stage : player.Master<RaidStageMstRecord>()) {
    const auto row = ChallengeOf(player, *stage);
    // Marks a stage on which the player has a running battle of their own; a rescue joined there
    // does not count.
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
  // Checked before the computer players act, so that a bad request opens no battle and deals no
  // damage.
  if (request.tabType < 1 || request.tabType > 4) throw Refusal("一覧の種類が正しくありません。");
  // Runs before the list is built, so a rescue opened by this call already appears on tab 1 of the
  // same answer.
  LetComputerPlayersAct(player);
  RaidTopDataRes res;
  for (const auto& battle : Battles(player))
    if (IsOnTab(player, *battle, request.tabType)) res.raidBattleDataList.push_back(RecordOf(player, *battle));
  res.rewardCount = RewardCount(player);
  return res;
}
LUMO_ENDPOINT(Endpoints::GetRaidTopData, TopData);

}  // namespace
}  // namespace Lumo::Server::RaidBattles
