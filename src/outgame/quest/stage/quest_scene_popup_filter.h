// The filter popup of the side chapters. It keeps the player's choice, which no stage list narrows itself by.
#pragma once

#include <vector>

#include "engine/ui/node.h"

namespace Lumo {

class UiToggle;

class QuestScenePopupFilter : public Component {
 public:
  // The screen rebuilds its list here.
  Callback<> onSaved;

  ui::Node Layout();
  // Shows one group: 0 card kinds, 1 rarities, 2 characters.
  void Init(int type);
  // Opens the popup with the group of chapter 201, 202 or 203. Other chapters have none.
  void OpenFor(int questMstId);

 private:
  void createCharIcon();
  void OnClickResetButton();
  void OnClickSaveButton();

  std::vector<Ref<SceneObject>> objFilterGroup;
  std::vector<Ref<UiToggle>> exFilters, supportFilters, kiwamiFilters;
  Ref<SceneObject> gridCharIcon;
  int shownGroup = 0;
};

}  // namespace Lumo
