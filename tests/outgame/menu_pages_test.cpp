/*
 * Checks the small pure rules behind the menu pages: which mission tab a link opens, how news
 * addresses are built, how volumes map to slider steps, which cards are protected, how a present
 * is named and when the share button shows. The functions are called directly on the controllers,
 * without building a page. Just the share button depends on the server clock, which its test sets
 * for each case.
 */
#include <gtest/gtest.h>

#include "api/records/misc_records.h"
#include "api/server_time_utility.h"
#include "core/constants/common_const.h"
#include "outgame/menu/information_controller.h"
#include "outgame/menu/option_controller.h"
#include "outgame/mission/mission_controller.h"
#include "outgame/mission/mission_transition_data.h"
#include "outgame/present/present_element_view.h"
#include "outgame/sns/sns_controller.h"

namespace Lumo {
namespace {

TEST(MenuPages, ALinkOpensItsOwnTabAndAnythingElseTheDailyOne) {
  struct Case {
    int category, type;
    std::pair<int, int> opened;
  };
  // Category 3 keeps types 2 and 4 and falls back to {3, 3} for 1 and 5. Categories 1 and 5 open
  // with 0 whatever type is given, and the remaining categories end at {3, 3} too.
  const Case cases[] = {
      {3, 2, {3, 2}}, {3, 4, {3, 4}}, {3, 1, {3, 3}}, {1, 4, {1, 0}},
      {5, 1, {5, 0}}, {2, 1, {3, 3}},  // a category without a tab of its own
      {4, 3, {3, 3}}, {0, 3, {3, 3}}, {6, 1, {3, 3}}, {3, 5, {3, 3}},
  };
  for (const Case& link : cases) {
    const auto data = MakeShared<MissionTransitionData>();
    data->Category = link.category;
    data->LimitedType = link.type;
    EXPECT_EQ(MissionController::FirstTab(data), link.opened) << link.category << " " << link.type;
  }
  // Initial data of another type carries no category, so it also opens the default tab.
  EXPECT_EQ(MissionController::FirstTab(MakeShared<BaseInitialData>()), std::make_pair(3, 3));
}

TEST(MenuPages, NewsAddressesFollowThePageAddressWithoutSeparatorsOfTheirOwn) {
  using News = Menu::Common::InformationController;
  const std::string page = CommonConst::WebViewUrls::Information();
  // With no category, id or alias the last argument becomes the fragment. The detail addresses
  // below carry no fragment.
  EXPECT_EQ(News::PageAddress("", 0, "", false, 0), page + "#0");
  EXPECT_EQ(News::PageAddress("etc", 0, "", false, 2), page + "?category=etc#2");
  EXPECT_EQ(News::PageAddress("", 5, "", false, 0), page + "detail?informationId=5");
  // The flag changes both the path and the parameter name: the id goes out as infoImportantId, not
  // informationId.
  EXPECT_EQ(News::PageAddress("", 7, "", true, 0), page + "detail_important?infoImportantId=7");
  // The trailing "&" is part of the expected address, so the comparison fails if it is trimmed.
  EXPECT_EQ(News::PageAddress("", 0, "spring", false, 0), page + "detail?alias=spring&");
}

TEST(MenuPages, VolumesShowInWholeStepsOfATenth) {
  // 0.7f is stored slightly below 0.7, so cutting off the exact product with ten would give 6. The
  // next line shows that 7.5 goes down to 7, so plain rounding would not do either.
  EXPECT_EQ(OptionController::SliderStep(0.7f), 7);
  EXPECT_EQ(OptionController::SliderStep(0.75f), 7);
  EXPECT_EQ(OptionController::SliderStep(1.0f), 10);
  EXPECT_FLOAT_EQ(OptionController::VolumeOfStep(3), 0.3f);
  // Steps outside 0 to 10 are clamped: 12 gives full volume and -1 gives silence.
  EXPECT_FLOAT_EQ(OptionController::VolumeOfStep(12), 1.0f);
  EXPECT_FLOAT_EQ(OptionController::VolumeOfStep(-1), 0.0f);
}

TEST(MenuPages, FavouriteSettingsKeepTheirDefaultsWhereTheServerSendsNoEntry) {
  CardProtectionConfigRes response;
  // The one entry is for support cards of rarity 4 and leaves the other kind at rarity 4
  // untouched. The remaining flags show the defaults: rarity 3 off, rarity 5 on, and material off
  // while its entry is null.
  response.supportCard = {MakeShared<CardProtecteionData>(CardProtecteionData{4, true})};
  const auto settings = OptionController::CardProtectionSettings::From(response);
  EXPECT_FALSE(settings.isProtectedVeltraneRare3);
  EXPECT_FALSE(settings.isProtectedVeltraneRare4);
  EXPECT_TRUE(settings.isProtectedVeltraneRare5);
  EXPECT_TRUE(settings.isProtectedVeltraneRare6);
  EXPECT_FALSE(settings.isProtectedZederirRare3);
  EXPECT_TRUE(settings.isProtectedZederirRare4);
  EXPECT_TRUE(settings.isProtectedZederirRare5);
  EXPECT_FALSE(settings.isProtectedMaterial);
  response.materialCard = MakeShared<MaterialProtectionData>(MaterialProtectionData{true});
  response.gearCard = {MakeShared<CardProtecteionData>(CardProtecteionData{5, false}),
                       MakeShared<CardProtecteionData>(CardProtecteionData{5, true})};  // the first counts
  const auto changed = OptionController::CardProtectionSettings::From(response);
  EXPECT_FALSE(changed.isProtectedVeltraneRare5);
  EXPECT_TRUE(changed.isProtectedMaterial);
}

TEST(MenuPages, APresentNamesItsCountWithSeparators) {
  EXPECT_EQ(PresentNameWithCount("冒険のパン", 1000), "冒険のパン×1,000");
}

TEST(MenuPages, TheShareButtonShowsFromTheFirstSecondOfItsPeriodToBeforeItsLast) {
  // The start is inclusive and the end exclusive: 1:30:00 shows the button, 23:59:59 on the last
  // day no longer does.
  const struct {
    DateTime now;
    bool isShown;
  } cases[] = {{DateTime(2019, 7, 7, 1, 29, 59), false},
               {DateTime(2019, 7, 7, 1, 30, 0), true},
               {DateTime(2030, 12, 31, 23, 59, 58), true},
               {DateTime(2030, 12, 31, 23, 59, 59), false}};
  for (const auto& moment : cases) {
    ServerTimeUtility::SetNow(moment.now);
    EXPECT_EQ(SnsController::isSns(), moment.isShown) << moment.now.ToString();
  }
}

}  // namespace
}  // namespace Lumo
