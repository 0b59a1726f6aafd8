// The item screen: what the player owns on five tabs. The four recovery items are spent here; an item that links
// elsewhere takes the player to where it is used; materials are only shown.
#pragma once

#include "data/master/records/item.h"
#include "data/player/records/item_records.h"
#include "screen/item/item_icon_data.h"
#include "screen/scene/base_controller.h"

namespace Lumo {

class ItemController;
class ItemListView;
class UiImage;
class UiToggle;

// An owned stack and its master row.
struct UserItemEntity {
  Shared<ItemDataRecord> itemData;
  Shared<ItemMstRecord> itemMst;
};

// One row of the normal and ticket tabs.
class ItemListEle : public Component {
 public:
  // What a row shows and what a tap on it needs, in one shared object that SetUICount and OnUsed
  // change in place.
  struct ClassData {
    Shared<ItemIconData> itemData;
    std::string strName, strComment, strRedirect;
    int iCategory = 0;
    // False only dims the button; the row still takes taps.
    bool isEnableUse = true;
    bool isStaminaItem = false;
    // The item's closing time on the normal tab, the stack's own expiry on the ticket tab.
    DateTime dateLimit;
    UserItemEntity entity;
  };

  Ref<ItemListView> view;

  ui::Node Layout();
  void SetUI(const Shared<ClassData>& data);
  void MakeIcon();
  void SetActiveUseButtonMask(bool isActive);
  void SetUICount(int count);
  void OnClickUse();
  const Shared<ClassData>& GetData() const { return classData; }

 private:
  Ref<SceneObject> transCover, objLimit, objUseButton;
  Ref<UiImage> useButtonImage;
  Ref<UiText> textName, textComment, textLimit, textCount;
  // Starts as an empty object and not as null, so GetData can be dereferenced before SetUI, though
  // itemData inside it is null until then.
  Shared<ClassData> classData = MakeShared<ClassData>();
};

// One icon of the material tabs.
class ItemEle : public Component {
 public:
  struct ClassData {
    Shared<ItemIconData> itemData;
  };

  ui::Node Layout();
  void SetUI(const Shared<ClassData>& data);

 private:
  Ref<SceneObject> objCover;
};

// Asks before one recovery item is spent, showing the count and the bar before and after. It keeps
// no data of its own, and its OK goes through the view to the controller.
class ItemUseItemConfirmPopup : public Component {
 public:
  struct ClassItemConfirmViewData {
    // The finished text, with the item's name in it, by the time SetUI receives it.
    std::string strMessage;
    int iItemMstId = 0;
    std::string strItemName;
    bool isViewNum = false;
    int iBeforeItemNum = 0, iAfterItemNum = 0;
    bool isViewEffect = false;
    std::string strEffectType;
    int iBeforeEffect = 0, iAfterEffect = 0;
  };

  Ref<ItemListView> view;

  ui::Node Layout();
  void SetUI(const ClassItemConfirmViewData& data);
  void OnClickOk();

 private:
  Ref<SceneObject> objIconCover, objNum, objEffect;
  Ref<UiText> textMessage, textItemName, textBeforeNum, textAfterNum, textEffectType, textBeforeEffect, textAfterEffect;
};

// Holds the tabs and the grids and passes taps on to the controller, which makes the decisions
// about items.
class ItemListView : public Component {
 public:
  Ref<ItemController> controller;
  Ref<ItemUseItemConfirmPopup> popupUseItemConfirm;

  ui::Node Layout();
  void SetUIItem(const SharedList<ItemListEle::ClassData>& list);
  void SetUIEvoItem(const SharedList<ItemEle::ClassData>& list);
  void SetUIRareBreakItem(const SharedList<ItemEle::ClassData>& list);
  void SetUISuperEvolutionItem(const SharedList<ItemEle::ClassData>& list);
  void SetUIPopupUseItemConfirm(const ItemUseItemConfirmPopup::ClassItemConfirmViewData& data);
  void OnClickItemUse(ItemListEle& row);
  void OnClickPopupOkUseItem();
  int GetCurrentTabIndex() const;
  void SetTab(int i);
  void ChangeTab();

 private:
  void SetIcons(const Ref<SceneObject>& grid, const SharedList<ItemEle::ClassData>& list);
  void ShowGrid(const Ref<SceneObject>& grid);

  Ref<SceneObject> transGridItem, transGridEvoItem, transGridRareBreakItem, transGridSuperEvolutionItem, objNoneItem;
  // Kept in tab order, since the position is the index that the controller's ChangeTab receives.
  std::vector<Ref<UiToggle>> toggleTab;
  std::vector<Ref<ItemListEle>> listItem;
};

class ItemController : public BaseController {
 public:
  // The numbers are compared with the category of the master rows, so they must stay equal to the
  // data. None has the same value as NormalItemList and cannot be told from it.
  enum class EnumCategoty {
    None = 1,
    NormalItemList = 1,
    EvoItemList = 2,
    EventItemList = 3,
    TicketList = 4,
    RareBreakItemList = 5,
    PackTicketList = 6,
    SpecialAbilityList = 7,
    TreasureBoxGachaList = 8
  };

  ui::Node Layout();
  void Initialize(const Shared<BaseInitialData>& data) override;
  void SetupUI();
  void ChangeTab(int iNo);
  void GetNormalItemList();
  void GetEvoItemList();
  void GetTicketItemList();
  void GetRareBreakItemList();
  void GetSuperEvolutionItemList();
  void OnClickItemUse(ItemListEle& row);
  void checkQuestUserLevel(const std::string& strRedirect, int questType, bool isCloseTab);
  static bool IsLimitQuestOpenItem(int itemMstId);
  void UsefulAP();
  void UsefulCP();
  void UsefulEP();
  void UsefulFP();
  void OnClickUseItemConfirm();

 private:
  Routine ShowExplanation();
  Routine DoUseItemProcess(int itemId);
  SharedList<ItemEle::ClassData> MaterialsOf(EnumCategoty category) const;
  void OpenConfirm(int itemMstId, ItemUseItemConfirmPopup::ClassItemConfirmViewData data, const std::string& title);
  void OnUsed(int itemId);

  SharedList<ItemMstRecord> ItemMstList;
  // Copies made in Initialize and shared with the rows, so a use is seen by both the row and the
  // next build of a tab.
  SharedList<ItemDataRecord> ItemDataList;
  Ref<ItemListView> view;
  Ref<ItemUseItemConfirmPopup> objPopupUseItemConfirm;
  bool isOpenFirst = true;
  // Lets a second choice of the current tab be ignored, except for tab 0, which is built again
  // each time.
  EnumCategoty enumNowTabType = EnumCategoty::None;
  // The row tapped last. When it is null, the OK does nothing and OnUsed leaves the counts alone.
  Ref<ItemListEle> selectedItemEle;
};

}  // namespace Lumo
