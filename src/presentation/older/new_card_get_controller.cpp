/*
 * Shows newly obtained cards one after another, each as one large flat picture with an optional
 * message. ViewAnimation fills the id queue of a hidden instance and activates it, and from then
 * on the state machine sets the pace. Its enter state calls OnEnterAnimation, which takes one id,
 * builds the picture and fires "Ready" to let the card appear. A tap in the waiting state either
 * goes round again for the next id or destroys the object and runs the close action, which is
 * static and so shared by all instances.
 */
#include "presentation/older/new_card_get_controller.h"

#include "engine/animation/animator.h"
#include "presentation/creative/canvas_rasterizer.h"
#include "presentation/new_stuff/new_stuff_get_controller.h"
#include "resource/loader/image_loader.h"
#include "screen/card/card_icon_generator.h"

namespace Lumo {
namespace {

constexpr Vec2 kCardSize = {345, 460};
constexpr int kCaptureSize = 1024;

}  // namespace

void NewCardGetController::ViewAnimation(const std::vector<int>& cardMstIds) {
  if (cardMstIds.empty()) return;
  const Ref<NewCardGetController> presentation =
      Instantiate<NewCardGetController>(ui::View<NewCardGetController>().Hidden());
  presentation->HideMessage();
  // The queue is filled before activation, so the ids are there when the enter state asks for the
  // first one.
  presentation->CardMstIdQueue.assign(cardMstIds.begin(), cardMstIds.end());
  presentation->SetActive(true);
}

Callback<>& NewCardGetController::ActionClose() {
  static Callback<> action;
  return action;
}

void NewCardGetController::SetActionClose(Callback<> action) { ActionClose() = std::move(action); }

void NewCardGetController::OnEnterAnimation() {
  HideMessage();
  const Shared<CardDetailParamEntity> card = CardMstIdQueue.empty() ? nullptr : NewCardPreview(CardMstIdQueue.front());
  if (!CardMstIdQueue.empty()) CardMstIdQueue.pop_front();
  StartRoutine(card ? BuildCard(card) : Routine(), Guard([this] { SceneStateMachine->SetTrigger("Ready"); }));
}

// The big card shows the icon's picture, so that is the one to wait for.
Routine NewCardGetController::BuildCard(Shared<CardDetailParamEntity> card) {
  Message = SideQuestMessage(card->cardMstId);
  CardImage->SetSprite(nullptr);
  // A picture's load is not a server call, so it is not an Answer: its callbacks are waited for here.
  Lifetime here;
  bool answered = false;
  // The same callback is passed in both places, so either outcome ends the wait, and the cache
  // check below tells whether there is a picture. It refers to a local of this coroutine and is
  // therefore tied to `here`.
  const Callback<> answer = here.Guard([&] { answered = true; });
  ImageLoader::Instance()->SpriteGetAfterLoad(card->cardIconImageName, answer, answer);
  co_await Until([&] { return answered; });
  if (!ImageLoader::Instance()->IsCached(card->cardIconImageName)) co_return;

  const auto data = MakeShared<CardIconBaseBigView::ClassData>();
  data->Init(card);
  const Ref<SceneObject> big = CardIconGenerator::GenerateCardBig(nullptr, data);
  // Width and height are scaled separately to fill 345 by 460; an object of 690 by 920 gets 0.5
  // for both.
  big->SetLocalScale({kCardSize.x / big->Size().x, kCardSize.y / big->Size().y, 1});
  CanvasRasterizer::Rasterize(big, kCaptureSize, Method(CardImage, &UiImage::SetSprite));
}

void NewCardGetController::OnTappedAnimation() {
  if (!SceneStateMachine->CurrentState().IsName("NewCardGetWaitUntilTap")) return;
  // With ids 7 and 9, the first tap still finds 9 queued and goes on; the second finds the queue
  // empty and closes.
  if (!CardMstIdQueue.empty()) return SceneStateMachine->SetTrigger("Tapped");
  Object()->DestroyNow();
  OnExit();
  ActionClose()();
}

void NewCardGetController::ShowMessage() {
  MessageText->SetText(Message);
  if (!Message.empty()) MessageWindow->SetActive(true);
}

}  // namespace Lumo
