// What the decorate and effect commands put on the stage. Their templates have the children "Text" and "Image".
#pragma once

#include "core/singleton.h"
#include "engine/ui/node.h"

namespace Lumo {

class AssetBundle;

class DecorateObj : public Component {
 public:
  void SetText(const std::string& text);
  void SetTexture(const std::string& texturePath);
  void SetTexture(const Shared<Texture>& tex);
  void SetSortingLayer(int orderInLayer) { Object()->sortingOrder = orderInLayer; }
  void AddOrderInLayer(int addOrder) { SetSortingLayer(Object()->sortingOrder.value_or(0) + addOrder); }
  // Its lifetime from now on.
  void SetTime(float time);

 private:
  void OnFrame() override;
};

// Marks a loop decoration. One with a MaterialBasedFader fades when it is cleared.
class LoopDecorateObj : public Component {};

// A text or effect that fades in and out, and ends by itself.
class EffectObj : public Component {
 public:
  void SetText(const std::string& value);
  // Of the letters when there is a text, else of the whole.
  void SetScale(float scale);
  void SetFadeTime(float seconds);
  void SetTime(float seconds);

 private:
  void OnFrame() override;
  void ShowAlpha();

  float time = 0;
  float existTime = std::numeric_limits<float>::max();
  float fadeTime = 0;
  std::string text;
};

// Gives the colour tags in its object's text the alpha of that text.
class RichtextAlphaAdapter : public Component {
 public:
  static std::string ConvertTo16(float alpha);
  void UpdateAlpha(float alpha);

 private:
  void OnFrame() override;

  float prevAlpha = -1;
  std::string prevText;
};

// The scene's own templates, for trying a decoration before it is in a bundle.
class TesselEffectsPool : public SingletonSceneAgent<TesselEffectsPool> {
 public:
  struct TesselEffect {
    std::string Path;
    ui::Node Prefab;
  };
  std::vector<TesselEffect> TesselEffectPrefabList;

  // Null without a pool, or without such an entry.
  static Ref<SceneObject> Create(const std::string& path, const Ref<SceneObject>& parent);
};

struct LumoDecorateBundle {
  // The callback gets null after a failure.
  static Routine LoadBundle(std::string bundleName, Callback<void(const Shared<AssetBundle>&)> callback);
  static Routine LoadMaterial(std::string materialName) { return LoadBundle(std::move(materialName), nullptr); }
  // `argument` is "bundle,asset", or just an asset of the default bundle.
  static Routine LoadPrefab(std::string argument, Ref<SceneObject> parent,
                            Callback<void(const Ref<SceneObject>&)> callback);
};

// The templates, in scenario_layouts.cpp. The arguments of the last two choose a picture of their bundle.
namespace DecorationLayout {

ui::Node Decoration();
ui::Node Effect();
ui::Node Motes();
ui::Node Emote(const std::map<std::string, std::string>& args);
ui::Node Weather(const std::map<std::string, std::string>& args);

}  // namespace DecorationLayout

}  // namespace Lumo
