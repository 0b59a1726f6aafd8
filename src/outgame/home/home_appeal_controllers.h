// The scenes that show promotions one page after another: pictures, and songs. A page that cannot be shown is passed
// over.
#pragma once

#include <deque>

#include "screen/scene/base_controller.h"

namespace Lumo {

class Animator;

class HomeAppealSceneController : public BaseController {
 public:
  struct Param : BaseInitialData {
    std::string NextScene = SceneName::Home;
    Shared<BaseInitialData> NextSceneParam;
    Callback<void(const std::string&, const Shared<BaseInitialData>&)> NextSceneAction;
  };

  void Initialize(const Shared<BaseInitialData>& data) override;

 protected:
  // False when there is none left.
  virtual bool ShowNextPage() = 0;
  // Puts the picture on the page, and plays that state of the animator.
  void Reveal(const std::string& imagePath, std::string animation);
  void GoOn();
  void OnClickAppealImageScreen();
  void appealAnimationEnd() { tapBlock = false; }
  ui::Node AppealPage(ui::Node content, const std::string& animation);

  Shared<Param> param;
  Ref<UiImage> imageBg;

 private:
  Routine Begin();
  void ToNextScene();

  Ref<Animator> animator;
  bool tapBlock = true;
};

class HomeImageAppealController : public HomeAppealSceneController {
 public:
  static constexpr char kScene[] = "ImageAppeal";
  struct iParam : Param {
    std::deque<std::string> ImageNameQueue;
  };

  ui::Node Layout();

 private:
  bool ShowNextPage() override;
};

class HomeMusicAppealController : public HomeAppealSceneController {
 public:
  static constexpr char kScene[] = "MusicAppeal";
  struct iParam : Param {
    std::deque<int> MusicIntQueue;
  };

  ui::Node Layout();

 private:
  static constexpr Color colorMusicCharaOffColor = {0.3f, 0.3f, 0.38f, 1};

  bool ShowNextPage() override;
  void ShowSingers(int musicMstId);

  Ref<UiText> title, lyrics, composition, arrangement;
  std::vector<Ref<UiImage>> listImageUnit;  // By character id, from 1.
};

}  // namespace Lumo
