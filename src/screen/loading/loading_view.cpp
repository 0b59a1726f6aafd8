/*
 * Builds the loading screen's pages and keeps its bar, arrows and page marks in step. SetUIList
 * runs once from the first frame: it makes a page for each picture, centres the first and waits
 * until they all have a sprite. From then on the scroller reports each page it settles on to
 * OnFinishedScroll.
 */
#include "screen/loading/loading_view.h"

#include <cmath>

#include "base/format.h"
#include "base/seq.h"
#include "core/constants/common_const.h"
#include "engine/ui/controls.h"
#include "resource/loader/image_loader.h"
#include "screen/scroll/center_on_child.h"
#include "screen/show_picture.h"
#include "screen/widget/pager.h"

namespace Lumo {
namespace {

constexpr float kRetrySeconds = 3;

}  // namespace

void LoadingListPrefab::SetUI(const std::string& strBgpath) {
  ShowPicture(imageBg, strBgpath, nullptr, Guard([this, strBgpath] {
                CallAfter(kRetrySeconds, Guard([this, strBgpath] {
                            // The loader would fail a path that it remembers as failed at once.
                            ImageLoader::Instance()->UnloadCachedSprite(strBgpath);
                            SetUI(strBgpath);
                          }));
              }));
}

void LoadingView::SetUISlider(float fGuage) {
  // A progress that is not finite, such as 0/0, counts as full, and the maximum then holds the bar
  // there. After 0.4, a report of 0.3 leaves it at 0.4.
  OldfGuage = std::isfinite(fGuage) ? std::max(fGuage, OldfGuage) : 1;
  sliderLoading->SetValue(OldfGuage);
  textParecent->SetText(ToText(OldfGuage * 100, "N2") + "%");
}

Routine LoadingView::SetUIList() {
  std::vector<Ref<LoadingListPrefab>> pages;
  for (int i = 1; i <= BgImageTotulNum; ++i) {
    loadingImageList.push_back(CommonConst::GetLoadingImagePath(i));
    pages.push_back(Instantiate<LoadingListPrefab>(ui::View<LoadingListPrefab>(), transListGrid));
    pages.back()->SetUI(loadingImageList.back());
  }
  pager->Setup(BgImageTotulNum);
  center->Init();
  center->onFinished = Method(this, &LoadingView::OnFinishedScroll);
  center->CenterOnNoAnim(0);
  co_await Until([&] { return seq::All(pages, [](const auto& page) { return page->IsShown(); }); });
  transArrowLeft->SetActive(true);
  transArrowRight->SetActive(true);
}

void LoadingView::OnFinishedScroll() {
  const int page = center->iTargetNo;
  // Scale hides an arrow here, so this cannot undo the SetActive that holds both back until the
  // pictures are in. Of four pages, page 0 hides the left arrow and page 3 the right.
  transArrowLeft->SetLocalScale(page > 0 ? Vec3::One() : Vec3());
  transArrowRight->SetLocalScale(page + 1 < BgImageTotulNum ? Vec3::One() : Vec3());
  pager->SelectPage(page);
}

}  // namespace Lumo
