// The popup that edits the stored sort type, its direction and the character, attribute and party filters. Nothing is
// stored before OK.
#pragma once

#include "base/ordered_map.h"
#include "engine/ui/node.h"

namespace Lumo {

class CharacterIconBaseView;
class UiToggle;

class SortFilterPopupController : public Component {
 public:
  Ref<UiText> textSortButton;  // Optional: the screen's label of the sort type.
  Callback<> CloseSortWindow;

  ui::Node Layout();
  void Init();
  void ResetTab();
  void OnClickSort(int sortType) { tmpIndex = sortType; }
  void OnClickAscDes();
  void OnClickSortOk() { saveSortAndFilter(); }
  void OnClickFilterOk() { saveSortAndFilter(); }
  void ResetFilter();
  void ChangeToggle(bool isOn);

 private:
  static std::vector<std::string> CardSortTYpe();
  ui::Node SortPage();
  ui::Node FilterPage();
  void CreateCharacterIcons();
  void setFilter();
  void SetCharacterSilently(CharacterIconBaseView& icon, bool isOn);
  void ShowDirection();
  void ShowSortLabel();
  void saveSortAndFilter();

  std::vector<Ref<UiToggle>> objSort, attributeFilters;
  Ref<UiToggle> toggleSort, toggleParty;
  Ref<SceneObject> gridCharIcon, objSortPage, objFilter, objSortAscending, objSortDescending;
  OrderedMap<int, Ref<CharacterIconBaseView>> characFilters;
  bool isAsc = true;
  bool isSound = false;
  int tmpIndex = 0;
};

}  // namespace Lumo
