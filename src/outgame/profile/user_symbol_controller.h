// The title screen: the titles the player owns now, the default one always among them, sorted and filtered by rarity
// and by where they were earned. A tap equips one and returns to the profile, past this screen.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "screen/scene/base_controller.h"

namespace Lumo {

class UiImage;
class UiToggle;
class UserSymbolController;
class UserSymbolListView;
class UserSymbolView;
struct UserSymbolDataEntity;
struct UserSymbolDataRecord;
struct UserSymbolSortOption;

// One row of the list. The references lead from the row to its list view and from there to the
// controller, so the row keeps no controller of its own.
class UserSymbolListPrefab : public Component {
 public:
  ui::Node Layout();
  void SetView(const Ref<UserSymbolListView>& view) { listView = view; }
  void SetUI(const Shared<UserSymbolDataEntity>& entity);
  void OnClick();
  // Returns the shared pointer by reference, so a caller must copy it if the row may get another
  // entity in the meantime.
  const Shared<UserSymbolDataEntity>& GetData() const { return SymbolData; }

 private:
  Ref<SceneObject> objNew;
  Ref<UserSymbolView> symbolView;
  Ref<UiText> textSymbolName, textConditions;
  Ref<UserSymbolListView> listView;
  Shared<UserSymbolDataEntity> SymbolData;
};

class UserSymbolListView : public Component {
 public:
  // Numbers that go to SetUI, apart from the entities that InitLoop takes. As built, it stands for
  // no titles and no filter.
  struct ClassData {
    int iHaveSymbolNum = 0;
    int iAllSymbolNum = 0;
    bool isFilter = false;
    int iFilterNum = 0;
  };

  Ref<UserSymbolController> controller;

  ui::Node Layout();
  void InitLoop(const SharedList<UserSymbolDataEntity>& entities);
  void SetUI(const ClassData& data);
  void SetSortArrowRotation();
  void OnClickList(const Ref<SceneObject>& row);

 private:
  Ref<SceneObject> transGrid, objNoneList, scrollRect, objFilterNum, imageArrow;
  Ref<UiText> textFilterNum, textNum;
  std::vector<Ref<UserSymbolListPrefab>> listPrefabs;
};

class UserSymbolSortFilterPopup : public Component {
 public:
  static constexpr int kRarities = 4;
  // The size is written out: a name added without raising the 5 fails to compile, while a name
  // taken out without lowering it leaves a null pointer at the end.
  static constexpr std::array<const char*, 5> kContents = {"PVP", "CHALLENGECUP", "RAID", "ADVENTBATTLE", "ETC"};

  Callback<> CloseSortWindow;

  static const std::array<std::string, 3>& SymbolSortType();
  ui::Node Layout();
  void Init();
  void ResetTab();
  void OnClickSort(int index);
  void OnClickAscDes();
  void ChangeToggle(bool isOn);
  void ResetFilter();
  void OnClickSortOk();
  // Both pages confirm through the same method, so a change to OnClickSortOk reaches the filter
  // page too.
  void OnClickFilterOk() { OnClickSortOk(); }
  void Save();
  void InitResetFilter();

 private:
  void ShowOrder();

  std::vector<Ref<UiToggle>> objSort, rarityFilters, contentsFilters;
  Ref<UiToggle> toggleSort;
  Ref<SceneObject> objSortAscending, objSortDescending, sortPageObject, filterPageObject;
  Ref<UiText> textSortButton;
  bool isOpenFirst = true, isAsc = false, isSound = false;
  int tmpIndex = 0, orderType = 0;
};

class UserSymbolController : public BaseController {
 public:
  ui::Node Layout();
  void Initialize(const Shared<BaseInitialData>& data) override;
  void OnClickSymbol(const Ref<SceneObject>& row);
  void OnClickSortFilter();
  void PlayConformSE();

 private:
  Routine Open();
  // The id comes by value, so the routine doesn't need the tapped row to stay alive for it.
  Routine Equip(int symbolMstId);
  // A pointer rather than a reference, so null is possible and has to be ruled out before the list
  // is read.
  void MakeEntities(const SharedList<UserSymbolDataRecord>* records);
  void BuildList();

  Ref<UserSymbolListView> symbolListView;
  Ref<SceneObject> objPopupSortFilter;
  Ref<UserSymbolSortFilterPopup> sortPopup;
  SharedList<UserSymbolDataEntity> UserSymbolDataEntityList;
};

}  // namespace Lumo
