/*
 * Fills the view of one skill, writing the texts at once and the icon when its image has loaded.
 */
#include "data/entity/card/skill_information.h"

#include "base/format.h"
#include "base/strings.h"
#include "resource/loader/image_loader.h"

namespace Lumo {

void SkillInformation::SetUI(const std::string& skillIconPath, const std::string& skillName,
                             const std::string& skillDescription, int skillLevel, bool isRareBreakAndMaxRarity) {
  if (skillIconPath.empty()) return;
  // The path is captured by value because the callback may run after the caller's string is gone.
  ImageLoader::Instance()->SpriteGetAfterLoad(
      skillIconPath, Guard([this, skillIconPath] {
        if (imageSkillIcon) imageSkillIcon->SetSprite(ImageLoader::Instance()->GetLoadedSprite(skillIconPath));
      }));
  textSkillName->SetText(isRareBreakAndMaxRarity ? Format("{0}Lv.{1}", skillName, skillLevel) : skillName);
  textSkillDescription->SetText(str::Replace(skillDescription, "\n", ""));
}

}  // namespace Lumo
