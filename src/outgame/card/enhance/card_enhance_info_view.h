// The training panel's display: the base card, the material slots and the parameters now and after. It computes
// nothing: the training tab (card_enhance_detail_controller.h) fills it.
#pragma once

#include "engine/animation/tweener.h"
#include "screen/card/card_icon_base_view.h"
#include "screen/scroll/scroll_loop_logic.h"

namespace Lumo {

class Animator;
class CardClipBaseView;
class CardEnhanceDetailController;
class CardEnhanceInfoView;
class EnhanceCharacterView;
class LongTapView;
class UiButton;
class UiImage;
class UiLayout;
class UiSlider;

// A material slot of the panel, and an icon of the confirmation.
class CardEnhanceInMaterialListPrefab : public Component {
 public:
  struct ClassData {
    Shared<ClassCardCommonData> cardData;
    // The number is carried next to the card, so whoever receives this struct can tell which list
    // entry it belongs to without searching the list.
    int32_t iListNo = 0;
  };

  Ref<CardEnhanceInfoView> view;  // unset in the confirmation

  ui::Node Layout();
  void SetUI(const std::optional<ClassData>& data);
  bool HasCardThumbnail() const;
  void PlayDedicateAnimation();
  void ResetDedicateAnimation();
  void SetEffectActive(bool isActive);
  bool GetEmittingEffect() const;
  void RemoveItem();
  const std::optional<ClassData>& GetData() const { return classData; }
  void OnClickIcon();
  void SetActionLongTap();

 private:
  Ref<SceneObject> transCover, objBg, IconPlus, vanish;
  Ref<LongTapView> longtap;
  Ref<Animator> animator;
  Ref<CardIconBaseView> cardBase;
  // Without a value until data is stored, so the card and its list number are present or absent
  // together. GetData() hands out this optional itself, and a caller has to test it before reading
  // cardData.
  std::optional<ClassData> classData;
};

// On a material slot: when its dedicate animation ends, the material's icon goes.
class CardEnhanceItemEffectController : public Component {
 public:
  Ref<SceneObject> cardThumbnailTransform;
  void onEventTriggerDisableThumbnail();
};

// The panel's display; it computes nothing.
class CardEnhanceInfoView : public Component {
 public:
  struct ClassData {
    bool isGearCard = false;
    int32_t iLvBefore = 0, iLvAfter = 0, iLvMax = 0;
    int32_t iExpGet = 0, iExpNow = 0, iExpMax = 0, iExpMusicSkill = 0;
    int32_t iHpBefore = 0, iHpAfter = 0, iHpPlus = 0, iHpPlusBefore = 0, iHpPlusMaxBefore = 0, iHpPlusMaxAfter = 0;
    int32_t iAtkBefore = 0, iAtkAfter = 0, iAtkPlus = 0, iAtkPlusBefore = 0, iAtkPlusMaxBefore = 0,
            iAtkPlusMaxAfter = 0;
    int32_t iDefBefore = 0, iDefAfter = 0, iDefPlus = 0, iDefPlusBefore = 0, iDefPlusMaxBefore = 0,
            iDefPlusMaxAfter = 0;
    std::string strCardName;
  };

  Ref<CardEnhanceDetailController> controller;

  ui::Node Layout();
  void SetUI(const ClassData& data);
  // Money is not part of ClassData, so SetUI() cannot refresh it: a change of cost or of the
  // player's money needs this call as well.
  void SetUiMoney(int have, int need);
  void SetActiveEnhanceButton(bool isActive);
  void SetActiveEnhanceUp(bool isActive);
  void SetAfterStatus(bool isActive);
  void SetBulkMaterialButtonAction(Callback<> action);
  void SetUIBaseCard(const Shared<ClassCardCommonData>& data);
  // An entry may be an empty optional, so the list can hold a place without a material and the
  // other entries keep their positions.
  void SetUIMaterialList(const std::vector<std::optional<CardEnhanceInMaterialListPrefab::ClassData>>& list);
  void ResetMaterial();
  void RemoveRangeListMaterial(int start);
  void RemoveAllListMaterial();
  void ResetListMaterialAnimation();
  // Hands out the member itself, not a copy. Iterators and element references taken from it become
  // invalid when the vector grows or is cleared.
  const std::vector<Ref<CardEnhanceInMaterialListPrefab>>& GetUIMaterialList() const { return listMaterial; }
  const Ref<UiButton>& EnhanceButton() const { return buttonEnhance; }
  void SetMaterialScrollView(bool isActive);
  void SetBulkMaterialList(const std::vector<std::optional<CardEnhanceInMaterialListPrefab::ClassData>>& list);
  // Returned by value, unlike GetUIMaterialList(): adding to or removing from the result does not
  // change what the view holds.
  std::vector<Ref<CardEnhanceInMaterialListPrefab>> GetBulkMaterialList() const;
  void ResetScrollPosition();
  void onClickEnhance();
  void OnClickBase();
  void SetActionLongTapBase();
  void LongtapIcon(const Ref<CardIconBaseView>& icon);
  void OnClickMaterial(const Ref<CardEnhanceInMaterialListPrefab>& slot);
  void EndFadeAnimNormal();
  void EndFadeAnimMusic();
  int beforeMaterialCount = 0;

