// The picture of the card detail popup. It steps through a card's awakening stages and zooms to fill the screen.
#pragma once

#include <map>

#include "data/master/records/card.h"
#include "engine/ui/node.h"

namespace Lumo {

class UiButton;

class PopupCardDetailCardBlock : public Component {
 public:
  struct ImageAndEffect {
    std::string imagePath;
    std::string effectName;

    bool operator==(const ImageAndEffect&) const = default;
  };
  struct InitData {
    // The switch button steps through these in order. At least one entry is needed, since SetUI
    // shows entry 0.
    std::vector<ImageAndEffect> ImageAndEffectList;
    Lumo::CardType CardType = Lumo::CardType::gear;
    bool IsMaterial = false;
  };

  ui::Node Layout();
  void SetUI(InitData initData, const Ref<SceneObject>& zoomParent);
  void OnClickSwitchButton();
  void OnClickCardButton();
  // Closing while zoomed would leave the mask under ZoomParent, so it is brought back here.
  void OnClosePopup() { RestoreMask(); }

 private:
  // Also picks the image in UsedImage: a gear card marked as material is shown in imageMagicItem
  // and does not zoom.
  bool CanZoom() const { return data.CardType == CardType::gear && !data.IsMaterial; }
  const Ref<UiImage>& UsedImage() const { return CanZoom() ? imageCharacter : imageMagicItem; }
  void ShowImage(size_t index);
  Routine SetImageAndEffect(ImageAndEffect entry);
  void ShowEffect(const std::string& name, Callback<> onFinished);
  void SetButtonsEnabled(bool areEnabled);
  void PlaceMask(float zoom);
  void RestoreMask();

  Ref<SceneObject> mask, fullBg, transEffectRoot;
  Ref<UiImage> imageCharacter, imageMagicItem;
  Ref<UiButton> buttonZoom, buttonSwitch;

  InitData data;
  size_t CurrentImageIndex = 0;
  // Flips when the tween starts, so during the tween it tells the target, not what is on screen.
  bool IsZoomed = false;
  // Effects stay here once created and are only shown or hidden, so a second visit needs no load.
  std::map<std::string, Ref<SceneObject>> EffectObjectDic;
  // The effect asked for last; one that finishes loading late stays hidden if its name differs.
  std::string CurrentEffectName;
  RoutineHandle SetImageAndEffectProcess;
  Ref<SceneObject> ZoomParent;
};

}  // namespace Lumo
