// A developer's browser of the item master data: the icons of every normal, awakening and ticket item, every master
// field of the one tapped, and a grant of any count of it to the player's present box.
#pragma once

#include <string>

#include "data/master/records/item.h"
#include "screen/scene/base_controller.h"

namespace Lumo {

// Declared ahead because the cell refers to the view, and the view in turn takes the cell's data
// type.
class DebugItemListView;
class UiText;
class UiTextField;
struct ItemIconData;

// One icon in a grid. It holds no item logic and only hands its data back to the view when tapped.
class DebugItemListPrefab : public Component {
 public:
  // What a cell needs to draw itself and to say which item was tapped; the master record isn't
  // part of it.
  struct ClassData {
    int iItemMstId = 0;
    Shared<ItemIconData> itemIconData{nullptr};
  };

  ui::Node Layout();
  void SetUI(const ClassData& data, DebugItemListView& owner);
  void OnClick();

  Ref<SceneObject> objCover;
  ClassData classData;
  Ref<DebugItemListView> view;
};

class DebugItemListController;

// Holds the three grids and the detail panel. It keeps the selection itself but leaves the record
// lookup to the controller.
class DebugItemListView : public Component {
 public:
  struct ClassData {
    // Null means that no item is selected.
    Shared<ItemMstRecord> itemMst{nullptr};
  };

  ui::Node Layout();
  void MakeData(const SharedList<ItemMstRecord>& list, const Ref<SceneObject>& grid);
  void SetUINormalItem(const SharedList<ItemMstRecord>& list) { MakeData(list, transGridNormal); }
  void SetUIEvoItem(const SharedList<ItemMstRecord>& list) { MakeData(list, transGridEvo); }
  void SetUITicketItem(const SharedList<ItemMstRecord>& list) { MakeData(list, transGridTicket); }
  void OnClickItemList(const Ref<SceneObject>& cell, const DebugItemListPrefab::ClassData& data);
  void SetUIData(const ClassData& data);
  void OnClickPresent();

  // Set by the controller's Initialize; OnClickItemList uses it without a check.
  Ref<DebugItemListController> controller;
  Ref<SceneObject> transGridNormal, transGridEvo, transGridTicket, transTarget;
  Ref<UiText> textId, textName, textDescription, textCategory, textDisplayFlag, textViewSequence, textRedirect,
      textStartTime, textCloseTime;
  Ref<UiTextField> inpuPresent;
  ClassData selected;
};

class DebugItemListController : public BaseController {
 public:
  static constexpr char kScene[] = "DebugItemList";

  ui::Node Layout();
  void Initialize(const Shared<BaseInitialData>& data) override;
  // Builds the grids from ItemMstList, so it belongs after Init has filled that list.
  void InitData();
  SharedList<ItemMstRecord> InitDataNormalItem() const;
  SharedList<ItemMstRecord> InitDataEvoItem() const;
  SharedList<ItemMstRecord> InitDataTicket() const;
  void OnClickItemList(const DebugItemListPrefab::ClassData& data);

  Ref<DebugItemListView> view;
  SharedList<ItemMstRecord> ItemMstList;

 private:
  // Runs across several frames: it waits for the account, then starts the pictures, and the grids
  // follow when those have finished.
  Routine Init();
};

}  // namespace Lumo
