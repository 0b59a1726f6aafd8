// The view of one skill entry: icon, name and description.
#pragma once

#include <string>

#include "engine/ui/node.h"

namespace Lumo {

class SkillInformation : public Component {
 public:
  ui::Node Layout();

  // An empty icon path stands for a skill that does not exist, and changes nothing.
  void SetUI(const std::string& skillIconPath, const std::string& skillName, const std::string& skillDescription,
             int skillLevel, bool isRareBreakAndMaxRarity);

  Ref<UiImage> imageSkillIcon;
  Ref<UiText> textSkillName;
  Ref<UiText> textSkillDescription;
};

}  // namespace Lumo
