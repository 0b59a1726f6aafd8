// The overlay through which every tutorial guides the player: a dimming cover with a frame cut out of it, an arrow, a
// comment, a picture and the guide character. It lies under the popups, so that what a framed control opens can be
// used.
#pragma once

#include <string>
#include <vector>

#include "core/singleton.h"
#include "outgame/tutorial/tutorial_command.h"

namespace Lumo {

class OutgameRichSpineView;
class TweenPosition;
class UiImage;
class UiText;

class TutorialViewMessage : public Component {
 public:
  ui::Node Layout();
  void SetComment(const std::string& comment);
  void SetActiveNextHint(bool isActive) { nextHint->SetActive(isActive); }

 private:
  Ref<UiText> commentText;
  Ref<SceneObject> nextHint;
};

class TutorialViewManager : public SingletonSceneAgent<TutorialViewManager> {
 public:
  ui::Node Layout();

  void SetActive(bool isActive);
  bool CheckTutorial() const { return tutorialRoot->IsActiveInHierarchy(); }
  // Steps aside for an error popup, and afterwards returns if it was active.
  void SetActiveErrorPopupView(bool isActive) { tutorialRoot->SetActive(isFocus && !isActive); }
  void CleanUp();

  void SetActiveButton(bool isActive);
  void SetActiveScreenCover(bool isActive) { screenCover->SetActive(isActive); }
  void SetUIAction(Callback<> action) { actionOnClick = std::move(action); }
  void OnClick();

  // Without a target the whole screen is covered.
  void SetFocusTarget(const Ref<SceneObject>& target);
  void SetArrow(ArrowPosition position);
  void SetUIComment(const std::string& text, TextPosition position);
  void SetImage(const std::string& name, ImageViewType type);

  void SetupGuideCharacter(const std::string& assetName);
  void SetGuideCharacterPreset(const std::string& presetName);
  void SetActiveGuideChara(bool isActive) { isActive ? ShowCharacter() : HideCharacter(); }
  void ShowCharacter();
  void HideCharacter();
  void StopSpineLoadCoroutine() { spineViewSetUpCoroutine.Stop(); }

  // A help picture, which needs no tutorial to be running.
  void OpenPopupImage(const std::string& name);
  void ClosePopupImage();
  void OnClickPopupImage() { ClosePopupImage(); }
  bool isPopupActive() const { return popupRoot->IsActiveSelf(); }

 private:
  void OnLateFrame() override {
    PutAwayIfOrphaned();
    UpdateCover();
    UpdateFocus();
  }
  void PutAwayIfOrphaned();
  void UpdateCover();
  void UpdateFocus();
  ui::Node FocusFrame();

  Ref<SceneObject> tutorialRoot, screenButton, screenCover, messageRoot;
  Ref<TutorialViewMessage> topMessage, bottomMessage, centerMessage;
  Ref<OutgameRichSpineView> spineView;
  Ref<TweenPosition> tweenChara;
  Ref<SceneObject> focusRoot, rectFocus, rectArrow;
  Ref<SceneObject> fullImageRoot, boardImageRoot, popupRoot;
  Ref<UiImage> fullImage, boardImage, imagePopup;

  std::vector<std::string> popupImageList;
  Ref<SceneObject> focusTarget;
  std::string characterAssetName;
  bool isActiveGuideCharacter = false;
  Callback<> actionOnClick;
  bool isFocus = false;
  RoutineHandle spineViewSetUpCoroutine;
};

}  // namespace Lumo
