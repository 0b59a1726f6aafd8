// Whether a menu is still locked behind a quest scene, and what its lock popup says.
#pragma once

#include <string>

#include "data/master/menu_restriction_repository.h"
#include "data/master/records/quest.h"

namespace Lumo {

struct QuestTransitionTarget;

class MenuRestrictionEntity {
 public:
  // Loads nothing for a menu that is already known to be free.
  explicit MenuRestrictionEntity(MenuRestrictionType menuType);

  // Finding the scene cleared frees the menu for good, whatever becomes of the progress table.
  bool IsRestrictionMenu() const;
  std::string GetRequirementMessage() const;
  std::string GetJumpButtonText() const;
  bool IsUnimplementedRequirementTarget() const { return !RequirementSceneMst || !RequirementQuestMst; }
  Shared<QuestTransitionTarget> CreateRequirementTransitionData() const;

  // "Clear this to open it", for a scene that blocks something.
  static std::string DescribeRequirement(const Shared<QuestSceneMstRecord>& scene);

  MenuRestrictionType MenuType;
  Shared<MenuRestrictionRecord> RestrictionRecord;
  Shared<QuestSceneMstRecord> RequirementSceneMst;
  Shared<QuestMstRecord> RequirementQuestMst;
};

}  // namespace Lumo
