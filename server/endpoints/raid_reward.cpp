// A raid's rewards, received once its battle is over: for opening it, joining, the last hit, the most damage and a
// share by the damage dealt.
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

// Pays one entrant's rewards for a finished raid. The handler loads the battle and the requester's
// entrant, makes its refusals before marking anything, and then, if the boss is down, passes each
// reward type the player qualifies for through one helper. That helper grants the reward into the
// list the response already holds and builds the record for the answer. A mission counter moves at
// the end whether or not the boss fell.
constexpr int kRaidRewardMission = 340001;

}  // namespace

namespace {

// Returns null when the stage has no valid row of this type; nothing is granted then and the
// response field stays empty.
Shared<Raid::RaidBattleRewardMstRecord> GrantReward(Player& player, const RaidBattle& battle, const std::string& type,
                                                    double factor, double share, ObtainedStuffs& obtained) {
  const auto row = seq::Find(player.Master<RaidBattleRewardMstRecord>(), [&](const auto& reward) {
    return reward->raidStageMstId == battle.raidStageMstId && reward->type == type && reward->valid == 1;
  });
  if (!row) return nullptr;
  // Truncated first, then raised to at least 1: 50 at share 0.25 and factor 1.5 is 18.75, so 18,
  // while 10 at share 0.01 still gives 1.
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
  if (!mine) throw Refusal("このバトルには参加していません。");
  if (mine->isReceived) throw Refusal("この報酬はすでに受け取っています。");
  if (IsRunning(player, *battle)) throw Refusal("バトルはまだ終わっていません。");
  if (player.Now() >= battle->receiveLimitTime) throw Refusal("受け取り期限が過ぎています。");
  // Set before the boss is looked at, so a lost battle is also received only once, with an empty
  // reward list.
  mine->isReceived = true;

  RaidBattleRewardRes res{.rewardItemList = MakeShared<ObtainedStuffs>()};
  if (BossHp(player, *battle) == 0) {
    ObtainedStuffs& obtained = *res.rewardItemList;
    const double factor = RewardFactor(player, battle->raidMstId);
    const bool isOwner = battle->ownerUserId == static_cast<int>(player.Id());
    int top = 0;
    // Equal totals share the top: with 500, 500 and 200, both entrants at 500 get the damage
    // reward.
    for (const auto& entrant : battle->entrants) top = std::max(top, entrant->totalDamage);
    if (isOwner) res.createReward = GrantReward(player, *battle, "create", factor, 1, obtained);
    if (isOwner) res.addCreateReward = GrantReward(player, *battle, "addCreate", factor, 1, obtained);
    res.entryReward = GrantReward(player, *battle, "entry", factor, 1, obtained);
    if (battle->lastHitUserId == static_cast<int>(player.Id()))
      res.defeatReward = GrantReward(player, *battle, "defeat", factor, 1, obtained);
    // If nobody dealt damage, top is 0; the first test keeps idle entrants from matching it.
    if (mine->totalDamage > 0 && mine->totalDamage == top)
      res.damageReward = GrantReward(player, *battle, "damage", factor, 1, obtained);
    if (mine->totalDamage > 0) {
      // The cast avoids integer division, which would turn 2500 of 10000 into 0 instead of 0.25.
      const double share = static_cast<double>(mine->totalDamage) / std::max(1, Boss(player, *battle)->hp);
      res.contributeReward = GrantReward(player, *battle, "contribute", factor, share, obtained);
    }
  }
  if (FindMaster(player, &MissionMstRecord::missionMstId, kRaidRewardMission)) {
    const auto progress = MissionProgress(player, kRaidRewardMission);
    // The title is reported only on the step from 0 to 1; later receipts just raise the count.
    if (++progress->currentCount == 1) {
      res.achievementMissionTitleList.push_back(
          Require(FindMaster(player, &MissionMstRecord::missionMstId, kRaidRewardMission))->missionTitle);
    }
  }
  return res;
}
LUMO_ENDPOINT(Endpoints::ReceiveRaidBattleReward, ReceiveReward);

}  // namespace
}  // namespace Lumo::Server::RaidBattles
