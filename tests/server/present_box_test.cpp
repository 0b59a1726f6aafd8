// The present box's days: a receipt is listed for 14 days and a present until it expires, home's badge counts what
// the boxes list, and what no shelf lists goes as the box next changes.
#include <gmock/gmock.h>

#include "api/records/home_records.h"
#include "api/records/present_records.h"
#include "server/frame/endpoint.h"
#include "server/player/inventory.h"
#include "server/player/presents.h"
#include "server/player/rows.h"
#include "tests/support/held_clock.h"
#include "tests/support/server_account.h"

namespace Lumo::Server {
namespace {

using testing::UnorderedElementsAre;

// Both ages count back in days from the player's own clock. A negative receivedDaysAgo leaves
// receivedTime as SendPresent set it, and isGachaBox is written to directionFlg, which decides the
// pair of lists the row can appear in.
struct AgedPresent {
  const char* name;
  int createdDaysAgo;
  int receivedDaysAgo;  // -1: waiting
  bool isGachaBox;
};

// The name given as a present's note is read back as the row's comment, so the lists can be
// compared by name and not by ids that are only known after sending.
std::vector<std::string> NamesIn(const SharedList<PresentDataRecord>& rows) {
  std::vector<std::string> names;
  for (const auto& row : rows) names.push_back(row->comment);
  return names;
}

TEST(PresentBoxRules, AReceiptIsListedForFourteenDaysAndAPresentUntilItExpires) {
  const HeldClock clock(kContentDay);
  Account(AccountKind::Fresh).Play([](Player& player) {
    // Any present the account starts with would upset the exact lists, the badge and the row count
    // below.
    player.Rows<PresentDataRecord>().clear();
    const AgedPresent presents[] = {
        {"fresh", 0, -1, false},         {"expired", 91, -1, false},    {"kept", 91, -1, true},
        {"received13", 20, 13, false},   {"received15", 20, 15, false}, {"gachaReceived15", 20, 15, true},
        {"gachaReceived1", 20, 1, true},
    };
    for (const auto& aged : presents) {
      const auto present = SendPresent(player, {.presentType = "item", .objectId = 1, .num = 1, .note = aged.name});
      // The dates are set on the row after sending, so one table can hold presents of any age
      // under the held clock.
      present->createdTime = player.Now().AddDays(-aged.createdDaysAgo);
      if (aged.receivedDaysAgo >= 0) present->receivedTime = player.Now().AddDays(-aged.receivedDaysAgo);
      present->directionFlg = aged.isGachaBox;
    }
    const auto list = [&](const char* path) {
      return NamesIn(AskAt<PresentDataRes>(player, path, PresentDataReq{}).PresentDataList);
    };
    const auto history = [&](const char* path) {
      return NamesIn(AskAt<PresentHistoryDataRes>(player, path, PresentHistoryDataReq{}).PresentDataList);
    };
    EXPECT_THAT(list(Endpoints::PresentData.path), UnorderedElementsAre("fresh"));
    // "expired" and "kept" are both 91 days old, yet only the one in the gacha box is still
    // listed.
    EXPECT_THAT(list(Endpoints::GachaPresentData.path), UnorderedElementsAre("kept"));
    EXPECT_THAT(history(Endpoints::HistoryData.path), UnorderedElementsAre("received13"));
    EXPECT_THAT(history(Endpoints::GachaHistoryData.path), UnorderedElementsAre("gachaReceived1"));
    // The badge adds up both boxes: "fresh" and "kept" wait, and receipts do not count.
    EXPECT_EQ(AskAt<HomeDataRes>(player, Endpoints::HomeData.path, HomeDataReq{}).Present->count, 2);

    // Looking changes nothing; a receive drops what no shelf lists, and the lists read as before.
    EXPECT_EQ(player.Rows<PresentDataRecord>().size(), std::size(presents));
    const int64_t fresh = FindOwn(player, &PresentDataRecord::comment, std::string("fresh"))->presentDataId;
    AskAt<PresentReceiveDataRes>(player, Endpoints::PresentReceive.path,
                                 PresentReceiveDataReq{.presentDataId = {fresh}});
    // Of the seven rows, "expired", "received15" and "gachaReceived15" were in none of the four
    // lists, so four remain.
    EXPECT_THAT(NamesIn(player.Rows<PresentDataRecord>()),
                UnorderedElementsAre("fresh", "kept", "received13", "gachaReceived1"));
    // "fresh" has moved from the waiting list to the history, which leaves "kept" alone for the
    // badge.
    EXPECT_THAT(history(Endpoints::HistoryData.path), UnorderedElementsAre("fresh", "received13"));
    EXPECT_EQ(AskAt<HomeDataRes>(player, Endpoints::HomeData.path, HomeDataReq{}).Present->count, 1);
  });
}

}  // namespace
}  // namespace Lumo::Server
