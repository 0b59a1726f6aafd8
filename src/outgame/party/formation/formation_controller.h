// The screen "Formation": a carousel of the formations, to choose one for a party or to enhance it.
#pragma once

#include <vector>

#include "engine/ui/node.h"
#include "outgame/party/formation/formation_enhance_pop.h"
#include "outgame/party/formation/formation_model.h"
#include "outgame/party/party_transition_data.h"
#include "screen/scene/base_controller.h"
#include "screen/scene/base_initial_data.h"
#include "screen/scroll/center_on_child.h"

namespace Lumo {

// One card of the carousel. It shows either the formation's details or the lock cover, and passes
// its presses on through callbacks that FormationView sets.
class FormationItemView : public Component {
 public:
  ui::Node Layout();
  void setUI(const UserFormationData& data);

  // The entry last given to setUI. Selected() returns a reference to it, so a later setUI changes
  // what that reference shows.
  UserFormationData userFormationData;
  Callback<> onClickItem, onEnhance;

 private:
  Ref<SceneObject> content, imageLock;
  Ref<UiImage> imageFormation;
  Ref<UiText> textFormationName, textFormationLv, textFrontCount, textFrontStatus, textBackCount, textBackStatus;
};

// Holds the items and works out the selection from the carousel's centre instead of storing it.
class FormationView : public Component {
 public:
  using Action = Callback<void(const UserFormationData&)>;

  ui::Node Layout();
  // `onEnhancePop` hears only of the item in the centre.
  void Initialize(const std::vector<UserFormationData>& entityList, int selectMasterId, Action okAction,
                  Action onEnhancePop);
  void UpdateUI(const std::vector<UserFormationData>& entityList);

 private:
  // Needs at least one item, since at() throws on an empty list.
  const UserFormationData& Selected() const { return items.at(centerChild->GetCenterNo())->userFormationData; }
  bool isLockItem() const { return Selected().isLock; }
  void onFinishedCenter();
  void OnClickOk();

  Ref<CenterOnChild> centerChild;
  Ref<SceneObject> scrollParent, rightArrowButton, leftArrowButton, okButton;
  // In the order of the entry list; the index is also the carousel position.
  std::vector<Ref<FormationItemView>> items;
  Action onOk;
};

class FormationController : public BaseController {
 public:
  ui::Node Layout();
  void Initialize(const Shared<BaseInitialData>& data) override;

 private:
  void setFormationView();
  void onClickOKButton(const UserFormationData& formation);
  void onClickEnhance(const UserFormationData& formation);
  // The steps may have changed level, costs and status, so the entries are rebuilt and written
  // into the existing items, which leaves the carousel's position alone.
  void onPopClose() { formationView->UpdateUI(formationModel.GetUpdateFormationData()); }

  Ref<FormationView> formationView;
  Ref<FormationEnhancePop> formationEnhancePop;
  // The popup points at this member, so it must not be replaced while the popup is in use.
  FormationModel formationModel;
  Shared<FormationTransitionData> formationTransitionData;
};

}  // namespace Lumo
