/*
 * Works out which guild badges show, from the flags that the setters store and the present menu
 * restrictions. The restriction is asked at each query and not stored, so a flag set while its
 * menu is locked shows once the menu opens.
 */
#include "data/save/temp_data_manager.h"

#include "data/master/menu_restriction_repository.h"
#include "screen/restriction/menu_restriction_logic.h"

namespace Lumo {
namespace {

bool IsOpen(MenuRestrictionType menu) { return !MenuRestrictionLogic::IsRestrictionMenu(menu); }

}  // namespace

bool TempDataManager::QuestBoardRedBadge() const {
  return questBoardRedBadge && IsOpen(MenuRestrictionType::GuildQuestBoard);
}

bool TempDataManager::UrgentQuestRedBadge() const {
  return urgentQuestRedBadge && IsOpen(MenuRestrictionType::GuildRaidQuest);
}

bool TempDataManager::LabyrinthExplorationRedBadge() const {
  return labyrinthExplorationRedBadge && IsOpen(MenuRestrictionType::GuildWorldBoss);
}

bool TempDataManager::BattleArenaRedBadge() const {
  return battleArenaRedBadge && IsOpen(MenuRestrictionType::GuildArena);
}

bool TempDataManager::GuildRedBadge() const {
  // Asks the getters, not the raw flags, so a locked menu cannot light this badge.
  return QuestBoardRedBadge() || UrgentQuestRedBadge() || LabyrinthExplorationRedBadge() || BattleArenaRedBadge();
}

}  // namespace Lumo
