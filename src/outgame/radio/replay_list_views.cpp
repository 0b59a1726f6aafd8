/*
 * Fills the two carousels and keeps their texts, arrows and buttons in step with the centred item.
 * MakeList rebuilds the items from the entries and hooks up the scroller, and SetUICenterTarget
 * then picks the starting one. From there on taps and arrows only ask the scroller to move, and
 * OnFinishedCenter refreshes the rest when it stops. Pictures are queued while the list is made
 * and shown by LoadImages once they have arrived. The last part passes a chosen movie to the movie
 * scene, through a download if needed.
 */
#include "outgame/radio/replay_list_views.h"

#include <algorithm>
#include <cmath>

#include "api/server_time_utility.h"
#include "base/format.h"
#include "base/seq.h"
#include "core/localize/localize_manager.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "resource/download/loading_contents_queue.h"
#include "resource/loader/image_loader.h"
#include "resource/movie/movie_controller.h"
#include "screen/format/format_utility.h"
#include "screen/header/header_footer_controller.h"
#include "screen/scene/scene_loader.h"
#include "screen/scene/scene_name.h"
#include "screen/scroll/center_on_child.h"
#include "screen/show_picture.h"
#include "screen/ui_sound.h"

namespace Lumo {
namespace {

// A tolerance, as a float position at rest need not match the mark exactly.
constexpr float kCentredDistance = 3.0f;  // world units

// Hides an arrow by its scale, which leaves the active flag to the empty-list handling. With 5
// items, index 0 hides the left arrow and index 4 the right one; a single item hides both.
void ShowArrows(const Ref<SceneObject>& left, const Ref<SceneObject>& right, int index, int count) {
  left->SetLocalScale(index <= 0 ? Vec3() : Vec3::One());
  right->SetLocalScale(index >= count - 1 ? Vec3() : Vec3::One());
}

}  // namespace

// Programme and quest items.

void ChapterListItem::SetUI(const ChapterEntry& data, const Ref<ChapterCarouselView>& owner) {
  // A copy is kept because later calls read it: LoadImageLoader takes the picture, the carousel
  // the name and the id.
  entry = data;
  view = owner;
  textName->SetText(data.name);
  // The screen opens once its batch has brought every item's picture.
  ImageLoader::Instance()->AddImagePath(data.picture);
}

void ChapterListItem::LoadImageLoader() { ShowPicture(image, entry.picture); }

// The scale falls in a straight line from fScaleMax at the mark to fScaleMin at fScaleSide and
// stays there beyond it. With the defaults, a distance of 260 gives 0.72 + 0.28 * 0.5 = 0.86.
// fScaleSide is a divisor and must not be 0.
bool ChapterListItem::ChangeScale(const Ref<SceneObject>& centerMark, int orderCandidate, int centredOrder) {
  const float distance = std::abs(scaledRect->WorldPosition().x - centerMark->WorldPosition().x);
  const bool isCentred = distance < kCentredDistance;
  Object()->sortingOrder = isCentred ? centredOrder : std::max(orderCandidate, 0);
  const float s = fScaleMin + (fScaleMax - fScaleMin) * std::max(1 - distance / fScaleSide, 0.0f);
  scaledRect->SetLocalScale({s, s, 1});
  return isCentred;
}

void ChapterListItem::OnClick() {
  if (view) view->OnClickItem(Ref<ChapterListItem>(this));
}

void ChapterCarouselView::MakeList(const std::vector<ChapterEntry>& entries) {
  SetActiveNoneList(entries.empty());
  // The children and the list of references go together; references left in items would no longer
  // match the scroller's numbers.
  transGrid->DestroyChildren();
  items.clear();
  for (const ChapterEntry& entry : entries) {
    const Ref<ChapterListItem> item = Instantiate<ChapterListItem>(ItemTemplate(), transGrid);
    item->SetUI(entry, Ref<ChapterCarouselView>(this));
    items.push_back(item);
  }
  if (entries.empty()) return;
  // The scroller is reset only after the new items hang under transGrid, and the callback is set
  // before ReCenter so that a centring started there is reported. An empty list returns earlier
  // and leaves the scroller as it was, which is one reason why GetCenterObj checks the range.
  centerOn->ReInit();
  centerOn->onFinished = Method(this, &ChapterCarouselView::OnFinishedCenter);
  centerOn->ReCenter();
}

void ChapterCarouselView::SetUICenterTarget(int index) {
  // Needed before the clamp, whose upper bound would be -1 for an empty list and so lie below the
  // lower one. With 3 items, an index of 7 becomes 2 and -1 becomes 0.
  if (items.empty()) return;
  centerOn->CenterOnNoAnim(std::clamp(index, 0, seq::Size(items) - 1));
  // Called directly so that the name and the arrows are right at once, without waiting for a
  // scroll to end.
  OnFinishedCenter();
}

void ChapterCarouselView::LoadImages() {
  for (const Ref<ChapterListItem>& item : items) {
    if (item) item->LoadImageLoader();
  }
}

Ref<ChapterListItem> ChapterCarouselView::GetCenterObj() const {
  const int index = centerOn->GetCenterNo();
  return index >= 0 && index < seq::Size(items) ? items[index] : Ref<ChapterListItem>();
}

void ChapterCarouselView::SetUIStory(const std::string& name) { textName->SetText(name); }

void ChapterCarouselView::SetActiveNoneList(bool isNone) {
  objNoneList->SetActive(isNone);
  objNameBlock->SetActive(!isNone);
  transArrowLeft->SetActive(!isNone);
  transArrowRight->SetActive(!isNone);
}

// Items left of the centre draw in ascending order, the centred one on top, those to its right in descending order.
void ChapterCarouselView::OnFrame() {
  // With 5 items and the third one centred, the orders come out as 0, 1, 30, 2, 1. While no item
  // is at the mark, as in the middle of a scroll, they simply ascend from 0 to 4.
  const int count = seq::Size(items);
  int centred = -1, after = 0;
  for (int i = 0; i < count; ++i) {
    if (!items[i]) continue;
    if (centred >= 0) ++after;
    const int candidate = centred < 0 ? i : count - centred - after;
    if (items[i]->ChangeScale(transCenterTarget, candidate, centredOrder) && centred < 0) centred = i;
  }
  centredIndex = centred;
}

void ChapterCarouselView::OnClickItem(const Ref<ChapterListItem>& item) {
  PlayConformSE();
  // Only a tap on the item at rest in the centre opens it. A tap on another one, or during a
  // scroll, moves that item to the centre instead.
  if (item == GetCenterObj() && !centerOn->GetIsCentering()) {
    if (onOpen) onOpen(item->Entry().id);
    return;
  }
  const int index = seq::IndexOf(items, item);
  if (index >= 0) centerOn->CenterOn(index);
}

void ChapterCarouselView::OnClickArrowLeft() {
  if (!items.empty()) centerOn->CenterOn(std::max(centerOn->GetCenterNo() - 1, 0));
}

void ChapterCarouselView::OnClickArrowRight() {
  if (!items.empty()) centerOn->CenterOn(std::min(centerOn->GetCenterNo() + 1, seq::Size(items) - 1));
}

void ChapterCarouselView::PlayConformSE() { UiSound::PlayConfirm(); }

void ChapterCarouselView::OnFinishedCenter() {
  const Ref<ChapterListItem> centred = GetCenterObj();
  // With nothing centred the name is cleared and the arrows keep their state.
  if (!centred) return SetUIStory("");
  SetUIStory(centred->Entry().name);
  ShowArrows(transArrowLeft, transArrowRight, centerOn->GetCenterNo(), seq::Size(items));
}

// Episode and movie rows.

void SceneListRow::SetUI(const SceneEntry& data, const Ref<SceneCarouselView>& owner) {
  entry = data;
  view = owner;
  textShortName->SetText(data.shortName);
  // Only the last request counts, so the icon of a record this row showed before cannot land late. An icon that the
  // loader lacks is left to the screen's batch, which the screen waits for before it opens.
  if (ImageLoader::Instance()->IsCached(data.iconPath)) return ShowPicture(icon, data.iconPath);
  ShowPicture(icon, "");
  ImageLoader::Instance()->AddImagePath(data.iconPath);
}

void SceneListRow::LoadImageLoader() { ShowPicture(icon, entry.iconPath); }

void SceneListRow::OnClick() {
  if (view) view->OnClickRow(Ref<SceneListRow>(this));
}

void SceneInfoPanel::SetUI(const SceneEntry& data) {
  entry = data;
  textTitle->SetText(data.name);
  textClose->Object()->SetActive(data.hasClose);
  // The old routine is stopped first, so that going from episode to episode never leaves two of
  // them writing the same label. The entry is already stored by then, as the new routine reads it.
  refresher.Stop();
  if (data.hasClose) refresher = StartRoutine(RefreshRemainingTime(Ref<SceneInfoPanel>(this)));
  ShowPicture(imageDetail, data.detailPath);
}

// Always from the panel's data of the moment, once a second for as long as the panel lives.
Routine SceneInfoPanel::RefreshRemainingTime(Ref<SceneInfoPanel> panel) {
  // The routine is static and holds its own Ref, so after each wait it can test whether the panel
  // still exists before touching it.
  while (panel) {
    panel->textClose->SetText(Localize("あと{0}", FormatUtility::GetRemainTimeFormat(panel->entry.dateClose)));
    co_await RealSeconds(1);
  }
}

void SceneInfoPanel::MakeList(const ui::Node& itemTemplate, const Ref<SceneObject>& parent, int count) {
  parent->DestroyChildren();
  for (int i = 0; i < count; ++i) Instantiate(itemTemplate, parent)->name = Format("obj{0}", i);
}

void SceneCarouselView::MakeList(const std::vector<SceneEntry>& entries) {
  transGrid->DestroyChildren();
  rows.clear();
  objScrollBlock->SetActive(!entries.empty());
  infoView->Object()->SetActive(!entries.empty());
  objNoneList->SetActive(entries.empty());
  // Both stay off until a row is centred, so nothing can be played from an empty list.
  btnPlay->SetActive(false);
  btnHigh->SetActive(false);
  for (const SceneEntry& entry : entries) {
    const Ref<SceneListRow> row = Instantiate<SceneListRow>(RowTemplate(), transGrid);
    row->SetUI(entry, Ref<SceneCarouselView>(this));
    rows.push_back(row);
  }
  if (entries.empty()) return;
  centerOn->ReInit();
  // Unlike the programme carousel, no ReCenter follows. The info panel and the buttons are filled
  // by SetUICenterTarget or by the first scroll that ends.
  centerOn->onFinished = Method(this, &SceneCarouselView::OnFinishedCenter);
}

void SceneCarouselView::SetUICenterTarget(int index) {
  if (rows.empty()) return;
  centerOn->CenterOnNoAnim(std::clamp(index, 0, seq::Size(rows) - 1));
  OnFinishedCenter();
}

void SceneCarouselView::LoadImages() {
  for (const Ref<SceneListRow>& row : rows) {
    if (row) row->LoadImageLoader();
  }
}

Ref<SceneListRow> SceneCarouselView::GetCenterObj() const {
  const int index = centerOn->GetCenterNo();
  return index >= 0 && index < seq::Size(rows) ? rows[index] : Ref<SceneListRow>();
}

void SceneCarouselView::OnClickRow(const Ref<SceneListRow>& row) {
  PlayConformSE();
  const int index = seq::IndexOf(rows, row);
  // A row only moves to the centre when tapped, even if it is there already; playing is left to
  // the buttons.
  if (index >= 0) centerOn->CenterOn(index);
}

void SceneCarouselView::OnClickArrowLeft() {
  if (!rows.empty()) centerOn->CenterOn(std::max(centerOn->GetCenterNo() - 1, 0));
}

void SceneCarouselView::OnClickArrowRight() {
  if (!rows.empty()) centerOn->CenterOn(std::min(centerOn->GetCenterNo() + 1, seq::Size(rows) - 1));
}

void SceneCarouselView::OnClickJudgement() {
  if (onPlay) onPlay();
}

void SceneCarouselView::OnClickHighResolutionButton() {
  if (onPlayHigh) onPlayHigh();
}

void SceneCarouselView::PlayConformSE() { UiSound::PlayConfirm(); }

void SceneCarouselView::OnFinishedCenter() {
  const Ref<SceneListRow> centred = GetCenterObj();
  if (!centred) return;
  infoView->SetUI(centred->Entry());
  ShowArrows(transArrowLeft, transArrowRight, centerOn->GetCenterNo(), seq::Size(rows));
  // With qualities on, a row that has only the high version shows just the second button. With
  // them off, the first always shows and the second never does. ShowQualityButtons merely stores
  // the flag, so it takes effect at the next centring and should be called before
  // SetUICenterTarget.
  btnPlay->SetActive(!hasQualities || centred->Entry().hasNormal);
  btnHigh->SetActive(hasQualities && centred->Entry().isHigh);
}

// The hand-over.

void ReplayListLogic::MoiveDisplayLogic(const std::string& filePath, const std::string& nextScene,
                                        const Shared<BaseInitialData>& wayBack, SceneAction nextSceneAction) {
  const auto param = MakeShared<MovieController::iParam>(std::deque<std::string>{filePath}, nextScene, wayBack,
                                                         std::move(nextSceneAction), true, false);
  // Captures the parameter by value, since the call may come after a download, when this function
  // has long returned.
  const Callback<> play = Unowned([param] { SceneLoader::Instance()->StartChangeScene(SceneName::Movie, param); });
  const Ref<LoadingContentsQueue> queue = LoadingContentsQueue::Instance();
  // Cleared first so that the count below is about this one file and not about leftovers.
  queue->ClearLoadingContents();
  queue->PushNewContents({filePath});
  if (queue->GetDownLoadFileCount() == 0) return play();
  // Set before the download starts, so that even a very quick finish finds the callback in place.
  queue->LoadincFinishCallBack = play;
  queue->StartLoadContents();
  SceneLoader::Instance()->StartChangeScene(SceneName::Loading);
}

void ReplayListLogic::NextSceneActionAndLoading(const std::string& sceneName, const Shared<BaseInitialData>& data) {
  SceneLoader::Instance()->StartChangeScene(sceneName, data);
}

}  // namespace Lumo
