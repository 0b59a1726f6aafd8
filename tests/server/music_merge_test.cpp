/*
 * Runs the MusicEnhance call on songs of a veteran account and checks what each step costs, where
 * a run of several steps ends and when the whole call is refused. The tests write the song's level
 * and the player's money straight into the player's rows, call Merge, then compare the answer's
 * record of each step with the rows as the run left them.
 */
#include <gmock/gmock.h>

#include "api/records/music_records.h"
#include "data/master/records/music.h"
#include "data/player/records/music_data_record.h"
#include "data/player/records/user_records.h"
#include "server/player/rows.h"
#include "tests/support/server_account.h"

namespace Lumo::Server {
namespace {

MusicEnhanceListRes Merge(Player& player, int musicDataId, int times) {
  return AskAt<MusicEnhanceListRes>(player, Endpoints::MusicEnhance.path,
                                    MusicEnhanceReq{.musicDataId = musicDataId, .times = times});
}

Shared<MusicDataRecord> Song(Player& player, int musicMstId) {
  return Require(FindOwn(player, &MusicDataRecord::musicMstId, musicMstId));
}

// A reference into the player's own row, so a test can set the money before a call and read what
// the call left.
int& Money(Player& player) { return player.One<UserDataRecord>()->virtualMoney; }

std::vector<int> Levels(const MusicEnhanceListRes& answer) {
  return seq::Select(answer.contentList, [](const auto& step) { return step->MusicData->level; });
}

// The sample's table: the price is 1,000 times the level, the rate 105 - 5 x level, and level 10 the highest.
TEST(MusicMerge, EachStepPaysItsLevelAndTheFirstMemoryAtTheTopCompletesItsMission) {
  Account(AccountKind::Veteran).Play([](Player& player) {
    const auto song = Song(player, 1);
    Money(player) = 500000;
    const auto first = Merge(player, song->musicDataId, 1);
    ASSERT_EQ(first.contentList.size(), 1u);
    EXPECT_TRUE(first.contentList[0]->isSuccess);  // 100 % at level 1
    EXPECT_EQ(first.contentList[0]->UserData->virtualMoney, 499000);
    EXPECT_THAT(first.contentList[0]->achievementMissionTitleList, testing::ElementsAre("記憶を強化する"));

    // At level 7 the rate would be 105 - 35 = 70 %, so a step could fail and the levels and prices
    // expected below would vary from run to run.
    for (const auto& row : player.Master<MusicLevelMstRecord>()) row->successRate = 100;
    song->level = 7;
    const auto rest = Merge(player, song->musicDataId, 5);
    // Each step's records are its own, and the run stops at the top.
    EXPECT_EQ(Levels(rest), (std::vector{8, 9, 10}));
    EXPECT_EQ(Money(player), 499000 - 7000 - 8000 - 9000);
    EXPECT_THAT(rest.contentList[1]->achievementSubMissionTitleList, testing::IsEmpty());
    EXPECT_THAT(rest.contentList[2]->achievementSubMissionTitleList, testing::ElementsAre("記憶を初めてLv.MAXにする"));
    EXPECT_EQ(rest.contentList[0]->UserData->virtualMoney, 499000 - 7000);
    EXPECT_THROW(Merge(player, song->musicDataId, 5), Refusal);

    // Only the first memory at the top completes it.
    const auto second = Song(player, 2);
    second->level = 9;
    EXPECT_THAT(Merge(player, second->musicDataId, 1).contentList[0]->achievementSubMissionTitleList,
                testing::IsEmpty());
  });
}

TEST(MusicMerge, ItStopsWhenTheMoneyRunsOutAndRefusesWhenNoStepCanBePaid) {
  Account(AccountKind::Veteran).Play([](Player& player) {
    for (const auto& row : player.Master<MusicLevelMstRecord>()) row->successRate = 100;
    const auto song = Song(player, 2);
    song->level = 3;
    // Pays the steps from level 3 (3,000) and level 4 (4,000); the 100 left over cannot pay level
    // 5's 5,000, so two of the five steps run.
    Money(player) = 3000 + 4000 + 100;
    const auto answer = Merge(player, song->musicDataId, 5);
    EXPECT_EQ(answer.contentList.size(), 2u);
    EXPECT_EQ(Money(player), 100);
    // Not even the first step can be paid now, so the call throws instead of answering with a
    // shorter list.
    EXPECT_THROW(Merge(player, song->musicDataId, 5), Refusal);
    EXPECT_THROW(Merge(player, 999999, 1), Refusal);
    EXPECT_THROW(Merge(player, song->musicDataId, 0), Refusal);
  });
}

}  // namespace
}  // namespace Lumo::Server
