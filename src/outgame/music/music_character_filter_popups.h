// Two sort and filter popups of memories with a character filter: one edits the stored options, the other the
// temporary ones, preset to one character. No screen opens them yet; they are templates with public handlers.
#pragma once

#include <vector>

#include "base/ordered_map.h"
#include "core/save/local_save_data.h"
#include "data/save/sort_options.h"
#include "engine/ui/node.h"

namespace Lumo {

class CharacterIconBaseView;
class UiButton;
class UiToggle;

namespace Music {

class SortFilterPopupController : public Component {
 public:
  static constexpr int kAttributeToggles = 11;

  ui::Node Layout();
  void Init();
  void UpdateUI();
  void OnClickSort(const Ref<SceneObject>& button);
  void SortButtonSave(int index);
  void ResetFilter();
  void CloseProcess();
  void ChangeToggle(const Ref<UiToggle>& toggle);

  Callback<> CloseSortWindow;

 protected:
  virtual bool IsTemporary() const { return false; }
  LocalSaveData<MusicSortOption>& Entry() const;
  void CreateCharacterIcons();
  void SetToggles();
  MusicSortOption& Option() { return *lsd->Value; }

  std::vector<Ref<SceneObject>> objSort;
  std::vector<Ref<UiToggle>> attributeFilters;
  Ref<UiButton> resetBtn;
  ui::Node objCharacter;
  Ref<SceneObject> gridCharIcon;
  Ref<UiToggle> toggleSort, toggleNotLvMax;
  Ref<UiButton> okBtn;
  bool isSound = false;
  OrderedMap<int, Ref<CharacterIconBaseView>> characFilters;
  LocalSaveData<MusicSortOption>* lsd = nullptr;
};

class TempSortFilterPopupController : public SortFilterPopupController {
 public:
  // Ticks `characterMstId` alone, in the held entry only.
  void Init(int characterMstId);

 protected:
  bool IsTemporary() const override { return true; }
};

}  // namespace Music
}  // namespace Lumo
