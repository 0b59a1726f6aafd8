// The player icon screen: every icon on offer now, owned or locked, sorted and filtered by grade; a long tap shows an
// icon's description and a tap equips an owned one, after which the profile opens.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "screen/scene/base_controller.h"
#include "screen/scroll/scroll_loop_logic.h"

namespace Lumo {

class LongTapView;
class UiImage;
class UiToggle;
class UserIconController;
struct UserIconDataRecord;
struct UserIconMstRecord;
struct UserIconSortOption;

// Shows one icon and reports taps through two callbacks, which UserIconListView::Fill assigns
// before it calls SetUI.
class UserIconListPrefab : public Component {
 public:
  // BuildList makes one for each listed icon. The defaults describe an icon the player does not
  // own; a match among the owned ones changes isLock, createTime and isNew.
  struct ClassData {
    int iIconMstId = 0;
    int iIconNo = 0;
    std::string strDescription;
    int iGrade = 0;
    bool isLock = true;
    DateTime createTime;  // the minimum for an icon not owned
    bool isNew = false;
  };

  Callback<void(int)> OnChangeIconAction;
  Callback<void(const Shared<ClassData>&)> OnShowIconDetailAction;

  ui::Node Layout();
  void SetUI(const Shared<ClassData>& data);
  void OnClick();
  void OnLongTap();

 private:
  Ref<UiImage> iconCommonEleObject;
  Ref<SceneObject> objNew, objLockCover;
  Ref<LongTapView> longtap;
  // Copied from the data by SetUI. It starts true, so a tap does nothing before the cell is
  // filled.
  bool isLock = true;
  Shared<ClassData> IconData;
};

class UserIconDetailPopup : public Component {
 public:
  struct ClassData {
    int iIconMstId = 0;
    int iIconNum = 0;
    std::string strDescription;
    bool isLock = true;
  };
  ui::Node Layout();
  void SetUI(const ClassData& data);

 private:
  Ref<UiText> textMessage;
  Ref<UiImage> objIconImage;
};

class UserIconListView : public Component {
 public:
  // Fill binds the cell callbacks to it, so it must be set before the first InitLoop.
  Ref<UserIconController> controller;
  Ref<SceneObject> imageArrow;  // the order's arrow, on the sort button

  ui::Node Layout();
  void InitLoop(const SharedList<UserIconListPrefab::ClassData>& cells);
  void SetUINum(int owned, int total);
  void SetFilterNum(bool isFilter, int count);

 private:
  void Fill(UserIconListPrefab& cell, const Shared<UserIconListPrefab::ClassData>& data);

  Ref<ListScrollViewLoop> scrolLoop;
  ScrollLoopLogic<Shared<UserIconListPrefab::ClassData>> scrollLoopLogic;
  Ref<UiText> textNum, textFilterNum;
  Ref<SceneObject> objFilterNum, objEmptyCardText;
  // False until the first InitLoop has set up the scroll loop.
  bool isInit = false;
};

class UserIconSortFilterPopup : public Component {
 public:
  // Save walks the grade indexes 0 to 2 with at(), so gradeFilters needs at least this many
  // toggles.
  static constexpr int kGrades = 3;

  Callback<> CloseSortWindow;

  static const std::array<std::string, 3>& IconSortTYpe();
  ui::Node Layout();
  void Init();
  void OnClickSort(int index);
  void OnClickAscDes();
  void ChangeToggle(bool isOn);
  void ResetFilter();
  void OnClickSortOk();
  // Sort and filter share one OK path, as Save stores both together.
  void OnClickFilterOk() { OnClickSortOk(); }

 private:
  void Save();
  void ShowOrder();

  std::vector<Ref<UiToggle>> objSort, gradeFilters;
  Ref<SceneObject> objSortAscending, objSortDescending;
  Ref<UiText> textSortButton;
  // While isSound is false ChangeToggle stays silent; isOpenFirst is used up by the first
  // OnClickSort.
  bool isAsc = false, isSound = false, isOpenFirst = true;
  // The pending choice: a sort index from 0 to 2, and an order that is 1 for ascending and 0 for
  // descending.
  int tmpIndex = 0, orderType = 0;
};

class UserIconController : public BaseController {
 public:
  ui::Node Layout();
  void Initialize(const Shared<BaseInitialData>& data) override;
  void OnClickUserIcon(int userIconMstId);
  void ShowDetail(const Shared<UserIconListPrefab::ClassData>& cell);
  void PopupOpenSort();
  void PlayConformSE();

 private:
  Routine Open();
  Routine Equip(int userIconMstId);
  void BuildList();
  void TurnArrow();

  Ref<UserIconListView> view;
  Ref<SceneObject> objPopupInnerSort, objDetailPopup;
  Ref<UserIconSortFilterPopup> sortPopup;
  Ref<UserIconDetailPopup> detailPopup;
  // Both lists are loaded in Open and kept, so a new sort or filter rebuilds the cells without
  // another request.
  SharedList<UserIconMstRecord> userIconMstList;
  SharedList<UserIconDataRecord> UserIconDataList;
};

}  // namespace Lumo
