// The confirmations of the special-ability screen: opening or raising an ability (with money and items, or with other
// cards of the same serial, which the player picks here) and resetting it. Neither calls the server: each hands the
// player's confirmation back to the ability view.
#pragma once

#include "engine/ui/node.h"
#include "outgame/card/super_evolution/special_ability_view.h"
#include "screen/card/card_icon_base_view.h"

namespace Lumo::Card::SuperEvolution {

// The card record of a material icon: the shared card-icon record with the level cap beside the level.
struct CardData : CardIconBaseView::ClassCardCommonData {
  int iMaxLv = -1;

  void InitData(const Shared<CardDetailParamEntity>& entity, bool isFriend);
};

// A selectable card icon with a selection cover and a numbered badge.
class SpecialAbilityNeedCardPrefab : public Component {
 public:
  ui::Node Layout();
  void Initialize(Callback<void(const Shared<CardData>&)> onTap, Callback<bool()> isSelectionFull);
  void SetUI(const Shared<CardData>& card);
  void SetActiveCover(bool isActive, bool isAllBlack = false);
  void setCountText(int number);
  const Shared<CardData>& GetData() const { return commonData; }

  bool isSelect = false;
  Ref<CardIconBaseView> baseView;
  Ref<SceneObject> transIcon, countImage;
  Ref<UiText> countText, textLv;

 private:
  void OnClick();

  Shared<CardData> commonData = MakeShared<CardData>();
  Callback<void(const Shared<CardData>&)> onTap;
  Callback<bool()> isSelectionFull;
};

class SpecialAbilityNeedItemPrefab : public Component {
 public:
  struct ItemData {
    int itemMstId = 0;
    int haveNum = 0;
    int needNum = 0;
    bool isEnough() const { return haveNum >= needNum; }
  };

  ui::Node Layout();
  void SetUI(const ItemData& data);
  void SetUICountLavel(int have, int need);
  void checkLabelColor(int have, int need);

  Ref<SceneObject> objIconCover;
  Ref<UiText> haveCountText, needCountText;
};

class SpecialAbilityLevelUpPopup : public Component {
 public:
  using Confirm = Callback<void(const std::vector<Shared<CardData>>&)>;

  ui::Node Layout();
  void Initialize(const Shared<SpecialAbilityEntity>& entity, eLevelUpPopOpenType type, int haveSpecialAbilityPoint,
                  int needOpenPoint, Confirm onConfirm);

  Ref<UiText> confirmMessageText, newAbillityEffectText, needSpecialAbilityPointText, haveSpecialAbilityPointText,
      needGoldText, haveGoldText, needSpecialAbilityPointFromCardText, haveSpecialAbilityPointFromCardText,
      selectCardCountText, needCardCountText;
  Ref<SceneObject> goldGroup, UseMaterialPointTextGroup, UseCardPointTextGroup, cancelButton, okButton, useItemGroup,
      itemScrollParent, useCardGroup, cardScrollParent, cardCountGroup;
  ui::Node specialAbilityNeedItemPrefab, specialAbilityNeedCardPrefab;

  int needOpenSpecialAbilityPoint = 0, needCardCount = 0, haveSpecialAbilityPoint = 0, needSpecialAbilityPoint = 0;
  eLevelUpPopOpenType eType = eLevelUpPopOpenType::None;
  bool isEnoughItem = true;
  bool isLevelUp = true;
  std::vector<Ref<SpecialAbilityNeedCardPrefab>> needCardPrefabList;
  std::vector<Shared<CardData>> selectCardList;

 private:
  void setUI();
  void setItemList();
  void setCardList();
  bool isPossibleSelect() const { return std::ssize(selectCardList) == needCardCount; }
  void onClickCardIcon(const Shared<CardData>& card);
  void updateCountSelectList();
  void OnClickOk();
  void OnClickCancel();

  Shared<SpecialAbilityEntity> entity;
  Confirm onConfirm;
};

class SpecialAbilityResetPopup : public Component {
 public:
  static constexpr int needPremiumStoneCount = 50;

  ui::Node Layout();
  void Initialize(const Shared<SpecialAbilityEntity>& entity, Callback<> onConfirm) {
    initializeButton(std::move(onConfirm));
    setUI(entity);
  }
  void initializeButton(Callback<> onConfirm);
  void setUI(const Shared<SpecialAbilityEntity>& entity);

  Ref<UiText> returnSpecialAbilityPointText, needPremiumStoneText, havePremiumStoneText;
  Ref<SceneObject> cancelButton, okButton;

 private:
  void OnClickOk();
  void OnClickCancel();

  Callback<> onConfirm;
};

}  // namespace Lumo::Card::SuperEvolution
