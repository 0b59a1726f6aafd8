// Treasure boxes: each schedule has one door standing at a time, broken by hammers; a broken door gives its box and
// the schedule's next door stands in its place.
#include <algorithm>
#include <limits>

#include "api/records/treasure_box_records.h"
#include "data/player/records/card_records.h"
#include "server/frame/endpoint.h"
#include "server/player/inventory.h"
#include "server/player/rows.h"
#include "server/tables.h"

namespace Lumo::Server {
namespace {

// Runs the treasure box doors: lists the door standing in each running schedule and lets hammers
// damage one until it breaks. A door row is created the moment it is first needed, and the next
// one is found by walking the schedule's boxes in order, so openFlg alone decides which door
// stands. A play first checks and adds up all hammers, then charges them, stores the damage and,
// at the box's HP, opens the door and grants its rewards.
constexpr int kAlreadyOpen = 101;
constexpr int kOtherSchedule = 102;
constexpr int kTooFewHammers = 103;
constexpr int kGoldBox = 2;
constexpr int kCutInPercent = 50;

// The start is inclusive and the close exclusive: at closeTime itself the schedule no longer runs.
bool IsRunning(Player& player, const TreasureBoxScheduleMstRecord& schedule) {
  return schedule.valid == 1 && schedule.startTime <= player.Now() && player.Now() < schedule.closeTime;
}

SharedList<TreasureBoxMstRecord> BoxesOf(Player& player, int scheduleId) {
  // Keeps the order of the master rows, which is the order in which the doors appear.
  return seq::Where(player.Master<TreasureBoxMstRecord>(),
                    [&](const auto& box) { return box->valid == 1 && box->treasureBoxScheduleMstId == scheduleId; });
}

Shared<TreasureBoxUserDataRecord> AddDoor(Player& player, const TreasureBoxMstRecord& box) {
  const auto door = AddRow<TreasureBoxUserDataRecord>(player);
  door->treasureBoxUserDataId = player.NextId();
  door->treasureBoxMstId = box.treasureBoxMstId;
  return door;
}

// The door of the schedule that stands now: the first box not yet opened, issued when the player first comes.
Shared<TreasureBoxUserDataRecord> CurrentDoor(Player& player, int scheduleId) {
  const auto boxes = BoxesOf(player, scheduleId);
  for (const auto& box : boxes) {
    const auto door = FindOwn(player, &TreasureBoxUserDataRecord::treasureBoxMstId, box->treasureBoxMstId);
    // With the first box opened and no row for the second, the second's door is added and
    // returned. Null comes back only when all boxes are open or the schedule has none.
    if (!door) return AddDoor(player, *box);
    if (door->openFlg == 0) return door;
  }
  return nullptr;
}

TreasureBoxIndexRes Index(Player& player, const TreasureBoxIndexReq&) {
  TreasureBoxIndexRes response;
  for (const auto& schedule : player.Master<TreasureBoxScheduleMstRecord>()) {
    if (!IsRunning(player, *schedule)) continue;
    // Not a pure read: a first visit issues the door. A schedule with all its boxes opened is left
    // out of the list.
    if (const auto door = CurrentDoor(player, schedule->treasureBoxScheduleMstId))
      response.treasureBoxUserDataList.push_back(door);
  }
  return response;
}
LUMO_ENDPOINT(Endpoints::TreasureBoxIndex, Index);

// The attack belongs to the pair of box and item, so the same hammer can hit differently on
// another box, or not be usable there.
int HammerAttack(Player& player, int treasureBoxMstId, int itemMstId) {
  const auto row = seq::Find(player.Master<TreasureBoxOpenItemMstRecord>(), [&](const auto& each) {
    return each->valid == 1 && each->treasureBoxMstId == treasureBoxMstId && each->itemMstId == itemMstId;
  });
  if (!row) throw Refusal("この宝物庫には使えないアイテムです。");
  return row->attack;
}

void Open(Player& player, TreasureBoxUserDataRecord& door, const TreasureBoxMstRecord& box,
          TreasureBoxPlayRes& response) {
  // Must come before the CurrentDoor call below, which would otherwise find this same door still
  // standing.
  door.openFlg = 1;
  ObtainedStuffs obtained;
  for (const auto& reward : FindAll(player.Master<TreasureBoxRewardRecord>(),
                                    &TreasureBoxRewardRecord::treasureBoxMstId, box.treasureBoxMstId)) {
    Grant(player, {reward->presentType, reward->objectId, reward->num, "宝物庫"}, obtained);
    response.treasureBoxPresentList.push_back(
        MakeShared<TreasureBoxPresentList>(reward->presentType, reward->objectId, reward->num));
  }
  response.cardDataList = obtained.cardDataList;
  response.itemDataList = obtained.itemDataList;
  response.presentDataList = obtained.presentDataList;
  // The type is tested first, so other boxes do not draw a random number.
  response.isCutIn = box.treasureBoxType == kGoldBox && player.Random().Range(0, 100) < kCutInPercent;
  if (const auto next = CurrentDoor(player, box.treasureBoxScheduleMstId))
    response.treasureBoxUserDataList.push_back(next);
}

TreasureBoxPlayRes Play(Player& player, const TreasureBoxPlayReq& request) {
  const auto door =
      Require(FindOwn(player, &TreasureBoxUserDataRecord::treasureBoxUserDataId, request.treasureBoxUserDataId));
  const auto box = Require(FindMaster(player, &TreasureBoxMstRecord::treasureBoxMstId, door->treasureBoxMstId));
  if (door->openFlg != 0) throw Refusal(kAlreadyOpen, "この宝箱はすでに開いています。");
  const auto schedule =
      FindMaster(player, &TreasureBoxScheduleMstRecord::treasureBoxScheduleMstId, box->treasureBoxScheduleMstId);
  if (!schedule || !IsRunning(player, *schedule)) throw Refusal(kOtherSchedule, "この宝物庫は開催期間外です。");

  // The door's own damage and the hammers really spent decide; the client's total is what it believed before.
  int64_t damage = door->totalDamage;
  // This pass only checks and sums, so an unusable item or a short stock is refused before any
  // hammer is charged. A door at 30 hit by 3 hammers of attack 20 comes to 90.
  for (const auto& use : request.consumeItemList) {
    if (use->num < 0 || CountItem(player, use->itemMstId) < use->num)
      throw Refusal(kTooFewHammers, "ハンマーが足りません。");
    // Widened before the multiplication, so a large count times the attack does not overflow int.
    damage += int64_t{use->num} * HammerAttack(player, box->treasureBoxMstId, use->itemMstId);
  }
  TreasureBoxPlayRes response;
  for (const auto& use : request.consumeItemList) {
    // An entry of 0 passes the check above even without a stack, so it must not reach the Require
    // below.
    if (use->num == 0) continue;
    if (!Charge(player, CostType::item, use->itemMstId, use->num, "宝物庫"))
      throw Refusal(kTooFewHammers, "ハンマーが足りません。");
    const auto stack = Require(ItemStack(player, use->itemMstId));
    response.consumedItemDataList.push_back(
        MakeShared<ConsumedItemDataRecord>(static_cast<int>(stack->itemDataId), stack->userId, stack->itemMstId,
                                           stack->num, stack->expireTime, stack->createdTime, stack->updatedTime));
  }
  // Clamped while still 64 bits wide; narrowing first could wrap a huge total into a negative one.
  door->totalDamage = static_cast<int>(std::clamp<int64_t>(damage, 0, std::numeric_limits<int>::max()));
  door->updatedTime = player.Now();
  // Added before Open runs, so the door just hit comes first in the list and its successor, if
  // any, second.
  response.treasureBoxUserDataList.push_back(door);
  // Reaching the HP exactly is enough. Damage beyond it stays on this door and is not carried to
  // the next.
  if (door->totalDamage >= box->hp) Open(player, *door, *box, response);
  return response;
}
LUMO_ENDPOINT(Endpoints::TreasureBoxPlay, Play);

}  // namespace
}  // namespace Lumo::Server
