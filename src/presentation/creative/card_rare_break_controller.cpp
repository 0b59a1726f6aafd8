/*
 * Turns two card views into pictures, shows the stage and tells its animator which star branch to
 * take. Prepare comes before Play: it drops the last input, keeps the new one for
 * OnEnterCardRareBreak and starts both captures. Disabling the stage releases pictures and input
 * again, so each showing needs its own Prepare. The starter runs this sequence by itself, on a
 * stage it keeps hidden until then.
 */
#include "presentation/creative/card_rare_break_controller.h"

#include "core/lumo_shell.h"
#include "engine/animation/animator.h"
#include "engine/ui/ui_image.h"
#include "presentation/creative/canvas_rasterizer.h"
#include "screen/popup/popup_manager.h"

namespace Lumo {

void CardRareBreakController::ReleasePictures() {
  // Each picture was rasterised for this presentation alone, so dropping it frees its texture.
  for (const Ref<UiImage>& renderer : {baseCardRenderer, rareBrokenCardRenderer}) {
    if (renderer && renderer->GetSprite() && renderer->GetSprite()->texture) renderer->SetSprite(nullptr);
  }
  parameters.reset();
}

void CardRareBreakController::Prepare(std::optional<CardRareBreakParameters> input) {
  ReleasePictures();
  parameters = std::move(input);
  if (!parameters) return;
  const auto put = [this](const Ref<SceneObject>& view, const Ref<UiImage>& renderer) {
    if (!view || !renderer) return;
    CanvasRasterizer::Rasterize(view, kCaptureSize, Guard([renderer](const Shared<Sprite>& sprite) {
                                  if (renderer) renderer->SetSprite(sprite);
                                }));
  };
  put(parameters->BaseCard, baseCardRenderer);
  put(parameters->RareBrokenCard, rareBrokenCardRenderer);
}

void CardRareBreakController::Play() {
  if (!Object()->IsActiveInHierarchy()) Object()->SetActive(true);
}

void CardRareBreakController::OnEnterCardRareBreak() {
  if (!parameters || !StateMachine()) return;
  // The graph's transitions compare this number: From4to5 arrives as 1 and leads to the clip with
  // four stars and a fifth that lands.
  StateMachine()->SetInteger("StarBranch", static_cast<int>(parameters->Branch));
}

Ref<Animator> CardRareBreakController::StateMachine() {
  if (!stateMachine) stateMachine = GetComponent<Animator>();
  return stateMachine;
}

void CardRareBreakMovieStarter::OnCreate() {
  if (!controller || !controller->Object()) return LumoShell::Instance()->QuitApp();
  controller->Object()->SetActive(false);
}

Routine CardRareBreakMovieStarter::Play() {
  // OnCreate has switched the stage off, which can clear its parameters, so Prepare must come
  // later than that.
  co_await NextFrame();
  if (!controller) co_return;
  controller->Prepare(
      CardRareBreakParameters{.BaseCard = baseCard, .RareBrokenCard = rareBrokenCard, .Branch = branch});
  controller->Play();
}

void CardRareBreakEffectController::Initialize(const Shared<BaseInitialData>&) {
  SceneOpenAnim();
  PopupManager::Instance()->SetActiveMiniLoading(false);
}

}  // namespace Lumo
