// The raid top's filter: one attribute and one category, stored between visits. The category toggles are made from
// the raid masters, so a stored choice may name a toggle that no longer exists; it then counts as none. The screen
// hands it what to do once a choice is saved.
#pragma once

#include <string>
#include <vector>

#include "data/save/sort_options.h"
#include "engine/ui/node.h"

namespace Lumo {

class UiToggle;
class UiText;

class RaidTopPopupFilter : public Component {
 public:
  static constexpr int NoSelectNum = -1;

  struct ClassFilterData {
    std::string filterName = "ALL";
    std::vector<std::string> filterCategory{"ALL"};
  };

  Callback<> onSaved;

  ui::Node Layout();
  void Init(const std::vector<std::string>& categories);
  void SetUI();
  ClassFilterData GetSortIndexName();
  int GetSortIndex() const;
  void SetFilterIcon(int index);
  void OnClickSaveButton();
  void onClickAllOn();
  void onClickAllOff();
  void onChangeToggle(bool isOn);
  void setAllButton(bool b);
  void OnFrame() override;

 private:
  Ref<UiToggle> MakeCategoryToggle(const std::string& category);
  static int FirstOn(const std::vector<Ref<UiToggle>>& toggles);
  bool AnyOn() const;
  // A stored index that names no toggle counts as none.
  static int Valid(int index, size_t count) { return index >= 0 && static_cast<size_t>(index) < count ? index : -1; }

  std::vector<Ref<SceneObject>> filterIcons;
  Ref<SceneObject> tglNotAttrGroupObject;
  std::vector<Ref<UiToggle>> tglSortList, tglSortList2;
  std::vector<std::string> categoryLabels;
  Ref<SceneObject> buttonAllOn, buttonAllOff;
  Shared<RaidFilterOption> lsd;
  bool isInit = false;
  bool isActiveAll = true;
};

}  // namespace Lumo
