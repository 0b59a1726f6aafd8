// The icon of any reward but a card. Make one per record, through ItemIconGenerator. A long tap opens its details.
#pragma once

#include <optional>
#include <vector>

#include "engine/ui/node.h"
#include "screen/item/item_icon_data.h"

namespace Lumo {

class LongTapView;
enum class PresentType;

// The present type that a record's `strType` names, in any letter case; none for "special".
std::optional<PresentType> PresentTypeOf(const ItemIconData& data);

class ItemCommonElementView : public Component {
 public:
  using ClassData = ItemIconData;

  Ref<SceneObject> objInPresentBox;  // A mark for reward screens to switch on.

  ui::Node Layout();
  // Clears the click action.
  void SetUI(const Shared<ClassData>& record);
  void SetOnClick(Callback<> action);
  // After a batch load: puts the picture on.
  void LoadImageLoader();
  const Shared<ClassData>& GetData() const { return data; }
  Shared<Sprite> GetSpriteIcon() const { return itemImage->GetSprite(); }

  void SetActiveCommonBg(bool isActive) { commonBgImage->SetEnabled(isActive); }
  void SetActiveFrame(bool isActive) { itemImageBg->SetActive(isActive); }
  void SetActiveMask(bool isActive);
  void SetActiveCount(bool isActive) { itemCount->SetActive(isActive); }
  void SetActiveUserIconNum(bool isActive) { userIconNum->SetActive(isActive); }
  // The mark that says a reward is a profile icon; a player's own icon, shown as such, goes without.
  void SetActiveUserIconTag(bool isActive) { userIconTag->SetActive(isActive); }
  void SetActiveIconOnly(bool isActive);

 private:
  // False when the record names nothing that can be shown.
  bool DressForType();
  bool DressAsUserIcon();
  bool UsePicture(std::string path);
  void LongTapIcon();

  Ref<SceneObject> objItem, objUserIcon, voiceIconImage, userIconTag;
  Ref<UiImage> commonBgImage, itemImage, itemImageBg, StoryFrame, userIconImage, userIconFrame;
  Ref<UiText> itemCount, userIconNum, symbolName;
  std::vector<Ref<UiImage>> effectedByActiveMaskImages;
  Ref<LongTapView> longTap;
  Shared<ClassData> data;
};

class MusicIconView : public Component {
 public:
  struct ViewData {
    std::string IconPath;
  };

  ui::Node Layout();
  void SetUI(const ViewData& data);

 private:
  Ref<UiImage> icon;
};

}  // namespace Lumo
