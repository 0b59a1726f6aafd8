#include "outgame/world_boss/world_boss_list_prefab.h"

#include "engine/ui/ui_text.h"
#include "outgame/quest/quest_screen.h"
#include "outgame/world_boss/world_boss_view.h"
#include "screen/show_picture.h"

namespace Lumo {

void WorldBossListPrefab::SetUI(const ClassSceneList& data) {
  listData = data;
  textWorldBossId->SetText(data.strName);
  textLockText->SetText(data.strName);
  ShowPicture(imageIcon, data.strSceneIconPath);
  SetActiveOpen(data.isOpen);
  SetUIUnderWay();
}

// A locked card names its labyrinth once, under the lock.
void WorldBossListPrefab::SetActiveOpen(bool isOpen) {
  for (const auto& block : objOpenBlocks) block->SetActive(isOpen);
  if (objLock) objLock->SetActive(!isOpen);
  textWorldBossId->Object()->SetActive(isOpen);
}

// One mark for each challenge of the day: lit for those made, empty for those left.
void WorldBossListPrefab::SetUIUnderWay() {
  for (size_t index = 0; index < objArrayUnderWayiconBg.size(); ++index) {
    const int number = static_cast<int>(index);
    objArrayUnderWayiconBg[index]->SetActive(number < listData.iUnderWayMax && number >= listData.iUnderWay);
    if (index < objArrayUnderWayIcon.size())
      objArrayUnderWayIcon[index]->SetActive(number < listData.iUnderWayMax && number < listData.iUnderWay);
  }
}

void WorldBossListPrefab::OnClick() {
  QuestScreen::PlaySe("se_confirm");
  if (view) view->OnClickList(Ref<WorldBossListPrefab>(this));
}

}  // namespace Lumo
