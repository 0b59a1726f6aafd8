// The memory box's sort and filter popup: the sort type, the attributes, and the switches that hide memories at the
// highest level and show those not owned. Nothing is stored before OK.
#pragma once

#include <vector>

#include "core/save/local_save_data.h"
#include "data/save/sort_options.h"
#include "engine/ui/node.h"

namespace Lumo {

class PopupInner;
class UiButton;
class UiToggle;

class MusicSortFilterPopupController : public Component {
 public:
  static constexpr int kAttributeToggles = 11;  // position i stands for the attribute number i, 0 for none

  ui::Node Layout();
  void Init();
  void CloseProcess();
  void ResetAllFilterUI();
  void OnSortToggleValueChanged(bool isOn);
  void OnFilterToggleValueChanged(bool isOn);
  void OnCategorySelected(int index);

 private:
  ui::Node SortPage();
  ui::Node FilterPage();
  MusicSortOption& Option() { return *localSaveData->Value; }

  Ref<PopupInner> popupInner;
  std::vector<Ref<UiToggle>> categoryToggles, sortTypeToggles, attributeFilterToggles;
  Ref<UiToggle> toggleNotShowLvMax, toggleShowUnKnown;
  Ref<UiButton> btnOK, btnReset;
  Ref<SceneObject> objSortPage, objFilterPage;
  bool isPlaySE = true;
  LocalSaveData<MusicSortOption>* localSaveData = nullptr;
  int selectedCategory = 0;
};

}  // namespace Lumo
