/*
 * Hands out square render textures from one shared list and adds to it when none is free. A caller
 * takes an info, calls Use with its camera and later Release; until Use runs, the info still
 * counts as free and the next request returns it again. OnFrame watches the screen's size and
 * resizes the whole list after a change.
 */
#include "screen/character/rich_spine_render_texture_pool.h"

#include <algorithm>

#include "base/format.h"
#include "engine/scene/host.h"

namespace Lumo {
namespace {

constexpr int kMinTextureSize = 512;
constexpr int kMaxTextureSize = 2048;

}  // namespace

void RichSpineRenderTexInfo::Use(const Ref<Camera>& camera) {
  IsUsing = true;
  TargetCamera = camera;
  if (camera) camera->target = RenderTex->texture;
}

void RichSpineRenderTexInfo::Release() {
  IsUsing = false;
  // IsUsing is already false, so this swaps in a new texture of the same size without binding the
  // camera to it.
  Resize(RenderTex->texture->Width());
  if (TargetCamera) TargetCamera->target = nullptr;
}

void RichSpineRenderTexInfo::Resize(int size) {
  RenderTex->texture = Texture::Target(size, size);
  // The camera still draws into the old texture until it is bound to the new one.
  if (IsUsing) Use(TargetCamera);
}

Shared<RichSpineRenderTexInfo> RichSpineRenderTexturePool::GetRenderTextureInfo() {
  const auto free = std::ranges::find_if(texInfos, [](const auto& info) { return !info->IsUsing; });
  return free != texInfos.end() ? *free : CreateRenderInfo();
}

int RichSpineRenderTexturePool::TargetSizeValue() {
  // The longer side decides: 1920x1080 gives 1920, 2560x1440 is cut to 2048 and 400x300 is raised
  // to 512.
  return Clamp(std::max(Screen::Width(), Screen::Height()), kMinTextureSize, kMaxTextureSize);
}

Shared<RichSpineRenderTexInfo> RichSpineRenderTexturePool::CreateRenderInfo() {
  const auto info = MakeShared<RichSpineRenderTexInfo>();
  info->RenderTex = CreateRenderTexture();
  return texInfos.emplace_back(info);
}

Shared<Sprite> RichSpineRenderTexturePool::CreateRenderTexture() {
  const Shared<Sprite> sprite = Sprite::Of(Texture::Target(TargetSizeValue(), TargetSizeValue()));
  sprite->name = Format("RichSpineRt_{0}(RuntimeCreated)", static_cast<int>(texInfos.size()));
  return sprite;
}

void RichSpineRenderTexturePool::ChangeTextureSize() {
  for (const auto& info : texInfos) info->Resize(TargetSizeValue());
}

void RichSpineRenderTexturePool::OnFirstFrame() {
  // Without these the first OnFrame would compare with -1 and resize at once.
  lastScreenWidth = Screen::Width();
  lastScreenHeight = Screen::Height();
}

void RichSpineRenderTexturePool::OnFrame() {
  if (lastScreenWidth == Screen::Width() && lastScreenHeight == Screen::Height()) return;
  lastScreenWidth = Screen::Width();
  lastScreenHeight = Screen::Height();
  ChangeTextureSize();
}

}  // namespace Lumo
