#include "engine/render/renderer.h"

#include <algorithm>
#include <optional>
#include <span>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/render/device.h"
#include "engine/render/draw_list.h"
#include "engine/render/font.h"
#include "engine/render/painter.h"
#include "engine/scene/host.h"
#include "engine/scene/scenes.h"

namespace Lumo::Renderer {
namespace {

bool IsShown(const DrawItem& item) {
  return !item.catchesPointer && item.tint.a > 0 && item.clip.width >= 1 && item.clip.height >= 1 &&
         (!item.graphic || item.graphic->color.a > 0);
}

// What became of each text in the frame before and in this one: shown, or waiting since some frame. A text is
// remembered only while it is drawn.
class Texts {
 public:
  static constexpr int64_t kShown = -1;

  static Texts& OfThisFrame() {
    static Texts texts;
    texts.Turn();
    return texts;
  }

  // kShown, the frame it began to wait in, or nothing for a text not drawn before.
  std::optional<int64_t> Before(const Graphic* text) const {
    if (const auto found = now.find(text); found != now.end()) return found->second;
    if (const auto found = before.find(text); found != before.end()) return found->second;
    return std::nullopt;
  }
  void Note(const Graphic* text, int64_t fate) { now[text] = fate; }

 private:
  void Turn() {
    if (frame == Time::FrameCount()) return;
    before = frame + 1 == Time::FrameCount() ? std::exchange(now, {}) : decltype(now){};
    now.clear();
    frame = Time::FrameCount();
  }

