/*
 * Checks how the title screen reads the version and maintenance answers, and how the support
 * mail's text is escaped. isReviewVersion also writes: it leaves a key in Preferences for a
 * version that is released.
 */
#include <gtest/gtest.h>

#include "api/url/url_string.h"
#include "base/strings.h"
#include "engine/storage/preferences.h"
#include "kits/web_view/url.h"
#include "outgame/title/contact_mail_utility.h"
#include "outgame/title/top_controller.h"
#include "tests/support/player_data.h"

namespace Lumo {

namespace {

using TitleTest = PlayerDataTest;

TEST_F(TitleTest, OnlyAReleasedVersionIsRemembered) {
  // The released case has to stay last: its key remains in Preferences, and the cases before it
  // expect none.
  const struct {
    const char* json;
    bool isReview, isRemembered;
  } cases[] = {{R"({"Android": null})", false, false},
               {R"({"Android": {"2.0": false}})", false, false},
               {R"({"Android": {"1.0": false}})", true, false},
               {R"({"Android": {"1.0": true}})", false, true}};
  for (const auto& [json, isReview, isRemembered] : cases) {
    EXPECT_EQ(TopController::isReviewVersion(json, "Android", "1.0"), isReview) << json;
    EXPECT_EQ(Preferences::HasKey("checkVersion_Android_1.0"), isRemembered) << json;
  }
  // Text that is not JSON, a missing platform and a number in place of a boolean all throw, while
  // a platform that is null or lacks the version just gives false.
  for (const char* json : {"<html>", R"({"iOS": {}})", R"({"Android": {"1.0": 1}})"}) {
    EXPECT_ANY_THROW(TopController::isReviewVersion(json, "Android", "1.0")) << json;
  }
}

TEST_F(TitleTest, OnlyAnObjectCanForceMaintenance) {
  EXPECT_TRUE(TopController::isForceMaintenance(R"({"status": true})"));
  for (const char* json : {R"({"status": false})", "[true]", "true"})
    EXPECT_FALSE(TopController::isForceMaintenance(json)) << json;
}

TEST_F(TitleTest, TheSupportMailCannotBeBrokenByAName) {
  const std::string body = ContactMailUtility::GetText("a&cc=b", "--");
  // A bare & in the name would begin another field of the mail link, so the whole body is escaped
  // and must unescape to the same name.
  EXPECT_EQ(body.find_first_of("&= \n"), std::string::npos);
  EXPECT_TRUE(str::Contains(web_view::Unescape(body), "  プレイヤー名：a&cc=b\n  プレイヤーID：--\n"));
}

}  // namespace

}  // namespace Lumo
