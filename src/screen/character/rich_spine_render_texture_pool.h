// The square textures that characters are drawn into. They follow the screen's size and are used again and again; a
// texture takes memory only while a camera really draws into it.
#pragma once

#include "core/singleton.h"
#include "engine/render/camera.h"

namespace Lumo {

class RichSpineRenderTexInfo {
 public:
  // The sprite stays the same for the whole run; the texture in it is exchanged.
  Shared<Sprite> RenderTex;
  bool IsUsing = false;
  Ref<Camera> TargetCamera;

  void Use(const Ref<Camera>& camera);
  void Release();
  void Resize(int size);
};

class RichSpineRenderTexturePool : public SingletonSceneAgent<RichSpineRenderTexturePool> {
 public:
  // The first free texture, or else a new one.
  static Shared<RichSpineRenderTexInfo> GetRenderTextureInfo();
  static int TargetSizeValue();

 protected:
  void OnFirstFrame() override;

 private:
  static Shared<RichSpineRenderTexInfo> CreateRenderInfo();
  static Shared<Sprite> CreateRenderTexture();
  static void ChangeTextureSize();
  void OnFrame() override;

  static inline SharedList<RichSpineRenderTexInfo> texInfos;
  int lastScreenWidth = -1;
  int lastScreenHeight = -1;
};

}  // namespace Lumo
