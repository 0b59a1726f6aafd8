#include <gmock/gmock.h>

#include <limits>

#include "api/records/support_records.h"
#include "base/json.h"
#include "tests/support/server_account.h"

namespace Lumo::Server {
namespace {

const std::string& kPath = Endpoints::TutorialDebugChangeStatus.path;

// What the home screen sends on every entry: each content tutorial complete.
const SupportUserTutorialFinishDataReq kAllDone{
    .questClear1_3 = 2, .questClear1_10 = 2, .questClear1_20 = 2, .questClear3_20 = 2, .gearCardLimitBreak = 2};

std::string Flags(const UserTutorialDataRecord& record) { return Json::Write(record); }

TEST(TutorialStatusChange, GivesAPlayerTheirOwnFlagsBackUnchangedAndADevelopmentServerSetsThem) {
  for (const AccountKind kind : {AccountKind::Fresh, AccountKind::Veteran}) {
    Account account(kind);
    account.Play([](Player& player) {
      const std::string before = Flags(*player.One<UserTutorialDataRecord>());
      // What the screen sends, and what no screen does: each is answered with the record as it stands.
      for (const int state : {2, 0, -1, std::numeric_limits<int>::max()}) {
        const SupportUserTutorialFinishDataReq request{.questClear1_3 = state,
                                                       .questClear1_10 = state,
                                                       .questClear1_20 = state,
                                                       .questClear3_20 = state,
                                                       .gearCardLimitBreak = state};
        const auto answer = AskAt<SupportUserTutorialDataRes>(player, kPath, request);
        ASSERT_TRUE(answer.userTutorialData);
        EXPECT_EQ(Flags(*answer.userTutorialData), before) << state;
        EXPECT_EQ(Flags(*player.One<UserTutorialDataRecord>()), before) << state;
      }
    });
    account.SetDevelopmentCalls(true);
    account.Play([](Player& player) {
      const auto answer = AskAt<SupportUserTutorialDataRes>(player, kPath, kAllDone);
      ASSERT_TRUE(answer.userTutorialData);
      EXPECT_EQ(answer.userTutorialData->questClear3_20, 2);
      EXPECT_EQ(player.One<UserTutorialDataRecord>()->questClear1_3, 2);
    });
  }
}

}  // namespace
}  // namespace Lumo::Server
