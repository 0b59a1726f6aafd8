#include "outgame/tutorial/tutorial_view_manager.h"

#include "base/seq.h"
#include "core/constants/common_const.h"
#include "engine/animation/tweener.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "resource/loader/image_loader.h"
#include "screen/character/outgame_rich_spine_view.h"
#include "screen/popup/popup_manager.h"
#include "screen/scene/common_controller.h"
#include "screen/show_picture.h"
#include "screen/ui_sound.h"

namespace Lumo {

namespace {

constexpr float kGuideFadeSeconds = 0.15f;

void LoadImage(const Ref<UiImage>& image, const std::string& path) {
  image->SetEnabled(false);
  ShowPicture(image, path, image->Guard([image] { image->SetEnabled(true); }));
}

// The overlay outlives the shared scene's backgrounds in a battle.
void ShowBackgroundsAgain() {
  if (CommonController::HasInstance()) CommonController::Instance()->ShowResumeCurrentView();
}

}  // namespace

void TutorialViewMessage::SetComment(const std::string& comment) { commentText->SetText(comment); }

void TutorialViewManager::SetActive(bool isActive) {
  isFocus = isActive;
  tutorialRoot->SetActive(isActive);
  if (isActive) return;
  SetFocusTarget(nullptr);
  SetArrow(ArrowPosition::None);
  SetUIComment("", TextPosition::None);
  SetImage("", ImageViewType::None);
  SetActiveButton(false);
}

void TutorialViewManager::OnClick() {
  actionOnClick();
  UiSound::PlayConfirm();
}

void TutorialViewManager::SetFocusTarget(const Ref<SceneObject>& target) {
  focusTarget = target;
  screenCover->SetActive(!target);
  UpdateCover();
  UpdateFocus();
}

// Every tutorial plays through a screen's controller, which takes the overlay's tap. A screen left while its tutorial
// was starting (a back key in its opening frames) is gone, and so is the owner of that tap: the overlay would cover
// the next screen with words that no tap moves on.
void TutorialViewManager::PutAwayIfOrphaned() {
  if (!isFocus || actionOnClick != nullptr) return;
  CleanUp();
  SetActive(false);
}

// A popup over the overlay is what the player answers now, so the frame, its arrow and the comment step aside until
// it closes: they would point at a control the popup covers.
void TutorialViewManager::UpdateCover() {
  const bool isCovered = PopupManager::HasInstance() && PopupManager::Instance()->GetPopupView();
  focusRoot->SetActive(focusTarget && !isCovered);
  messageRoot->SetActive(!isCovered);
}

void TutorialViewManager::UpdateFocus() {
  if (!isFocus || !focusTarget) return;
  const Rect bounds = focusTarget->WorldRect();
  rectFocus->SetWorldPosition(Vec3::From(bounds.Center(), 0));
  rectFocus->SetSize(bounds.Size());
}

void TutorialViewManager::SetArrow(ArrowPosition position) {
  rectArrow->SetActive(position != ArrowPosition::None);
  const auto place = [this](Vec2 anchor, float degrees) {
    rectArrow->SetAnchors(anchor, anchor);
    rectArrow->SetLocalRotation({0, 0, degrees});
    rectArrow->SetAnchoredPosition({});
  };
  switch (position) {
    case ArrowPosition::Right:
      return place(Anchor::Right, -90);
    case ArrowPosition::Bottom:
      return place(Anchor::Bottom, -180);
    case ArrowPosition::Left:
      return place(Anchor::Left, 90);
    default:
      return place(Anchor::Top, 0);
  }
}

void TutorialViewManager::SetActiveButton(bool isActive) {
  screenButton->SetActive(isActive);
  for (const Ref<TutorialViewMessage>& message : {topMessage, centerMessage, bottomMessage})
    message->SetActiveNextHint(isActive);
}

void TutorialViewManager::SetUIComment(const std::string& text, TextPosition position) {
  const auto update = [&](const Ref<TutorialViewMessage>& box, TextPosition own) {
    box->SetActive(position == own);
    if (position == own) box->SetComment(text);
  };
  update(topMessage, TextPosition::Top);
  update(centerMessage, TextPosition::Center);
  update(bottomMessage, TextPosition::Bottom);
  // The words at the foot of the screen would stand over the bubble of the screen's own character.
  if (CommonController::HasInstance())
    CommonController::Instance()->SetSpeechHushed(position == TextPosition::Bottom && !text.empty());
}

void TutorialViewManager::SetImage(const std::string& name, ImageViewType type) {
  fullImageRoot->SetActive(type == ImageViewType::FullImage);
  boardImageRoot->SetActive(type == ImageViewType::Board);
  if (type == ImageViewType::FullImage) LoadImage(fullImage, CommonConst::GetTutorialImagePath(name));
  if (type == ImageViewType::Board) LoadImage(boardImage, CommonConst::GetTutorialImagePath(name));
}

void TutorialViewManager::SetupGuideCharacter(const std::string& assetName) {
  if (assetName == characterAssetName) return;
  StopSpineLoadCoroutine();
  characterAssetName = assetName;
  // The view loads on its own object, which must be active for that.
  tweenChara->SetActive(true);
  spineView->Initialize();
  spineViewSetUpCoroutine = StartRoutine(spineView->SetUpView({assetName, true}, false));
  isActiveGuideCharacter = false;
}

void TutorialViewManager::SetGuideCharacterPreset(const std::string& presetName) {
  spineView->ReservePlayPreset(presetName);
}

void TutorialViewManager::ShowCharacter() {
  CommonController::Instance()->HideCurrentView(BgViewType::Character);
  if (std::exchange(isActiveGuideCharacter, true)) return;
  tweenChara->SetActive(true);
  tweenChara->onFinished.Clear();
  tweenChara->ResetToBeginning();
  tweenChara->PlayForward();
  spineView->ReserveFadeIn(kGuideFadeSeconds);
}

void TutorialViewManager::HideCharacter() {
  ShowBackgroundsAgain();
  if (!std::exchange(isActiveGuideCharacter, false) || !tweenChara->Object()->IsActiveInHierarchy()) return;
  tweenChara->onFinished.Add(Guard([this] { tweenChara->SetActive(false); }));
  tweenChara->PlayReverse();
  spineView->RemoveReservation();
  spineView->FadeOut(kGuideFadeSeconds);
}

void TutorialViewManager::CleanUp() {
  const Ref<ImageLoader> loader = ImageLoader::Instance();
  for (const std::string& path : popupImageList) {
    if (seq::Remove(loader->LoadingImagePathList(), path)) loader->UnloadCachedSprite(path);
  }
  StopSpineLoadCoroutine();
  isActiveGuideCharacter = false;
  characterAssetName.clear();
  spineView->RemoveReservation();
  spineView->RemoveModelImmediate();
  ShowBackgroundsAgain();
}

void TutorialViewManager::OpenPopupImage(const std::string& name) {
  popupImageList.push_back(CommonConst::GetTutorialImagePath(name));
  LoadImage(imagePopup, popupImageList.back());
  popupRoot->SetActive(true);
}

void TutorialViewManager::ClosePopupImage() {
  imagePopup->SetEnabled(false);
  popupRoot->SetActive(false);
}

}  // namespace Lumo
