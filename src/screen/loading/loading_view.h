// A progress bar under a set of pictures to leaf through.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/node.h"

namespace Lumo {

class CenterOnChild;
class Pager;
class UiSlider;

class LoadingListPrefab : public Component {
 public:
  ui::Node Layout();
  // A picture that fails is asked for again, for as long as the page lives.
  void SetUI(const std::string& strBgpath);
  bool IsShown() const { return imageBg->GetSprite() != nullptr; }

 private:
  Ref<UiImage> imageBg;
};

class LoadingView : public Component {
 public:
  ui::Node Layout();
  // From 0 to 1. The bar never moves back.
  void SetUISlider(float fGuage);
  const std::vector<std::string>& LoadingImageList() const { return loadingImageList; }

 protected:
  void OnFirstFrame() override { StartRoutine(SetUIList()); }

 private:
  static constexpr int BgImageTotulNum = 4;

  Routine SetUIList();
  void OnFinishedScroll();

  Ref<UiSlider> sliderLoading;
  Ref<UiText> textParecent;
  Ref<CenterOnChild> center;
  Ref<SceneObject> transArrowLeft, transArrowRight, transListGrid;
  Ref<Pager> pager;
  float OldfGuage = 0;
  std::vector<std::string> loadingImageList;
};

}  // namespace Lumo
