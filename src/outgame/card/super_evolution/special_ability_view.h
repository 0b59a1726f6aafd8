// The abilities side of the super-evolution tab: the SA points left, one icon per ability with its level in stars,
// and the detail popup of an ability, which leads to opening, raising and resetting it.
#pragma once

#include "engine/ui/node.h"
#include "outgame/card/super_evolution/super_evolution_controller.h"

namespace Lumo::Card::SuperEvolution {

// Tells the shared level-up popup why it was placed. Open comes from onOpenSpecialAbilityPop,
// UseMaterial and UseCard from the two level-up buttons of the detail popup, and None from
// openSpecialAbilityDetailPop on an icon.
enum class eLevelUpPopOpenType { None = -1, Open = 0, UseMaterial = 1, UseCard = 2 };

using EntityPopup = Callback<void(const Shared<SpecialAbilityEntity>&, Callback<>)>;
using LevelUpPopup = Callback<void(const Shared<SpecialAbilityEntity>&, eLevelUpPopOpenType, Callback<>)>;

class SpecialAbilityLevel : public Component {
 public:
  ui::Node Layout();
  void Initialize(int level) { UpdateUI(level); }
  void UpdateUI(int level);

  // Ordered from the first star to the last, since UpdateUI lights them by index.
  std::vector<Ref<UiImage>> starToggle;
};

// One icon in the scroll list. It holds the entity it shows and reports clicks through callbacks,
// so it needs both Initialize and setOpenPop before the player can use it. UpdateUI alone is
// enough to redraw it after a change.
class SpecialAbilityItemView : public Component {
 public:
  ui::Node Layout();
  void Initialize(const Shared<SpecialAbilityEntity>& entity, ActionHandler onOpen, ActionHandler onLevelUp,
                  ActionHandler onReset);
  void UpdateUI(const Shared<SpecialAbilityEntity>& entity);
  void setOpenPop(EntityPopup onOpen, EntityPopup onDetail, LevelUpPopup onLevelUp, EntityPopup onReset);
  void openSpecialAbilityAction(const Shared<SpecialAbilityEntity>& entity);
  void openSpecialAbilityDetailPop(const Shared<SpecialAbilityEntity>& entity);
  const Shared<SpecialAbilityEntity>& specialAbilityEnity() const { return entity; }

  Ref<SceneObject> specialAbilityButton, lockIconImage;
  Ref<UiImage> specialAbilityIconImage;
  Ref<SpecialAbilityLevel> specialAbilityLevel;
  EntityPopup onOpenSpecialAbilityAction, onOpenSpecialAbilityDetailAction, onResetSpecialAbilityAction;
  LevelUpPopup onlevelupSpecialAbilityAction;
  ActionHandler onOpenSpecialAbility, onLevelUpSpecialAbility, onResetSpecialAbility;

 private:
  void SetOpenLook(bool isOpen);
  void OnClick();

  // Replaced as a whole by UpdateUI. The view finds an icon by this entity's specialAbilityMstId,
  // so the id must stay readable while the icon is in the list.
  Shared<SpecialAbilityEntity> entity;
};

// Shows one ability and passes the player's choice back to the view through three callbacks; it
// sends nothing to the server itself. What is offered depends on whether the ability is at level 0
// and on isActiveButtons.
class SpecialAbilityDetailPopup : public Component {
 public:
  enum class eState { Open = 0, LevelUp = 1 };
  // Most abilities one card may have open. The count passed to Initialize is compared with it for
  // equality.
  static constexpr int kMostOpen = 10;

  ui::Node Layout();
  void Initialize(const Shared<SpecialAbilityEntity>& entity, int openSpecialAbilityCount, bool isActiveButtons,
                  EntityPopup onOpenAction, LevelUpPopup onLevelUpAction, EntityPopup onResetAction);

  Ref<UiText> skillMessageText;
  Ref<SceneObject> confirmLabel, alertLabel;
  Ref<SceneObject> abilityResetButton, abilityLevelUpButton, abilityLevelUpFromCardButton, cancelButton, okButton;

