// The card detail popup: one page per card to swipe through, and a card's picture zoomed over the whole screen.
#pragma once

#include <vector>

#include "engine/ui/node.h"

namespace Lumo {

class CardDetailParamEntity;
class CenterOnChild;
class PopupCardDetailListPrefab;
class TweenAlpha;
class TweenPosition;
class TweenRotation;
class TweenScale;
class UiScroll;
struct CardDetailData;

class PopupCardDetailView : public Component {
 public:
  // Pages are this wide and as high as the screen.
  static constexpr float kPageWidth = 1334;

  // Handed to every page, which calls it when it closes the popup.
  Callback<void(const Shared<CardDetailParamEntity>&)> OnPopupClose;
  bool IsOpened = false;

  ui::Node Layout();
  void SetUI(const SharedList<CardDetailData>& records);
  void PlayBgFadein();
  void DestroyPopUp();
  // For a page: zooms the card's picture out of `start`.
  void SetBigIcon(const Shared<CardDetailParamEntity>& card, const Ref<SceneObject>& start);
  void SetActiveBigIcon(bool isActive);

 private:
  void MakeIcon();
  Routine SetDetailPagesUI(SharedList<CardDetailData> records);
  void DestroyPages();
  void SetActiveArrow();
  void OnFinishedScroll();
  void Zoom(const Shared<CardDetailParamEntity>& card, Vec3 start);
  void DestroyBigIcon();

  Ref<SceneObject> transGrid, transGridPager, transAcitveIcon, transArrowLeft, transArrowRight;
  Ref<CenterOnChild> center;
  Ref<UiScroll> scroll;
  ui::Node objIconOff;
  std::vector<Ref<SceneObject>> objListActive;  // What makes sense only with several pages.
  Ref<TweenPosition> tweenPosBack;
  Ref<TweenAlpha> bgFadeInTween;
  std::vector<Ref<PopupCardDetailListPrefab>> listPrefab;
  std::vector<Ref<SceneObject>> listObjIcon;
  RoutineHandle SetUICoroutine;
  Ref<SceneObject> transBigIconCover, transBigIconAnim, objBigIcon;
  Ref<TweenPosition> bigIconMove;
  Ref<TweenScale> bigIconScale;
};

}  // namespace Lumo
