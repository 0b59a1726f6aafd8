/*
 * Drives two image effects from the frame update. The ghost controller counts time and drops a
 * fading copy of its image at each interval. The group animation keeps no clock of its own but
 * watches a step counter in ViewEntity, so groups of the same size change together.
 */
#include "screen/animation/image_animations.h"

#include "base/seq.h"
#include "engine/animation/tween.h"
#include "engine/scene/host.h"
#include "engine/ui/node.h"
#include "screen/view_entity.h"

namespace Lumo {

void ImageGhostController::OnFrame() {
  if (!isGhostOn) return;
  passTime += Time::Delta();
  if (passTime < createInterval) return;
  // Starts again from zero rather than keeping the rest, so a long frame leaves one ghost: at an
  // interval of 0.1, a frame of 0.25 makes one, not two.
  passTime = 0;
  MakeGhost();
}

void ImageGhostController::MakeGhost() {
  const SceneObject& source = *Object();
  const Ref<SceneObject> ghost = Instantiate(ui::Image(GetComponent<UiImage>()->GetSprite())
                                                 .Named("ImageGhost")
                                                 .Tint(newColor)
                                                 .At(Anchor::Center)
                                                 .Size(source.Size().x, source.Size().y)
                                                 .Pivot(source.Pivot())
                                                 .Scale(source.LocalScale())
                                                 .Rotation(source.LocalRotation()),
                                             source.Parent());
  ghost->SetWorldPosition(source.WorldPosition());
  ghost->SetSiblingIndex(source.SiblingIndex());
  Tweens::Tint(ghost, endColor, ghostlifeTime).SetEase(Ease::Linear);
  // Lasts as long as the tint, so the ghost goes when it reaches endColor.
  ghost->Destroy(ghostlifeTime);
}

void ImageGroupChangeAnim::ClearDataList() {
  // Must come before the clear, because it shows and hides the objects still in the list.
  ResetDataList();
  dataList.clear();
}

void ImageGroupChangeAnim::OnFrame() {
  const int size = seq::Size(dataList);
  if (size != 2 && size != 3) return Show(0);
  const int step = size == 3 ? ViewEntity::Instance()->enumCardFadeStep3 : ViewEntity::Instance()->enumCardFadeStep2;
  // Wraps at the group's size: with three objects, leaving step 2 gives (2 + 1) % 3 = 0.
  if (step != fadeStepNo) Show((fadeStepNo + 1) % size);
  fadeStepNo = step;
}

void ImageGroupChangeAnim::Show(int step) {
  fadeStepNo = step;
  for (int i = 0; i < seq::Size(dataList); ++i) dataList[i]->SetActive(i == step);
}

}  // namespace Lumo
