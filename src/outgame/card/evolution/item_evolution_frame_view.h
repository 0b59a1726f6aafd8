// A material item of an awakening or a rarity-up: its icon, and the owned and the required count. With no required
// count it shows "×" and the count alone, as the confirmations do. Beside it, the stock of every awakening item, in
// small cells on a panel that slides up over the awakening base list.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/node.h"
#include "screen/item/item_icon_data.h"

namespace Lumo {

class TweenPosition;
class UiImage;
class UiText;

class ItemEvolutionFrameView : public Component {
 public:
  struct ClassData {
    int iItemMstId = 0;
    int iHaveNum = 0;
    int iNeedNum = 0;
  };

  ui::Node Layout();
  void SetUI(const ClassData& data);
  void SetUICountLavel(int haveCount, int needCount);
  // The count text, for tests of its forms.
  static std::string CountText(int haveCount, int needCount);

 private:
  Ref<SceneObject> objIconCover;
  Ref<UiText> countText;
  Ref<SceneObject> objLackText;
};

class EvolutionItemSmallPrefab : public Component {
 public:
  struct ClassData {
    Shared<ItemIconData> itemData;
  };

  Color colorCover{0.35f, 0.35f, 0.4f, 1};

  ui::Node Layout();
  void SetUI(const ClassData& record);
  void SetActiveMask(bool isActive);
  void LoadImageLoader() {}

 private:
  Ref<UiImage> imageItem;
  Ref<UiText> textCount;
  Shared<ItemIconData> data;
};

class EvolutionItemPopupView : public Component {
 public:
  static constexpr int kEvolutionItemMaxCountOfRow = 15;
  static constexpr int kTrueEvolutionMaterialItemId = 25;

  ui::Node Layout();
  // Fills the panel the first time only.
  void SetUIEvoItem(const std::vector<EvolutionItemSmallPrefab::ClassData>& list);
  void LoadImageLoader();
  void OnClickSlideButton();
  const std::vector<Ref<EvolutionItemSmallPrefab>>& Cells() const { return listItemEvo; }

 private:
  Ref<SceneObject> transGridEvoItem, transGridEvoItemMiddle, transGridEvoItemUnder;
  ui::Node objListPrefabEvoItem;
  std::vector<Ref<EvolutionItemSmallPrefab>> listItemEvo;
  Ref<TweenPosition> tweenPosition;
  bool isUp = false;
  Ref<SceneObject> arrowUp, arrowDown;
};

}  // namespace Lumo
