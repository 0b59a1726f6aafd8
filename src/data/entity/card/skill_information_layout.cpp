/*
 * Places a fixed-size icon beside a growing column, with the name above the wrapping description,
 * and binds the three references.
 */
#include "data/entity/card/skill_information.h"

namespace Lumo {

using namespace ui;

Node SkillInformation::Layout() {
  return Row({Image().As(imageSkillIcon).Size(72, 72),
              Column({Text().As(textSkillName).FontSize(24).Bold(),
                      Text().As(textSkillDescription).FontSize(19).Wrap().Grow()})
                  .Grow()})
      .Gap(12);
}

}  // namespace Lumo