  int64_t frame = -1;
  std::unordered_map<const Graphic*, int64_t> before, now;
};

// The frames that a text not drawn before waits at most, a sixth of a second, for letters of the sizes it takes as it
// zooms in; then it draws them at once.
constexpr int64_t kLongestWait = 10;

// Whether a text not drawn before waits, unseen, for a worker to draw the letters it lacks: in a window, for a few
// frames at most. A text already shown draws its letters at once, so that it never blinks out as it types out or
// grows. The frame it waits since, or kShown.
int64_t WaitsSince(const Device& device, const Graphic* text, std::span<const Font::GlyphKey> glyphs) {
  if (!device.ShowsLate() || std::ranges::all_of(glyphs, Font::IsDrawn)) return Texts::kShown;
  const int64_t since = Texts::OfThisFrame().Before(text).value_or(Time::FrameCount());
  return since == Texts::kShown || Time::FrameCount() - since >= kLongestWait ? Texts::kShown : since;
}

// The letters of the whole picture that have no glyph yet are drawn together, rather than one text after another;
// those of a text that waits, on the workers, so that a frame that opens a screen full of new text does not spend
// milliseconds drawing letters. Whether each item waits.
std::vector<bool> PrepareGlyphs(Device& device, const std::vector<DrawItem>& items) {
  std::vector<bool> waits(items.size());
  std::vector<Font::GlyphKey> glyphs;
  for (size_t index = 0; index < items.size(); ++index) {
    const DrawItem& item = items[index];
    if (!IsShown(item) || !item.graphic) continue;
    const size_t first = glyphs.size();
    item.graphic->AddGlyphs(Painter(device, item), item.rect, glyphs);
    if (glyphs.size() == first) continue;
    const std::span<const Font::GlyphKey> own(glyphs.begin() + static_cast<ptrdiff_t>(first), glyphs.end());
    const int64_t since = WaitsSince(device, item.graphic, own);
    Texts::OfThisFrame().Note(item.graphic, since);
    waits[index] = since != Texts::kShown;
    if (!waits[index]) continue;
    RunLogged([&] { Font::DrawLater(own); });
    glyphs.resize(first);
  }
  RunLogged([&] { Font::Prepare(glyphs); });
  return waits;
}

// Of the window's frame being drawn: whether some text waited for its letters.
bool textWaited = false;
// The window's last frame, and whether it showed all it was given.
int64_t lastFrame = -1;
bool wasLastWhole = false;

void DrawItems(Device& device, const std::vector<DrawItem>& items) {
  const std::vector<bool> waits = PrepareGlyphs(device, items);
  textWaited = textWaited || std::ranges::find(waits, true) != waits.end();
  for (size_t index = 0; index < items.size(); ++index) {
    const DrawItem& item = items[index];
    if (!IsShown(item) || waits[index]) continue;
    device.SetClip(item.clip);
    if (item.graphic) {
      Painter painter(device, item);
      RunLogged([&] { item.graphic->Paint(painter, item.rect); });
    } else {
      device.Fill(item.clip, item.tint);
    }
  }
}

// A camera target and what is drawn in it.
struct TargetDrawing {
  Texture* target = nullptr;
  std::vector<DrawItem> items;
  bool isOnlyWhileShown = true;  // every camera that draws it does so only while it is shown
  bool isWanted = false;
};

bool IsShownIn(const std::vector<DrawItem>& items, const Texture& target) {
  return std::ranges::any_of(
      items, [&](const DrawItem& item) { return IsShown(item) && item.graphic && item.graphic->Shows(target); });
}

// A target drawn only while shown is wanted when the screen, or a wanted target, shows it: a character of a screen
// that is not drawn costs nothing.
void MarkWanted(std::vector<TargetDrawing>& drawings, const std::vector<DrawItem>& screen) {
  for (TargetDrawing& drawing : drawings) drawing.isWanted = !drawing.isOnlyWhileShown;
  for (bool found = true; found;) {
    found = false;
    for (TargetDrawing& drawing : drawings) {
      if (drawing.isWanted) continue;
      drawing.isWanted = IsShownIn(screen, *drawing.target) || std::ranges::any_of(drawings, [&](const auto& other) {
                           return other.isWanted && IsShownIn(other.items, *drawing.target);
                         });
      found = found || drawing.isWanted;
    }
  }
}

// Null is the window.
void DrawFrame(Device& device, Texture* screen) {
  RunLogged(Font::TakeArrived);
  const std::vector<Ref<Camera>> cameras = Camera::All();
  std::vector<TargetDrawing> drawings;
  for (const Ref<Camera>& camera : cameras) {
    if (!camera->IsEnabled() || !camera->target) continue;
    auto drawing = std::ranges::find(drawings, camera->target.Get(), &TargetDrawing::target);
    if (drawing == drawings.end()) drawing = drawings.insert(drawings.end(), {.target = camera->target.Get()});
    drawing->isOnlyWhileShown = drawing->isOnlyWhileShown && camera->drawsOnlyWhileShown;
  }
  std::vector<const Texture*> targets{nullptr};
  for (const TargetDrawing& drawing : drawings) targets.push_back(drawing.target);
  std::vector<std::vector<DrawItem>> lists = CollectDrawLists(cameras, targets);
  for (size_t index = 0; index < drawings.size(); ++index) drawings[index].items = std::move(lists[index + 1]);
  const std::vector<DrawItem>& items = lists.front();
  MarkWanted(drawings, items);
  for (const TargetDrawing& drawing : drawings) {
    if (!drawing.isWanted) continue;
    device.Begin(drawing.target, Color::Clear());
    DrawItems(device, drawing.items);
  }
  device.Begin(screen, Color::Black());
  DrawItems(device, items);
}

}  // namespace

void Present() {
  textWaited = false;
  DrawFrame(Device::Get(), nullptr);
  lastFrame = Time::FrameCount();
  wasLastWhole = !textWaited && !Device::Get().LeftOutComing();
  Device::Get().Present();
}

bool DrewWholeSince(int64_t frame) { return !Device::Get().ShowsLate() || (lastFrame >= frame && wasLastWhole); }

Bitmap Capture() {
  const Shared<Texture> screen = Texture::Target(Screen::Width(), Screen::Height());
  Device::Get().SetCapturing(true);
  DrawFrame(Device::Get(), screen.Get());
  Device::Get().SetCapturing(false);
  return Device::Get().ReadPixels();
}

bool ReadyTarget(Texture& target) {
  Device& device = Device::Get();
  if (!device.ShowsLate()) return true;
  const bool windowWaited = std::exchange(textWaited, false);
  device.Begin(&target, Color::Clear());
  const Device::Readying readying(device);
  DrawItems(device, CollectDrawList(&target));
  const bool isReady = readying.IsReady() && !textWaited;
  textWaited = windowWaited;
  return isReady;
}

Bitmap CaptureTarget(Texture& target) {
  Device::Get().SetCapturing(true);
  Device::Get().Begin(&target, Color::Clear());
  DrawItems(Device::Get(), CollectDrawList(&target));
  Device::Get().SetCapturing(false);
  return Device::Get().ReadPixels();
}

}  // namespace Lumo::Renderer
