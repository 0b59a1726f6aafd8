/*
 * Checks how points that refill with time are worked out from a stored amount, the time of its
 * last update and the current server time. Each test stores one user row and reads the results
 * from RecoverTimeCalc, moving the clock instead of waiting.
 */
#include "data/player/recover_time_calc.h"
#include "data/master/records/card_growth.h"
#include "data/player/user_repositories.h"
#include "tests/support/player_data.h"

namespace Lumo {

namespace {

class RecoverTime : public PlayerDataTest {
 protected:
  RecoverTime() { InstallMaster<UserLevelMstRecord>({{.level = 1, .ap = 50}}); }
};

TEST_F(RecoverTime, APointComesAtEachWholeInterval) {
  Store<UserDataModelRepository>({{.userId = 1, .level = 1, .ap = 10, .apLastUpdateTime = now.AddSeconds(-899)}});
  // 899 seconds hold two whole intervals of 300, so 10 becomes 12. The 299 seconds left over put
  // the next point one second away.
  EXPECT_EQ(RecoverTimeCalc::recoverAp(), 12);
  EXPECT_EQ(RecoverTimeCalc::NextApRecoverTimeString(), "00:01");
  // Counts the 38 points missing up to 50 at a full interval each, without taking off the 299
  // seconds already passed.
  EXPECT_EQ(RecoverTimeCalc::TimeSpanToApFullyRecovered().TotalSeconds(), 38 * 300);

  ServerTimeUtility::SetNow(now.AddSeconds(1));
  // At 900 seconds the third interval is complete, and the wait starts again from a full five
  // minutes.
  EXPECT_EQ(RecoverTimeCalc::recoverAp(), 13);
  EXPECT_EQ(RecoverTimeCalc::NextApRecoverTimeString(), "05:00");
}

TEST_F(RecoverTime, EachKindHasItsOwnRule) {
  Store<UserDataModelRepository>({{.userId = 1,
                                   .level = 2,
                                   .ap = 7,
                                   .ep = 75,
                                   .bp = 3,
                                   .bpLastUpdateTime = now.AddMinutes(-10),
                                   .cpLastUpdateTime = now,
                                   .fp = 4,
                                   .fpLastUpdateTime = now.AddHours(-10)}});
  EXPECT_EQ(RecoverTimeCalc::TimeSpanToBpFullyRecovered().TotalMinutes(), 80);
  // The last update is now, so the wait shown is one whole interval of three hours, with an hour
  // part in the text.
  EXPECT_EQ(RecoverTimeCalc::NextCpRecoverTimeString(), "3:00:00");
  EXPECT_EQ(RecoverTimeCalc::recoverFp(), 6);
  EXPECT_EQ(RecoverTimeCalc::recoverEp(), 75);
  // There is no row for level 2.
  EXPECT_EQ(RecoverTimeCalc::recoverAp(), 7);
  // Without a level row there is no maximum to fill up to, so the stored 7 is kept and counts as
  // full.
  EXPECT_TRUE(RecoverTimeCalc::isMaxAp());
}

}  // namespace

}  // namespace Lumo
