// The background views that bring in a screen's featured character, or only its voice.
#pragma once

#include "data/entity/scene_code.h"
#include "screen/background/common_background_view.h"

namespace Lumo {

class ShowCharaDataEntity;
class ShowCharacterView;

struct ShowCharaViewData : CommonBackgroundView::ViewData {
  ShowCharaViewData(SceneCode sceneCode, bool isFirstHidden) : sceneCode(sceneCode), IsFirstHidden(isFirstHidden) {
    // Marks the record as meant for a character view, as the base defaults to Screen.
    ViewType = BgViewType::Character;
  }

  SceneCode sceneCode;
  bool IsFirstHidden;  // The first Show after the set-up does nothing.
};

class CommonShowCharacterBgView : public CommonBackgroundView {
 public:
  ui::Node Layout();
  // Turns false as soon as hiding begins, while the layer itself stays on until the fade is over.
  bool IsShowing() const override { return isShowingCharacter; }
  Routine SetupView(Shared<ViewData> viewData) override;
  Routine Show() override;
  Routine Close() override;
  Routine Hide() override;
  void CloseImmediate() override;
  void Hush(bool hushed) override;
  void ShowCharacter();
  void HideCharacter();

 private:
  Routine DisableAfterFade();

  Ref<ShowCharacterView> showCharacterView;
  // Set by SetupView and used up by the next Show.
  bool isFirstHidden = false;
  bool isShowingCharacter = false;
  // Not reset by SetupView, so a hushed view stays hushed for the next character too.
  bool isHushed = false;
};

class CommonShowVoiceOnlyBgView : public CommonBackgroundView {
 public:
  Routine SetupView(Shared<ViewData> viewData) override;
  Routine Show() override;
  Routine Close() override;
  // Hiding stops the voice, whereas the view with a character lets it go on.
  Routine Hide() override { return Close(); }

 private:
  // Null until a set-up finds an entity; Show then turns the layer on without speaking.
  Shared<ShowCharaDataEntity> entity;
  bool isPlayedVoice = false;
  bool isFirstHidden = false;
};

}  // namespace Lumo
