#include "outgame/card/card_movie_picture.h"

#include "presentation/creative/canvas_rasterizer.h"
#include "resource/loader/image_loader.h"
#include "screen/card/card_icon_generator.h"

namespace Lumo {
namespace {

// Ends when the picture has loaded or failed; a picture without a path gets no answer, so it is not waited for.
Routine Load(std::string path) {
  if (path.empty()) co_return;
  // A picture's load is not a server call, so it is not an Answer: its callbacks are waited for here.
  Lifetime here;
  bool answered = false;
  const Callback<> answer = here.Guard([&] { answered = true; });
  ImageLoader::Instance()->SpriteGetAfterLoad(path, answer, answer);
  co_await Until([&] { return answered; });
}

}  // namespace

Routine CardMoviePicture::MakeFrame(Shared<CardDetailParamEntity> card, std::string imagePath, Vec2 size,
                                    Ref<SceneObject> parent, Callback<void(const Ref<SceneObject>&)> onMade) {
  card->eventEffectFlg = false;
  card->lstEventEffect.clear();
  co_await Load(imagePath);
  if (card->cardIconImageName != imagePath) co_await Load(card->cardIconImageName);
  const auto data = MakeShared<CardIconBaseBigView::ClassData>();
  data->Init(card);
  const Ref<SceneObject> frame = CardIconGenerator::GenerateCardBig(parent, data);
  const Vec2 own = frame->Size();
  if (own.x > 0 && own.y > 0) frame->SetLocalScale({size.x / own.x, size.y / own.y, 1});
  co_await CanvasRasterizer::Ready(frame, kCaptureSize);
  if (onMade) onMade(frame);
}

void CardMoviePicture::Capture(const Ref<SceneObject>& frame, const Callback<void(const Shared<Sprite>&)>& onCaptured) {
  Shared<Sprite> captured;
  if (frame) {
    Lifetime here;
    CanvasRasterizer::Rasterize(frame, kCaptureSize,
                                here.Guard([&](const Shared<Sprite>& sprite) { captured = sprite; }));
  }
  if (onCaptured) onCaptured(captured);
}

Routine CardMoviePicture::CaptureWhenReady(Ref<SceneObject> frame, Callback<void(const Shared<Sprite>&)> onCaptured) {
  co_await CanvasRasterizer::Ready(frame, kCaptureSize);
  Capture(frame, onCaptured);
}

}  // namespace Lumo
