/*
 * Fills a recycling list with numbered rows, built anew on each call and bound to their cells
 * once.
 */
#include "outgame/card/list/card_controller.h"

#include "base/format.h"
#include "screen/popup/popup_manager.h"

namespace Lumo {

void CardController::Initialize(const Shared<BaseInitialData>&) {
  MakeList();
  SceneOpenAnim();
  PopupManager::Instance()->SetActiveMiniLoading(false);
}

void CardController::InitLoop(bool keepsPosition) {
  std::vector<ClassData> rows;
  for (int iNo = 0; iNo < iListNum; ++iNo) rows.push_back({iNo});
  // The exchange yields the old flag, so only the first call goes on to Show; later ones just swap
  // the rows.
  if (std::exchange(isInit, true)) return scrollLoopLogic.Refresh(rows, keepsPosition);
  scrollLoopLogic.Show<UiText>(
      scrolLoop, rows, [](UiText& text, const ClassData& row) { text.SetText(ToText(row.iNo)); }, objListPrefab);
}

}  // namespace Lumo