 protected:
  // Enabling takes the same path as a size change, so the panel also reacts to a size that changed
  // while it was disabled.
  void OnEnable() override { OnSizeChanged(); }
  void OnSizeChanged() override;

 private:
  void Arrange(bool tall);
  void PlayFade();
  // Takes the Ref by value, so the routine holds its own copy and does not depend on the caller's
  // variable once it has been suspended.
  Routine Fade(Ref<TweenAlpha> tween);
  // One parameter's texts and bonus blocks, now and after, so that the three rows share their code.
  struct StatTexts {
    // The members are references to the view's own Ref fields. Filling one through this struct
    // fills the field, so it can be made before the texts exist, but it must not outlive the view.
    Ref<UiText>&now, &bonusNow, &capNow, &after, &bonusAfter, &capAfter;
    Ref<SceneObject>&bonusBlockNow, &bonusBlockAfter;
  };
  // Filled by position: now, its bonus and cap, then after, its bonus and cap, then the two
  // blocks. Fields with "Before" in the name are the values now, so textHpPlusBefore becomes
  // bonusNow and textHpPlus becomes bonusAfter.
  StatTexts Hp() {
    return {textHpBefore, textHpPlusBefore, textHpPlusMaxBefore, textHp,
            textHpPlus,   textHpPlusMax,    objHpPlusBefore,     objHpPlusAfter};
  }
  // Same order as Hp(). The six texts share one type, so two of them exchanged would still compile
  // and show a figure in the wrong column.
  StatTexts Atk() {
    return {textAtkBefore, textAtkPlusBefore, textAtkPlusMaxBefore, textAtk,
            textAtkPlus,   textAtkPlusMax,    objAtkPlusBefore,     objAtkPlusAfter};
  }
  StatTexts Def() {
    return {textDefBefore, textDefPlusBefore, textDefPlusMaxBefore, textDef,
            textDefPlus,   textDefPlusMax,    objDefPlusBefore,     objDefPlusAfter};
  }
  // Copying StatTexts copies references, so the row can fill the view's fields although the
  // parameter is passed by value.
  ui::Node StatRow(const char* name, StatTexts texts);
  // Being static, it works from its arguments and not from classData. Mind the order: plusBefore
  // comes ahead of plus here, while ClassData declares iHpPlus ahead of iHpPlusBefore, so passing
  // the fields in declaration order would swap the two bonuses.
  static void ShowStat(const StatTexts& texts, int before, int after, int plusBefore, int plus, int capBefore,
                       int capAfter, bool isGear);

  Ref<EnhanceCharacterView> enhanceCharacterView;
  Ref<CardClipBaseView> cardPicture;  // shown where a taller screen leaves it room
  Ref<LongTapView> longtap;
  Ref<SceneObject> transMaterialGrid;
  // The two columns, and the panels that change places between them (see Arrange).
  Ref<SceneObject> baseColumn, sideColumn, statusPanel, materialsPanel;
  Ref<UiLayout> statusRows;
  bool isTall = false;
  std::vector<Ref<CardEnhanceInMaterialListPrefab>> listMaterial;
  // A bulk selection's materials in a recycling list, in place of the slots.
  Ref<ListScrollViewLoop> scrolLoop;
  // Its entries have the same type as those of SetUIMaterialList(), so one list of materials can
  // be given to the slots or to this loop without conversion.
  ScrollLoopLogic<std::optional<CardEnhanceInMaterialListPrefab::ClassData>> bulkMaterialLoop;
  Ref<UiText> textLv, textLvMax, textExp, textExpNext, textExpMusicSkill, textMoneyHave, textMoneyNeed;
  Ref<SceneObject> objCurrentStatusAfter, imageArrow, objNextExp, objLvUp, objEnhanceUp;
  // In this row and the two below, the first three texts belong to the state after the training
  // and the three with "Before" to the present state.
  Ref<UiText> textHp, textHpPlus, textHpPlusMax, textHpBefore, textHpPlusBefore, textHpPlusMaxBefore;
  Ref<UiText> textAtk, textAtkPlus, textAtkPlusMax, textAtkBefore, textAtkPlusBefore, textAtkPlusMaxBefore;
  Ref<UiText> textDef, textDefPlus, textDefPlusMax, textDefBefore, textDefPlusBefore, textDefPlusMaxBefore;
  Ref<SceneObject> objHpPlusAfter, objHpPlusBefore, objAtkPlusAfter, objAtkPlusBefore, objDefPlusAfter,
      objDefPlusBefore;
  Ref<UiSlider> sliderBefore, sliderAfter;
  std::vector<Ref<TweenAlpha>> listTweenAlpha;  // the level-up mark's
  Ref<UiButton> buttonEnhance, bulkMaterialButton;
  Ref<UiImage> imageEnhanceImage;
  Ref<TweenAlpha> tweenAlphaNoraml, tweenAlphaMusic;
  Callback<> bulkAction;
  ClassData classData;
  Shared<ClassCardCommonData> baseCardDetailParamEntity;
};

}  // namespace Lumo