 private:
  void OnClickReset();
  void OnClickLevelUp();
  void OnClickLevelUpFromCard();
  void OnClickCancel();
  void OnClickOk();
  void Close();

  Shared<SpecialAbilityEntity> entity;
  bool isActiveButtons = false;
  // Fixed by Initialize and read again on OK, because dimming okButton does not keep clicks from
  // arriving.
  bool canOpen = true;
  EntityPopup onOpenAction, onResetAction;
  LevelUpPopup onLevelUpAction;
};

// Owns the icons, the points and the placing of every popup. Requests leave through the three API
// handlers given to Initialize, and their results come back to OnCalled.
class SpecialAbilityView : public Component {
 public:
  ui::Node Layout();
  void Initialize(const Shared<SuperEvolutionCardData>& cardData, ActionHandler onOpen, ActionHandler onLevelUp,
                  ActionHandler onReset);
  void setUI();
  void setActiveSpecialAbilityGroup(bool isActive);
  // Only RouteA may change abilities; on other routes the detail popup can be read and closed.
  bool IsActiveButtons() const { return route == CardDetailRoute::RouteA; }
  void openPop(const Ref<SceneObject>& popup, const std::string& title);
  Ref<SpecialAbilityItemView> getSpecialAbilityItemView(int specialAbilityMstId) const;

  Ref<SceneObject> specialAbilityGroup, scrollParent;
  Ref<UiText> haveSpecialAbilityPointText;
  ui::Node specialAbilityItem, specialAbilityDetailPop, specialiAbilityLevelUpPop, specialAbilityResetPop,
      specialAbilityLevelUpEffect;
  // The first is the cost passed to the level-up popup, the second the points left.
  // updateSpecialAbilityPoint sets both at Initialize and after each successful call.
  int needOpenSpecialAbilityPoint = 0, haveSpecialAbilityPoint = 0;
  SuperEvolutionModel superEvolutionModel;
  Shared<SuperEvolutionCardData> superEvolutionCardData;
  std::vector<Ref<SpecialAbilityItemView>> specialAbilityItemList;
  CardDetailRoute route = CardDetailRoute::RouteA;
  // Null until an icon is clicked; onPlayEffect then falls back to the view's own object.
  Shared<SpecialAbilityEntity> selectSpecialAbility;
  // Seconds of real time, waited one after the other by PlayEffect. Together they are also how
  // long the loading indicator stays up after a successful open or level-up.
  float enhanceAnimatorTime = 1.1f;
  float enhanceResultTapWaitTime = 1.0f;
  ActionHandler onOpenSpecialAbilityApiAction, onLevelUpSpecialAbilityApiAction, onResetSpecialAbilityApiAction;

 protected:
  void OnDestroy() override;

 private:
  void updateSpecialAbilityPoint();
  void setSpecialAbilityItem();
  void onOpenSpecialAbilityPop(const Shared<SpecialAbilityEntity>& entity, Callback<> completion);
  void onOpenSpecialAbilityDetailPop(const Shared<SpecialAbilityEntity>& entity, Callback<> completion);
  void onOpenAbilityLevelUpPop(const Shared<SpecialAbilityEntity>& entity, eLevelUpPopOpenType type,
                               Callback<> completion);
  void onOpenAbilityResetPop(const Shared<SpecialAbilityEntity>& entity, Callback<> completion);
  void OnCalled(const Shared<SpecialAbilityEntity>& entity, const Shared<SuperEvolutionResponseData>& result,
                const std::string& message);
  void onPlayEffect(const std::string& message);
  Routine PlayEffect(Ref<SceneObject> effect, std::string message);
  Ref<SceneObject> Place(const ui::Node& popup);

  RoutineHandle tweenUpdateResult;
  // True from the start of the effect until PlayEffect has hidden the indicator.
  bool isEffectRunning = false;
};

}  // namespace Lumo::Card::SuperEvolution
