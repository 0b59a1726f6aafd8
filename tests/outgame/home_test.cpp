#include <gtest/gtest.h>

#include "core/constants/common_const.h"
#include "core/save/pref_store_key.h"
#include "data/master/radio_repositories.h"
#include "data/player/character_repositories.h"
#include "data/player/user_repositories.h"
#include "outgame/home/banner_link_logic.h"
#include "outgame/home/home_radio_logic.h"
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
  EXPECT_EQ(BannerLinkLogic::InformationUrl("2026/a b?#%2e"), news + "2026/a%20b%3F%23%252e/?from=ingame");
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
  Store<RadioMovieDetailMstModelRepository>({episode(1, now.AddDays(-1)), episode(2, now.AddDays(1))});
  EXPECT_FALSE(radio.CheckRadioMstId());
  EXPECT_FALSE(Preferences::HasKey("HomeRadioMovie2"));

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

  TutorialManager::CacheStep("105");
  EXPECT_FALSE(TutorialManager::isTutorial());
  EXPECT_FALSE(TutorialPopupLogic::IsFirstOpenHelp(FirstHelpCustomKey::PvpParty_PVP));
}

TEST_F(HomeTest, AHeardVoiceIsQueuedOnceUnlessItIsOwned) {
  Store<UserVoiceDataModelRepository>({{.voiceMstId = 2}});
  for (const int heard : {3, 2, 1, 3}) VoiceRoomManager::Instance()->AddDataByVoiceMstId(heard);
  Restart();
  EXPECT_EQ(PlayerMng::Instance()->VoiceRoomDataLsd.Value->voiceMstIds, (std::vector{3, 1}));
}

}  // namespace

}  // namespace Lumo
