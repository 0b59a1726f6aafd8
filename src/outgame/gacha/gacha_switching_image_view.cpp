/*
 * Cross-fades by sibling order: the last slot holds the current picture and the first is the next
 * to be used.
 */
#include "outgame/gacha/gacha_switching_image_view.h"

#include "base/seq.h"
#include "engine/animation/tweener.h"
#include "screen/show_picture.h"

namespace Lumo {

ui::Node GachaSwitchableImage::Slot(Fit fit) {
  constexpr float kFadeSeconds = 0.4f;
  return ui::Image().Fitted(fit).As(image).Do(Fading(0, 1, kFadeSeconds, {.manual = true})).As(fade);
}

void GachaSwitchableImage::ShowImage(const std::string& imagePath) {
  // Cleared first so that the slot's former picture does not fade in again.
  image->SetSprite(nullptr);
  ShowPicture(image, imagePath);
  Object()->SetAsLastSibling();
  fade->Restart();
}

void GachaSwitchableImage::HideImage() {
  fade->SetTweenFactor(1);
  fade->PlayReverse();
}

void GachaSwitchingImageView::ShowImage(const std::string& imagePath) {
  if (imagePath == currentPath) return;
  const auto slots = Object()->GetComponentsInChildren<GachaSwitchableImage>(true);
  // Slots A, B with B on show: B fades out, A takes the new picture and moves last, giving B, A.
  if (!currentPath.empty()) slots.back()->HideImage();
  slots.front()->ShowImage(imagePath);
  currentPath = imagePath;
}

}  // namespace Lumo
