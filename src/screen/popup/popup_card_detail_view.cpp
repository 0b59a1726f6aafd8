/*
 * Shows a popup with one swipeable page per card and can zoom a card's picture over it. SetUI
 * drops the pages of the last opening, makes empty ones, and starts a routine that fills them one
 * by one. Whenever the pager comes to rest, the arrows and the gold dot are brought in line with
 * its target page. A page asks for the zoom through SetBigIcon, which waits for the picture if it
 * is not cached. DestroyPopUp clears the pages but parks the view itself, so that the next opening
 * can use it again.
 */
#include "screen/popup/popup_card_detail_view.h"

#include "base/seq.h"
#include "data/entity/card/card_detail_param_entity.h"
#include "engine/animation/tweener.h"
#include "engine/scene/host.h"
#include "engine/ui/ui_scroll.h"
#include "outgame/card/popup_card_detail_list_prefab.h"
#include "resource/loader/image_loader.h"
#include "screen/card/card_icon_base_big_view.h"
#include "screen/card/card_icon_generator.h"
#include "screen/popup/popup_manager.h"
#include "screen/scroll/center_on_child.h"
#include "screen/ui_sound.h"

namespace Lumo {
namespace {

// The share of the window that the zoomed card may fill.
constexpr float kBigIconRoom = 0.94f;

}  // namespace

void PopupCardDetailView::SetUI(const SharedList<CardDetailData>& records) {
  IsOpened = true;
  UiSound::PlayConfirm();
  DestroyPages();
  for (size_t i = 0; i < records.size(); ++i) MakeIcon();
  // The pages must exist by now, because the routine reaches them with listPrefab.at(i).
  SetUICoroutine = StartRoutine(SetDetailPagesUI(records));

  const bool isPaged = records.size() > 1;
  scroll->SetEnabled(isPaged);
  for (const Ref<SceneObject>& object : objListActive) object->SetActive(isPaged);
  // Starts at 1 because the gold dot already stands for one page: three records add two grey dots
  // and make a row of three.
  for (size_t i = 1; i < records.size(); ++i) listObjIcon.push_back(Instantiate(objIconOff, transGridPager));
  center->onFinished = Method(this, &PopupCardDetailView::OnFinishedScroll);
  center->ReInit();
  center->CenterOnNoAnim(0);
  tweenPosBack->Restart();
}

void PopupCardDetailView::MakeIcon() {
  const Ref<PopupCardDetailListPrefab> page =
      Instantiate<PopupCardDetailListPrefab>(ui::View<PopupCardDetailListPrefab>().Width(kPageWidth), transGrid);
  page->detailMainView = this;
  // Copied here, so OnPopupClose has to be set before SetUI makes the pages.
  page->OnPopupClose = OnPopupClose;
  listPrefab.push_back(page);
}

// One page at a time, so that opening many does not stall.
Routine PopupCardDetailView::SetDetailPagesUI(SharedList<CardDetailData> records) {
  // Page i is filled about i * 0.1 s after opening, so the third one waits 0.2 s.
  for (size_t i = 0; i < records.size(); ++i) {
    listPrefab.at(i)->SetUI(records[i], Object(), i > 0);
    co_await RealSeconds(0.1f);
  }
}

void PopupCardDetailView::DestroyPages() {
  // The routine stops before its pages go. If it ran on, at(i) would throw on the emptied list.
  std::exchange(SetUICoroutine, nullptr).Stop();
  for (const auto& page : std::exchange(listPrefab, {})) page->Object()->DestroyNow();
  for (const auto& dot : std::exchange(listObjIcon, {})) dot->DestroyNow();
}

void PopupCardDetailView::PlayBgFadein() { bgFadeInTween->Restart(); }

void PopupCardDetailView::SetActiveArrow() {
  // Both arrows use the right-pointing glyph, so the left one is mirrored by -1, and a zero scale
  // hides an arrow with nowhere to go. With three pages, page 0 hides the left arrow and page 2
  // the right, since 2 + 1 < 3 fails.
  transArrowLeft->SetLocalScale(center->iTargetNo > 0 ? Vec3{-1, 1, 1} : Vec3{});
  transArrowRight->SetLocalScale(center->iTargetNo + 1 < seq::Size(listPrefab) ? Vec3::One() : Vec3{});
}

void PopupCardDetailView::OnFinishedScroll() {
  SetActiveArrow();
  // The gold dot moves within the row instead of recolouring others: at page 2 of three it becomes
  // the last child, and the grey dots close up before it.
  transAcitveIcon->SetSiblingIndex(center->iTargetNo);
}

void PopupCardDetailView::DestroyPopUp() {
  DestroyBigIcon();
  transBigIconCover->SetActive(false);
  // Walks a copy, so the loop stays valid even if a page's DestroyPopUp changes listPrefab.
  for (const auto& page : std::vector(listPrefab)) {
    if (page) page->DestroyPopUp();
  }
  DestroyPages();
  IsOpened = false;
  PopupManager::Instance()->BackObjSubInner(Object());
  UiSound::PlayCancel();
}

void PopupCardDetailView::DestroyBigIcon() {
  if (objBigIcon) objBigIcon->DestroyNow();
}

void PopupCardDetailView::SetBigIcon(const Shared<CardDetailParamEntity>& card, const Ref<SceneObject>& start) {
  const auto hideSpinner = [] { PopupManager::Instance()->SetActiveMiniLoading(false); };
  // The start position is read now, since `start` may have moved or gone by the time the picture
  // is loaded.
  const Callback<> zoom = Guard([this, card, hideSpinner, from = start->WorldPosition()] {
    hideSpinner();
    // The popup may have been closed during the load, and then nothing must zoom.
    if (IsOpened) Zoom(card, from);
  });
  if (ImageLoader::Instance()->IsCached(card->cardDetailBigImageName)) return zoom();
  PopupManager::Instance()->SetActiveMiniLoading(true);
  ImageLoader::Instance()->SpriteGetAfterLoad(card->cardDetailBigImageName, zoom, hideSpinner);
}

void PopupCardDetailView::Zoom(const Shared<CardDetailParamEntity>& card, Vec3 start) {
  DestroyBigIcon();
  const auto data = MakeShared<CardIconBaseBigView::ClassData>();
  data->Init(card);
  data->isCardImageBig = true;
  objBigIcon = CardIconGenerator::GenerateCardBig(transBigIconAnim, data);
  if (!objBigIcon) return;
  SetActiveBigIcon(true);
  // The cover was hidden until now, so it is laid out before its size and local positions are
  // read.
  Object()->LayOutNow();

  // The card stays upright, as large as the window lets it be whatever its shape.
  const Vec2 room = transBigIconCover->Size() * kBigIconRoom;
  const Vec2 picture = objBigIcon->Size();
  // The smaller ratio keeps the whole picture visible. A 1000x500 cover leaves 940x470, so a
  // 400x600 picture gets min(2.35, 0.78) = 0.78 and fills the height.
  const float scale = std::min(room.x / picture.x, room.y / picture.y);
  // Only the start changes for each zoom; the move ends at the zero offset given in Layout.
  bigIconMove->from = transBigIconCover->WorldToLocal(start).XY();
  bigIconScale->to = {scale, scale, 1};
  bigIconMove->Restart();
  bigIconScale->Restart();
}

void PopupCardDetailView::SetActiveBigIcon(bool isActive) {
  UiSound::Play(isActive ? UiSound::Cue::Confirm : UiSound::Cue::Cancel);
  transBigIconCover->SetActive(isActive);
}

}  // namespace Lumo
