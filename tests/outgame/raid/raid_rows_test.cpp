// What a raid row works out by itself: the colour of the boss's gauge and the filter name of a raid.
#include <gmock/gmock.h>

#include "core/constants/common_const.h"
#include "engine/ui/node.h"
#include "engine/ui/ui_image.h"
#include "outgame/raid/raid_top_filter.h"
#include "outgame/raid/raid_top_list_prefab.h"
#include "tests/support/frames.h"

namespace Lumo {
namespace {

class RaidRows : public testing::Test {
 protected:
  void TearDown() override { Host::Shutdown(); }
};

// The borders are percentages and include their own value: 20 of 100 is still low, while 205 of
// 1000 is 20.5 % and already middle, so the share must not be cut to a whole number. 0 of 0 counts
// as an empty gauge, and 150 % lies above the last border, which leaves the image's colour as it
// was.
TEST_F(RaidRows, TheGaugeTakesTheFirstColourWhoseBorderIsNotBelowTheShareLeft) {
  const Color low = Color::Hex(0xFF0000), middle = Color::Hex(0xFFA000), high = Color::Hex(0x00FF00);
  const Color untouched = Color::Hex(0x123456);
  RaidEnemyGaugeColor colours;
  colours.hpGaugeColors = {{20, low}, {50, middle}, {100, high}};
  const auto image = Instantiate<UiImage>(ui::Image());
  struct Case {
    int now, max;
    Color expected;
  };
  for (const Case& c : {Case{20, 100, low}, Case{205, 1000, middle}, Case{0, 100000, low}, Case{50, 100, middle},
                        Case{100000, 100000, high}, Case{0, 0, low}, Case{150, 100, untouched}}) {
    // Set again for each case, or a call that sets no colour would show the one from the case
    // before.
    image->color = untouched;
    colours.SetEnemyGaugeColor(image, c.now, c.max);
    const Color shown = image->color;
    EXPECT_TRUE(shown.r == c.expected.r && shown.g == c.expected.g && shown.b == c.expected.b)
        << c.now << " of " << c.max;
  }
}

// A category that is a number names an attribute and wins over the second argument, which counts
// only when the category is empty.
TEST_F(RaidRows, ARaidIsFilteredByItsCategoryOrTheAttributeThatItNames) {
  EXPECT_EQ(RaidTopFilter::GetFilterName("遺跡", "4"), "遺跡");
  EXPECT_EQ(RaidTopFilter::GetFilterName("6", "4"), CommonConst::GetAttributeString(6));
  EXPECT_EQ(RaidTopFilter::GetFilterName("", "3"), CommonConst::GetAttributeString(3));
}

}  // namespace
}  // namespace Lumo
