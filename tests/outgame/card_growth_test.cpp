/*
 * Checks the texts of the card growth screens: the count of a material held against the count
 * needed, and the values that an awakening raises.
 */
#include <gmock/gmock.h>

#include "outgame/card/evolution/card_evolution_info.h"
#include "outgame/card/evolution/item_evolution_frame_view.h"

namespace Lumo {
namespace {

// A count that falls short is red, and a need of 0 shows just the number held. The pair breaks
// before the slash for 1,000 of 2,000 but not for 999.
TEST(CardGrowth, MaterialCountsShowShortagesAndBreakLongPairs) {
  const struct {
    int have, need;
    const char* shown;
  } cases[] = {
      {20, 15, "20/15"},
      {5, 20, "<color=red>5</color>/20"},
      {15, 15, "15/15"},
      {15, 0, "×15"},
      {1000, 2000, "<color=red>1,000</color>\n/2,000"},
      {999, 2000, "<color=red>999</color>/2,000"},
  };
  for (const auto& c : cases) EXPECT_EQ(ItemEvolutionFrameView::CountText(c.have, c.need), c.shown) << c.have;
}

// HP is a whole number with separators, while the other two are percentages that show a decimal
// only where there is one.
TEST(CardGrowth, AwakeningValuesAreWholeOrPercent) {
  using Type = CardEvolutionInfoView::EnumUpType;
  EXPECT_EQ(CardEvolutionInfoView::ValueText(12345, Type::HP), "12,345");
  EXPECT_EQ(CardEvolutionInfoView::ValueText(5.5, Type::CTR), "5.5%");
  EXPECT_EQ(CardEvolutionInfoView::ValueText(50, Type::CTD), "50%");
}

}  // namespace
}  // namespace Lumo
