/*
 * Keeps two saved marks for each menu type, unlocked and announced. Quest results set the first,
 * and a request for notifications can set the second. Both live in the player's local save data,
 * and Save is called once after a batch of changes.
 */
#include "screen/restriction/menu_restriction_logic.h"

#include "base/format.h"
#include "core/debug.h"
#include "core/save/player_mng.h"
#include "data/entity/quest/menu_restriction_entity.h"
#include "data/player/records/quest_records.h"

namespace Lumo {
namespace {

LocalSaveData<MenuRestrictionData>& DataModel() { return PlayerMng::Instance()->MenuRestrictionDataLsd; }

}  // namespace

bool MenuRestrictionLogic::IsRestrictionMenu(MenuRestrictionType menuType) {
  return MenuRestrictionEntity(menuType).IsRestrictionMenu();
}

void MenuRestrictionLogic::ModifyUnlockMenu(const SharedList<QuestProgressDataRecord>& records) {
  bool changed = false;
  for (const Shared<QuestProgressDataRecord>& progress : records) {
    // A record without a clear opens nothing: of clear counts 0 and 2, only the second is looked
    // up.
    if (progress->clearCount == 0) continue;
    for (const auto& row : MenuRestrictionRepository::Instance()->GetByQuestSceneMstId(progress->questSceneMstId)) {
      const int menuType = static_cast<int>(row->menuType);
      // Skipping menus that are already open leaves changed false, so repeated results do not
      // write the save again.
      if (DataModel().Value->IsUnlock(menuType)) continue;
      DataModel().Value->SetUnlockMenuType(menuType);
      Debug::LogFormat("Unlocked:: OpenMenuType=>{0} MenuName=>{1}", menuType, row->menuName);
      changed = true;
    }
  }
  if (changed) DataModel().Save();
}

SharedList<MenuRestrictionRecord> MenuRestrictionLogic::GetNotificationUnlockRecords(bool setShowedStatusSave) {
  const auto rows = seq::Where(MenuRestrictionRepository::Instance()->Records, [](const auto& row) {
    // The announced mark is tested first, so an announced menu needs no restriction check.
    return !DataModel().Value->IsShowedDialog(static_cast<int>(row->menuType)) && !IsRestrictionMenu(row->menuType);
  });
  if (!setShowedStatusSave || rows.empty()) return rows;
  for (const auto& row : rows) DataModel().Value->SetShowedDialogMenuType(static_cast<int>(row->menuType));
  DataModel().Save();
  return rows;
}

}  // namespace Lumo
