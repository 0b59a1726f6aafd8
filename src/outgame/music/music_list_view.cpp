/*
 * Shows records as selectable cells and reuses those cells between calls. Setup fills cells from
 * the front and hides the rest, so a cell's index equals its record's index. The Select methods
 * find an active cell and select it one frame later through a routine. Selection from code and
 * from a tap meet in MusicCell::OnToggleValueChange, which scrolls to the cell, reports its id and
 * plays the sound.
 */
#include "outgame/music/music_list_view.h"

#include <cmath>

#include "base/format.h"
#include "base/seq.h"
#include "core/constants/common_const.h"
#include "core/debug.h"
#include "engine/animation/tweener.h"
#include "engine/ui/controls.h"
#include "engine/ui/ui_text.h"
#include "screen/scroll/auto_scroll_component.h"
#include "screen/show_picture.h"
#include "screen/ui_sound.h"

namespace Lumo {

void MusicCell::Setup(const MusicCellData& data) {
  Data = data;
  // Only the last request counts, so the picture of a record this cell showed before cannot land late.
  ShowPicture(imgMemory, CommonConst::GetThumbnailMusicImagePath(data.strImageName));
  txtNumber->SetText(Format("No. {0:D2}", data.number));
}

void MusicCell::Select(bool isPlaySE) {
  IsPlaySE = isPlaySE;
  // The toggle is set silently and the handler called directly, so it runs exactly once, even if
  // the cell was already on.
  toggle->SetOnSilently(true);
  OnToggleValueChange(true);
}

void MusicCell::OnToggleValueChange(bool isOn) {
  // The cell that loses the selection also gets a call, which must not scroll or report anything.
  if (!isOn) return;
  autoScrollComponent->AutoScroll();
  if (Data.onClick) Data.onClick(Data.iMstId);
  if (IsPlaySE) {
    UiSound::PlayConfirm();
  } else {
    // The silence holds for one selection only, so the next tap sounds again.
    IsPlaySE = true;
  }
}

void MusicCell::SetTweenPhaseOffset(float offset) {
  const Ref<Tweener> tween = tweenPosition->GetComponent<Tweener>();
  if (!tween) return;
  // Starting over first makes a reused cell's phase depend on its index and not on how long it has
  // been moving. Only the fraction is kept: from 0, an offset of 2.3 gives 0.3.
  tween->ResetToBeginning();
  tween->SetTweenFactor(std::fmod(tween->TweenFactor() + offset, 1.0f));
}

void MusicCell::SetToggleGroup(const Ref<UiToggleGroup>& group) { toggle->SetGroup(group); }

void MusicCell::SetParentScrollRect(const Ref<UiScroll>& scroll) { autoScrollComponent->parentScrollRect = scroll; }

void MusicListView::Setup(const std::vector<MusicCell::MusicCellData>& records) {
  // References to destroyed cells must go first, because the next line uses each remaining cell
  // without a check.
  std::erase_if(MusicCellList, [](const Ref<MusicCell>& cell) { return !cell; });
  // Hides all cells, and the loop wakes those it needs. With five cells and three records, cells 3
  // and 4 stay hidden for later use.
  for (const Ref<MusicCell>& cell : MusicCellList) cell->Object()->SetActive(false);
  for (int i = 0; i < seq::Size(records); ++i) {
    const float offset = cellTweenPhaseOffset * static_cast<float>(i);
    if (i >= seq::Size(MusicCellList)) {
      const Ref<MusicCell> cell = Instantiate<MusicCell>(ui::View<MusicCell>(), musicCellRoot);
      cell->Setup(records[i]);
      cell->SetParentScrollRect(scrollRect);
      cell->SetToggleGroup(toggleGroup);
      cell->SetTweenPhaseOffset(offset);
      MusicCellList.push_back(cell);
    } else {
      MusicCellList[i]->Object()->SetActive(true);
      MusicCellList[i]->Setup(records[i]);
      MusicCellList[i]->SetTweenPhaseOffset(offset);
    }
  }
}

void MusicListView::SelectByIndex(int index) {
  if (index < 0 || index >= seq::Size(MusicCellList)) return Debug::LogError("index 不合法！！");
  const Ref<MusicCell>& cell = MusicCellList[index];
  // The list also holds hidden spare cells, so an index within its size may still have no record.
  if (!cell || !cell->Object()->IsActiveSelf()) return Debug::LogErrorFormat("MemoryCellList[{0}] == null！！", index);
  SelectLater(cell);
}

void MusicListView::SelectByMstId(int mstId) {
  const Ref<MusicCell> cell =
      seq::Find(MusicCellList, [&](const Ref<MusicCell>& each) { return each && each->Data.iMstId == mstId; });
  // A hidden cell keeps its old data and can match an id that is no longer listed, so the match
  // must also be active. Otherwise the first cell is selected instead.
  if (cell && cell->Object()->IsActiveSelf()) return SelectLater(cell);
  Debug::LogErrorFormat("mstId = {0} のデータ存在しない！！", mstId);
  SelectByIndex(0);
}

void MusicListView::SelectByDataId(int dataId) {
  const Ref<MusicCell> cell =
      seq::Find(MusicCellList, [&](const Ref<MusicCell>& each) { return each && each->Data.iDataId == dataId; });
  if (cell && cell->Object()->IsActiveSelf()) return SelectLater(cell);
  Debug::LogErrorFormat("dataId = {0} のデータ存在しない！！", dataId);
  SelectByIndex(0);
}

void MusicListView::SelectLater(const Ref<MusicCell>& cell) {
  DelayExcute(1, Guard([cell] {
                // The cell may have been destroyed during the frame of waiting.
                if (cell) cell->Select(false);
              }));
}

void MusicListView::DelayExcute(int frameCount, Callback<> action) {
  StartRoutine(DelayFrames(frameCount, std::move(action)));
}

// The parameters are taken by value because the coroutine outlives the call that starts it. A
// count of 0 runs the action without waiting.
Routine MusicListView::DelayFrames(int frameCount, Callback<> action) {
  for (int checks = 0; checks < frameCount; ++checks) co_await NextFrame();
  action();
}

}  // namespace Lumo
