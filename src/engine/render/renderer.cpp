#include "engine/render/renderer.h"

#include "base/seq.h"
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

// The letters of the whole picture that have no glyph yet are drawn together, rather than one text after another.
void PrepareGlyphs(Device& device, const std::vector<DrawItem>& items) {
  std::vector<Font::GlyphKey> glyphs;
  for (const DrawItem& item : items) {
    if (IsShown(item) && item.graphic) item.graphic->AddGlyphs(Painter(device, item), item.rect, glyphs);
  }
  RunLogged([&] { Font::Prepare(glyphs); });
}

void DrawItems(Device& device, const std::vector<DrawItem>& items) {
  PrepareGlyphs(device, items);
  for (const DrawItem& item : items) {
    if (!IsShown(item)) continue;
    device.SetClip(item.clip);
    if (item.graphic) {
      Painter painter(device, item);
      RunLogged([&] { item.graphic->Paint(painter, item.rect); });
    } else {
      device.Fill(item.clip, item.tint);
    }
  }
}

// Null is the window.
void DrawFrame(Device& device, Texture* screen) {
  const std::vector<Ref<Camera>> cameras = Camera::All();
  std::vector<Texture*> targets;
  for (const Ref<Camera>& camera : cameras) {
    if (camera->IsEnabled() && camera->target) targets.push_back(camera->target.Get());
  }
  for (Texture* target : seq::Distinct(targets)) {
    device.Begin(target, Color::Clear());
    DrawItems(device, CollectDrawList(cameras, target));
  }
  device.Begin(screen, Color::Black());
  DrawItems(device, CollectDrawList(cameras, nullptr));
}

}  // namespace

void Present() {
  DrawFrame(Device::Get(), nullptr);
  Device::Get().Present();
}

Bitmap Capture() {
  const Shared<Texture> screen = Texture::Target(Screen::Width(), Screen::Height());
  Device::Get().SetCapturing(true);
  DrawFrame(Device::Get(), screen.Get());
  Device::Get().SetCapturing(false);
  return Device::Get().ReadPixels();
}

Bitmap CaptureTarget(Texture& target) {
  Device::Get().SetCapturing(true);
  Device::Get().Begin(&target, Color::Clear());
  DrawItems(Device::Get(), CollectDrawList(&target));
  Device::Get().SetCapturing(false);
  return Device::Get().ReadPixels();
}

}  // namespace Lumo::Renderer
