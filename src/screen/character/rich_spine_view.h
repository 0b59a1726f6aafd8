// Builds a character at a render spot and shows its texture in an image.
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace Lumo {

class RichSpineGenerator;
class RichSpinePlayer;
class RichSpineRawImageColor;
class UiImage;

class RichSpineView : public Component {
 public:
  Ref<SceneObject> playerParent;  // A render spot, unless the layout sets one.
  bool IsLoadedModel = false;
  std::string AssetName;
  bool IsReservedRemoveModel = false;

  ui::Node Layout();
  void Initialize();
  // Null while there is no character.
  Ref<RichSpinePlayer> SpinePlayer() const;

  Routine SetupModel(std::string assetName, bool isCache);
  void RemoveModel(float delay);

  // Without a character these do nothing.
  void Play(const std::string& presetName);
  void PlayDefault() { Play(GetPreset(0)); }
  std::string GetPreset(int index) const;
  void SetLipMoving(bool isMove);
  void FadeIn(float fadeTime);
  void FadeOut(float fadeTime);
  Routine FadeInAsync(float fadeTime);
  Routine FadeOutAsync(float fadeTime);

 protected:
  void OnDestroy() override;

 private:
  void Show(RichSpinePlayer& player);
  void OnDestroyModel(int model);

  Ref<UiImage> rawImage;
  Ref<RichSpineRawImageColor> renderColor;
  Shared<RichSpineGenerator> generator;
  int shownModel = 0;  // Counts the characters shown.
};

}  // namespace Lumo
