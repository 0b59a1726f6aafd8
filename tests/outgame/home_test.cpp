/*
 * Checks rules of the home screen by calling the logic classes directly, with no screen built. The
 * tests put rows into repositories with Store(), move the clock with ServerTimeUtility::SetNow()
 * and then ask the logic what is due. Where a result has to outlive the process, Restart() stands
 * between the write and the read, so the answer must come from saved state.
 */
#include <gtest/gtest.h>

#include "core/constants/common_const.h"
#include "core/save/pref_store_key.h"
#include "data/master/home_repositories.h"
#include "data/master/radio_repositories.h"
#include "data/player/character_repositories.h"
#include "data/player/user_repositories.h"
#include "outgame/home/banner_link_logic.h"
#include "outgame/home/home_radio_logic.h"
#include "outgame/login_bonus/login_bonus_logic.h"
#include "outgame/tutorial/tutorial_manager.h"
#include "outgame/tutorial/tutorial_popup_logic.h"
#include "resource/sound/voice_room_manager.h"
#include "tests/support/player_data.h"

namespace Lumo {

namespace {

using HomeTest = PlayerDataTest;

TEST_F(HomeTest, APostNameStaysInsideTheNews) {
  const std::string news = CommonConst::WebViewUrls::InformationBase();
  EXPECT_EQ(BannerLinkLogic::InformationUrl(" "), news + "?from=ingame");
  // The slash stays a path separator while the space, "?", "#" and "%" are escaped. The "%" itself
  // becomes "%25", so "%2e" ends up as "%252e" and cannot turn into a dot when decoded once.
  EXPECT_EQ(BannerLinkLogic::InformationUrl("2026/a b?#%2e"), news + "2026/a%20b%3F%23%252e/?from=ingame");
  // A name that climbs out with ".." yields an empty address, not a shortened one.
  EXPECT_EQ(BannerLinkLogic::InformationUrl("a/../../help"), "");
}

TEST_F(HomeTest, AnnouncingOneRadioProgrammeMarksThoseThatOpenLater) {
  const auto episode = [&](int id, DateTime start) {
    return RadioMovieDetailMstRecord{.radioMovieDetailMstId = id,
                                     .radioMovieMstId = id,
                                     .isForce = true,
                                     .startTime = start,
                                     .closeTime = start.AddDays(1),
                                     .valid = 1};
  };
  HomeRadioLogic radio;
  // Episode 1 closes exactly at now and episode 2 opens tomorrow, so neither is open: the closing
  // time is already outside the period.
  Store<RadioMovieDetailMstModelRepository>({episode(1, now.AddDays(-1)), episode(2, now.AddDays(1))});
  EXPECT_FALSE(radio.CheckRadioMstId());
  EXPECT_FALSE(Preferences::HasKey("HomeRadioMovie2"));

  // Episode 3 starts exactly at now and counts as open, so the start belongs to the period. One
  // day later the clock stands on its closing time and nothing is announced.
  Store<RadioMovieDetailMstModelRepository>({episode(3, now)});
  EXPECT_TRUE(radio.CheckRadioMstId());
  EXPECT_EQ(radio.GetRadioMstList().size(), 1u);
  ServerTimeUtility::SetNow(now.AddDays(1));
  EXPECT_FALSE(radio.CheckRadioMstId());
}

TEST_F(HomeTest, HelpIsDueOnceAndOnlyAfterTheOpeningTutorial) {
  Store<UserDataModelRepository>({{.userId = 7}});
  TutorialManager::CacheStep("107");
  EXPECT_TRUE(TutorialManager::isTutorial());
  EXPECT_FALSE(TutorialPopupLogic::IsFirstOpenHelp(FirstHelpCustomKey::PvpParty_PVP));

  TutorialManager::CacheStep("200");
  EXPECT_FALSE(TutorialManager::isTutorial());
  EXPECT_TRUE(TutorialPopupLogic::IsFirstOpenHelp(FirstHelpCustomKey::PvpParty_PVP));

  // Step 105 is outside the tutorial as well, yet help is not due here, so a false isTutorial() is
  // not enough by itself.
  TutorialManager::CacheStep("105");
  EXPECT_FALSE(TutorialManager::isTutorial());
  EXPECT_FALSE(TutorialPopupLogic::IsFirstOpenHelp(FirstHelpCustomKey::PvpParty_PVP));
}

TEST_F(HomeTest, AHeardVoiceIsQueuedOnceUnlessItIsOwned) {
  Store<UserVoiceDataModelRepository>({{.voiceMstId = 2}});
  // Voice 2 is dropped because it is owned and the second 3 because it is already queued, which
  // leaves 3 and 1 in the order first heard.
  for (const int heard : {3, 2, 1, 3}) VoiceRoomManager::Instance()->AddDataByVoiceMstId(heard);
  Restart();
  EXPECT_EQ(PlayerMng::Instance()->VoiceRoomDataLsd.Value->voiceMstIds, (std::vector{3, 1}));
}

TEST_F(HomeTest, ADayGrantedButNotYetSeenIsAskedForAgainThatDayOnly) {
  Store<LoginBonusMstModelRepository>({{.loginBonusMstId = 1, .type = 5}, {.loginBonusMstId = 2, .type = 1}});
  const auto progress = [&](int id, DateTime updated) {
    return LoginBonusDataRecord{.loginBonusMstId = id, .dayCount = 3, .updatedTime = updated};
  };
  Store<LoginBonusDataModelRepository>({progress(1, now.AddDays(-1)), progress(2, now.AddDays(-1))});
  EXPECT_TRUE(LoginBonusLogic::isDisplayLoginBonus());
  EXPECT_FALSE(LoginBonusLogic::IsGrantUnshown());

  // Asked, granted and stored, and the process ends before the popups have closed.
  LoginBonusLogic::MarkGrantAsked();
  Store<LoginBonusDataModelRepository>({progress(1, now), progress(2, now)});
  Restart();
  EXPECT_FALSE(LoginBonusLogic::isDisplayLoginBonus());
  EXPECT_TRUE(LoginBonusLogic::IsGrantUnshown());
  // Shown marks are kept per bonus: marking 2 leaves 1 still to be shown.
  LoginBonusLogic::MarkShown(2);
  EXPECT_TRUE(LoginBonusLogic::IsShown(2));
  EXPECT_FALSE(LoginBonusLogic::IsShown(1));

  // The next day grants anew, whatever was left unseen.
  ServerTimeUtility::SetNow(now.AddDays(1));
  EXPECT_FALSE(LoginBonusLogic::IsGrantUnshown());
  EXPECT_FALSE(LoginBonusLogic::IsShown(2));

  // A bonus that the client holds as granted today was shown by another start, and is not shown again.
  Store<LoginBonusDataModelRepository>({progress(1, now.AddDays(1))});
  LoginBonusLogic::MarkGrantAsked();
  EXPECT_TRUE(LoginBonusLogic::IsShown(1));
  EXPECT_FALSE(LoginBonusLogic::IsShown(2));
  LoginBonusLogic::MarkGrantShown();
  EXPECT_FALSE(LoginBonusLogic::IsGrantUnshown());
}

}  // namespace

}  // namespace Lumo
