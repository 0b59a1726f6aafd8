// The templates of the card growth presentations: the rarity break, the awakening, and the limit break of a character
// and of a magic item, and the close button that the card screens add when a presentation may end.
#pragma once

#include "engine/ui/node.h"

namespace Lumo::GrowthMovieTemplates {

// The size of a card picture on the stages.
inline constexpr Vec2 kCardSize{345, 460};

ui::Node CardRareBreak();
ui::Node CardEvolution();
ui::Node GearCardLimitBreak();
ui::Node SupportCardLimitBreak();
// Takes every tap over the presentation, with a hint to tap.
ui::Node CloseButton();

}  // namespace Lumo::GrowthMovieTemplates
