/*
 * Reloads the entries by assigning a freshly built set, and writes three of them back from memory,
 * SaveProc included.
 */
#include "core/save/player_mng.h"

namespace Lumo {

PlayerMng::PlayerMng() = default;

void PlayerMng::Initialize() { static_cast<PlayerSaveEntries&>(*this) = PlayerSaveEntries(); }

void PlayerMng::RestoreSaveData() {
  TutorialStateOptionLsd.Save();
  MenuRestrictionDataLsd.Save();
  QuestNewGetDataLsd.Save();
}

}  // namespace Lumo
