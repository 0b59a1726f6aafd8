/*
 * Refills the points by arithmetic on demand, not by a timer: each read, gain or spend first
 * brings the stored count up to the present from the time kept beside it, then works on the
 * result. Experience can raise the level, which in turn adds AP through the same path.
 */
#include "server/player/points.h"

#include <algorithm>

#include "data/master/records/card_growth.h"
#include "data/player/records/user_records.h"
#include "server/player/rows.h"

namespace Lumo::Server {

namespace {

struct Rule {
  int UserDataRecord::* count;
  DateTime UserDataRecord::* lastUpdate;
  int intervalSeconds;
  int maximum;
};

// In the order of Point. The maximum of AP comes from the player's level.
constexpr Rule Rules[] = {
    {&UserDataRecord::ap, &UserDataRecord::apLastUpdateTime, 300, 0},
    {&UserDataRecord::bp, &UserDataRecord::bpLastUpdateTime, 1800, 6},
    {&UserDataRecord::fp, &UserDataRecord::fpLastUpdateTime, 3600, 6},
    {&UserDataRecord::cp, &UserDataRecord::cpLastUpdateTime, 10800, 5},
    {&UserDataRecord::ep, &UserDataRecord::epLastUpdateTime, 180, 60},
};

const Rule& RuleOf(Point point) { return Rules[static_cast<int>(point)]; }

Shared<UserLevelMstRecord> LevelRow(Player& player, int level) {
  return FindMaster(player, &UserLevelMstRecord::level, level);
}

// Writes the recovered points into the record, keeping the part of an interval that has passed. A full count
// starts its next interval only when it drops.
int& Settle(Player& player, Point point) {
  const Rule& rule = RuleOf(point);
  UserDataRecord& user = *player.One<UserDataRecord>();
  int& count = user.*rule.count;
  DateTime& since = user.*rule.lastUpdate;
  // A count above the maximum, which a gain may leave, has nothing missing: it is neither refilled
  // nor cut back.
  const int64_t missing = std::max(Points::Maximum(player, point) - count, 0);
  const int64_t intervals =
      std::clamp<int64_t>((player.Now().ToUnixSeconds() - since.ToUnixSeconds()) / rule.intervalSeconds, 0, missing);
  count += static_cast<int>(intervals);
  // For AP, at 300 seconds an interval, 700 seconds with 5 points missing give 2 points and move
  // the time on by 600, so the other 100 count towards the next point.
  since = intervals == missing ? player.Now() : since.AddSeconds(static_cast<double>(intervals * rule.intervalSeconds));
  return count;
}

}  // namespace

int Points::Maximum(Player& player, Point point) {
  return point == Point::Ap ? Require(LevelRow(player, player.One<UserDataRecord>()->level))->ap
                            : RuleOf(point).maximum;
}

int Points::Current(Player& player, Point point) { return Settle(player, point); }

void Points::Add(Player& player, Point point, int count) { Settle(player, point) += count; }

bool Points::Spend(Player& player, Point point, int count) {
  int& held = Settle(player, point);
  // A negative count is refused, as taking it away would add points.
  if (count < 0 || held < count) return false;
  held -= count;
  return true;
}

void AddPlayerExp(Player& player, int exp) {
  UserDataRecord& user = *player.One<UserDataRecord>();
  user.exp += exp;
  while (const auto next = LevelRow(player, user.level + 1)) {
    const int needed = Require(LevelRow(player, user.level))->exp;
    if (user.exp < needed) return;
    // Added before the level rises, so the time passed until now refills only up to the old
    // level's maximum.
    Points::Add(player, Point::Ap, next->ap);
    user.exp -= needed;
    ++user.level;
  }
  // No next level is left: experience does not pile up at the last one.
  user.exp = 0;
}

}  // namespace Lumo::Server
