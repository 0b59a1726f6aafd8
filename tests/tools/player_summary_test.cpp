#include "tools/drive/player_summary.h"

#include <gtest/gtest.h>

#include "base/strings.h"

namespace Lumo::Drive {
namespace {

constexpr int64_t kNever = -62135596800;  // a time never set, as the server packs it

struct Play {
  uint32_t playerId = 1001;
  int firstRowId = 11;                // the id of the first row made, which shifts as calls are sent again
  std::vector<int> battles = {3, 1};  // their statuses: 1 matched, 3 won, 4 lost
  int64_t presentReceived = 1790000000;
  int cupPoints = -1;  // the cup's record, made as its screen first opens; -1: never opened
};

std::string N(int64_t number) { return std::to_string(number); }

// The arena's record, its battles, a present, a raid, a labyrinth and the cup, as the server keeps them after a play.
std::vector<Document> Records(const Play& play) {
  const std::string me = N(play.playerId);
  std::vector<std::string> battles;
  int rowId = play.firstRowId;
  for (const int status : play.battles) {
    const std::string winner = status == 3 ? me : status == 4 ? "910001" : "0";
    battles.push_back(R"({"pvpBattleDataId":)" + N(rowId) + R"(,"playerUserId":)" + me + R"(,"opponentUserId":)" +
                      N(910000 + rowId) + R"(,"winnerUserId":)" + winner + R"(,"status":)" + N(status) +
                      R"(,"finishedTime":)" + N(status == 1 ? kNever : 1790000000 + rowId) + "}");
    ++rowId;
  }
  std::vector<Document> records = {
      {"player", "PvpDataRecord[]", R"([{"userId":)" + me + R"(,"point":60,"win":1,"pvpDataId":2}])"},
      {"player", "PvpBattleDataRecord[]", "[" + str::Join(battles, ",") + "]"},
      {"player", "PresentDataRecord[]",
       R"([{"presentDataId":)" + N(rowId) + R"(,"num":5000,"receivedTime":)" + N(play.presentReceived) + "}]"},
      {"world", "RaidBattle[]",
       R"([{"id":)" + N(rowId + 1) + R"(,"ownerUserId":)" + me +
           R"(,"entrants":[{"userId":900001,"totalDamage":99},{"userId":)" + me + R"(,"totalDamage":0}]}])"},
      {"player", "WorldBossUserDataRecord[]", R"([{"maxScore":)" + N(rowId * 100) + R"(,"challengeCount":1}])"}};
  if (play.cupPoints >= 0) {
    records.push_back({"player", "ChallengeCupUserDataRecord",
                       R"({"point":)" + N(play.cupPoints) + R"(,"totalWin":0,"totalLose":0})"});
  }
  return records;
}

std::string SummaryOf(const Play& play) { return Summary(Records(play), play.playerId); }

TEST(PlayerSummaryTest, LeavesOutTheIdsTimesAndUnfoughtBattlesThatTwoPlaysOfARoadDifferIn) {
  const std::string once = SummaryOf({});
  // A second account, whose rows were handed out later, that received the present at another time and had one more
  // opponent matched before it fought, after a search sent again; a labyrinth battle that ran longer; the cup's screen
  // opened.
  EXPECT_EQ(
      SummaryOf(
          {.playerId = 1002, .firstRowId = 40, .battles = {1, 3, 1}, .presentReceived = 1790000500, .cupPoints = 0}),
      once);
  EXPECT_EQ(once.find("DataId\":1"), std::string::npos) << once;
  EXPECT_NE(once.find(R"("winnerUserId":"me")"), std::string::npos) << once;
  EXPECT_NE(once.find(R"("userId":900001)"), std::string::npos) << once;
}

TEST(PlayerSummaryTest, ShowsABattleLostOrFoughtTwiceAPresentLeftWaitingAndCupPoints) {
  const std::string once = SummaryOf({});
  for (const Play& other :
       {Play{.battles = {4, 1}}, Play{.battles = {3, 3, 1}}, Play{.presentReceived = kNever}, Play{.cupPoints = 30}}) {
    EXPECT_NE(SummaryOf(other), once);
  }
}

}  // namespace
}  // namespace Lumo::Drive
