/*
 * Builds the banner row and keeps the block above it in step with the banner in the centre. A tap
 * on a banner only moves the strip; when the strip comes to rest, OnSelectBanner picks the index
 * and showMainGachaView replaces the block. LoadBlock then waits for the pictures before it fills
 * that block. selectedNum names the gacha on show and can differ from the centre while the strip
 * glides. ChangeImage turns the pictures of that gacha and restarts the timer.
 */
#include "outgame/gacha/gacha_view.h"

#include "api/server_time_utility.h"
#include "base/seq.h"
#include "base/strings.h"
#include "core/localize/localize_manager.h"
#include "outgame/gacha/gacha_block_view.h"
#include "outgame/gacha/gacha_controller.h"
#include "outgame/quest/quest_screen.h"
#include "resource/loader/image_loader.h"
#include "screen/header/header_footer_controller.h"
#include "screen/popup/popup_manager.h"
#include "screen/scroll/center_on_child.h"
#include "screen/show_picture.h"
#include "screen/widget/eventers.h"

namespace Lumo {

using Direction = GachaSwitchingImageView::Direction;

void GachaBannerListPrefab::SetUI(const GachaBlockData& data, Callback<> onClick) {
  select = std::move(onClick);
  ShowPicture(imageBanner, data.strBannerPath);
  // "New" wins over the badge type and uses slot 0. With four badges, types 1 to 3 light their own
  // slot, while 0 or 4 lights none. Badges are only switched on here, which relies on SetUI making
  // new banners for each list.
  const bool isNew = data.dateBannerBadgeNew >= ServerTimeUtility::Now();
  if (isNew || (data.iBannerBadge > 0 && data.iBannerBadge < seq::Size(badges)))
    badges.at(isNew ? 0 : data.iBannerBadge)->SetActive(true);
}

void Gacha11renListPrefab::SetUI(const std::string& text, bool hasSeparator) {
  textComment->SetText(text);
  objLine->SetActive(hasSeparator);
}

// selectedNum and isFirstOpen survive a new list. Unless ClearFirstOpen is called, a strip that
// comes to rest on the old index builds no block.
void GachaView::SetUI(SharedList<GachaBlockData> records) {
  dataList = std::move(records);
  isSelectionHeld = false;
  // A load still waiting would resume and write to a block that is destroyed below, so it is
  // stopped first.
  blockLoading.Stop();
  imageTimer->Stop();
  for (const auto& parent : {blockArea, bannerRow}) {
    for (const Ref<SceneObject>& child : parent->Children()) child->DestroyNow();
  }
  banners.clear();
  for (int index = 0; index < seq::Size(dataList); ++index) {
    const ui::Node banner = ui::View<GachaBannerListPrefab>().Named(Format("GachaBannerPrefab{0}", index));
    banners.push_back(Instantiate<GachaBannerListPrefab>(banner, bannerRow));
    banners.back()->SetUI(*dataList[index], Guard([this, index] { centerOnChild->CenterOn(index); }));
  }
  centerOnChild->ReInit();
  centerOnChild->onFinished = Guard([this] { OnSelectBanner(GetCenterNo()); });
}

void GachaView::Focus(int index) { centerOnChild->CenterOnNoAnim(index); }

int GachaView::GetCenterNo() const { return centerOnChild->GetCenterNo(); }

// The strip comes to rest on selectedNum again, which OnSelectBanner ignores as unchanged, so the
// block is not rebuilt.
void GachaView::ReturnToShownGacha() {
  if (currentBlockView && (centerOnChild->GetIsCentering() || GetCenterNo() != selectedNum))
    centerOnChild->CenterOn(selectedNum);
}

Shared<GachaBlockData> GachaView::GetCenterData() const {
  // Reads selectedNum and not the centre, so a gliding strip does not change the answer.
  return currentBlockView ? dataList.at(selectedNum) : nullptr;
}

Ref<SceneObject> GachaView::GetFocusTargetGachaButton() const {
  return currentBlockView ? currentBlockView->MultiDrawButton() : nullptr;
}

void GachaView::OnSelectBanner(int index) {
  // selectedNum starts at 0, so without isFirstOpen the first rest on banner 0 would count as
  // unchanged and show nothing.
  if (isSelectionHeld || (index == selectedNum && !isFirstOpen)) return;
  selectedNum = index;
  isFirstOpen = false;
  for (int i = 0; i < seq::Size(banners); ++i) banners[i]->SetSelected(i == index);
  showMainGachaView(index);
}

void GachaView::showMainGachaView(int index) {
  IsLoadedGachaBlockView = false;
  imageIndex = 0;
  imageTimer->Stop();
  if (currentBlockView) currentBlockView->HideAndDestroy();
  currentBlockView = Instantiate<GachaBlockView>(ui::View<GachaBlockView>(), blockArea);
  currentBlockView->gachaView = this;
  currentBlockView->asks = blockAsks;
  HeaderFooterController::Instance()->SetExplainText(dataList.at(index)->strTicker);
  // An earlier load must end here: it would otherwise fill the new currentBlockView with the data
  // of the gacha just left.
  blockLoading.Stop();
  blockLoading = StartRoutine(LoadBlock(dataList.at(index)));
}

Routine GachaView::LoadBlock(Shared<GachaBlockData> data) {
  PopupManager::Instance()->SetActiveMiniLoading(true);
  const Ref<ImageLoader> loader = ImageLoader::Instance();
  // Waits for a load already under way before adding this gacha's pictures to the loader.
  co_await While([&] { return loader->GetLoadingStatus() == ImageLoader::LoadingStatus::LoadingNow; });
  for (const auto& picture : data->strMainImagePathList)
    loader->AddImagePath(std::vector{picture.background, picture.character});
  co_await QuestScreen::LoadQueuedImages();
  PopupManager::Instance()->SetActiveMiniLoading(false);
  ChangeImage(Direction::None);
  currentBlockView->SetUI(data);
  // Set last, so that it turns true only once the pictures and the block's contents are in place.
  IsLoadedGachaBlockView = true;
}

// None shows the current picture again without moving the index. A gacha without pictures leaves
// the timer stopped.
void GachaView::ChangeImage(Direction direction) {
  const Shared<GachaBlockData> data = GetCenterData();
  imageTimer->Stop();
  if (!data || data->strMainImagePathList.empty()) return;
  const int count = seq::Size(data->strMainImagePathList);
  // Left adds count - 1 so that the index stays out of the negatives: with 3 pictures, left from 0
  // gives 2 % 3 = 2, and right from 2 gives 3 % 3 = 0.
  if (direction != Direction::None) imageIndex = (imageIndex + (direction == Direction::Right ? 1 : count - 1)) % count;
  currentBlockView->charaImage->ShowImage(data->strMainImagePathList.at(imageIndex).character);
  background->ShowImage(data->strMainImagePathList.at(imageIndex).background);
  imageTimer->Play();
}

void GachaView::OnSwipeImage(Vec2 direction) {
  // Dragging to the left brings the next picture, to the right the previous one; a swipe with no
  // sideways part keeps the picture.
  ChangeImage(direction.x < 0 ? Direction::Right : direction.x > 0 ? Direction::Left : Direction::None);
}

void GachaView::OnClick11renList(const std::vector<std::string>& lines, const std::string& rule) {
  const auto addRow = [this](const std::string& text, bool hasSeparator) {
    Instantiate<Gacha11renListPrefab>(ui::View<Gacha11renListPrefab>(), trans11renList)->SetUI(text, hasSeparator);
  };
  // Clears the rows of the last opening, which would otherwise stay above the new ones.
  OnClickClose11renList();
  // Line breaks are taken out of each entry so that it stays one row; the rule keeps its own and
  // goes in as a single last row.
  for (const std::string& line : lines) addRow(str::Replace(line, "\n", ""), true);
  if (!rule.empty()) addRow(Localize("\n注意事項\n") + rule, false);
  controller->OnClick11renList();
}

void GachaView::OnClickClose11renList() {
  for (const Ref<SceneObject>& row : trans11renList->Children()) row->DestroyNow();
  // Puts the list back at its origin, so that a scrolled position does not carry over to the next
  // opening.
  trans11renList->SetAnchoredPosition({});
}

}  // namespace Lumo
