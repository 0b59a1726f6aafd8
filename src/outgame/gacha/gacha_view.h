// The line-up: a snapping row of banners, and above it the block of the gacha in the centre.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/node.h"
#include "outgame/gacha/gacha_block_data.h"
#include "outgame/gacha/gacha_block_view.h"
#include "outgame/gacha/gacha_switching_image_view.h"

namespace Lumo {

class CenterOnChild;
class GachaController;
class TimeEventer;

class GachaBannerListPrefab : public Component {
 public:
  ui::Node Layout();
  void SetUI(const GachaBlockData& data, Callback<> onClick);
  void SetSelected(bool isSelected);

 private:
  void OnClick() { select(); }

  Ref<UiImage> imageBanner;
  Ref<SceneObject> outline;
  std::vector<Ref<SceneObject>> badges;  // "New", and then one for each badge type.
  Callback<> select;
};

// One line of the eleven-draw list, or the notes below it.
class Gacha11renListPrefab : public Component {
 public:
  ui::Node Layout();
  void SetUI(const std::string& text, bool hasSeparator);

 private:
  Ref<UiText> textComment;
  Ref<SceneObject> objLine;
};

class GachaView : public Component {
 public:
  Ref<GachaController> controller;
  Ref<SceneObject> trans11renList;
  // What each block that it shows asks of the screen.
  GachaBlockView::Asks blockAsks;
  bool IsLoadedGachaBlockView = false;

  ui::Node Layout();
  void SetUI(SharedList<GachaBlockData> records);
  void Focus(int index);
  // Null before the first block.
  Shared<GachaBlockData> GetCenterData() const;
  int GetCenterNo() const;
  void ClearSelectedNum() { selectedNum = 0; }
  // The next centring shows its block even when the selection has not changed.
  void ClearFirstOpen() { isFirstOpen = true; }
  // The multi-draw button of the block that is shown.
  Ref<SceneObject> GetFocusTargetGachaButton() const;
  // Until the list is set again, the block on show stays whatever banner the strip comes to rest on: a draw is of the
  // gacha that was on show, and a strip still gliding as it was confirmed would bring another in under it.
  void HoldSelection() { isSelectionHeld = true; }
  // A button of the block on show was tapped: a strip still gliding comes back to rest on its banner, so that the popup
  // that the tap opens stands over its own gacha.
  void ReturnToShownGacha();

  void OnPrevImage() { ChangeImage(GachaSwitchingImageView::Direction::Left); }
  void OnNextImage() { ChangeImage(GachaSwitchingImageView::Direction::Right); }
  void OnSwipeImage(Vec2 direction);
  void OnClick11renList(const std::vector<std::string>& lines, const std::string& rule);
  void OnClickClose11renList();

 private:
  void OnSelectBanner(int index);
  void showMainGachaView(int index);
  Routine LoadBlock(Shared<GachaBlockData> data);
  void ChangeImage(GachaSwitchingImageView::Direction direction);

  Ref<CenterOnChild> centerOnChild;
  Ref<SceneObject> bannerRow, blockArea;
  Ref<GachaSwitchingImageView> background;
  Ref<TimeEventer> imageTimer;
  Ref<GachaBlockView> currentBlockView;
  std::vector<Ref<GachaBannerListPrefab>> banners;
  SharedList<GachaBlockData> dataList;
  RoutineHandle blockLoading;
  int selectedNum = 0;
  bool isSelectionHeld = false;
  bool isFirstOpen = true;
  int imageIndex = 0;
};

}  // namespace Lumo
