// The growth hub: one base card under a tab for each growth operation. The training tab is built here: its panel
// previews the training, its confirmation sends the merge, a presentation shows the grade and the result view counts
// the level up. The other tabs hold the panels of awakening, limit break and rarity-up, from their own folders.
#pragma once

#include <array>

#include "core/singleton.h"
#include "engine/animation/tweener.h"
#include "outgame/card/card_share_variables.h"
#include "outgame/card/enhance/enhance_detail_controller.h"
#include "outgame/card/evolution/card_evolution_info.h"
#include "outgame/card/limit_break/card_limit_break_confirm.h"
#include "outgame/card/rare_break/card_rare_break_info.h"
#include "outgame/music/music_skill_effect_data.h"
#include "screen/card/card_icon_base_view.h"
#include "screen/scene/back_button_manager.h"
#include "screen/scene/base_controller.h"
#include "screen/scroll/scroll_loop_logic.h"

namespace Lumo {

class Animator;
class Canvas;
class CardClipBaseView;
class CardEnhanceBaseController;
class CardEnhanceDetailController;
class CardEnhanceInfoView;
class CardEnhanceResultView;
class EnhanceCharacterView;
class LongTapView;
class MenuRestrictionController;
class SceneChangeAnimationView;
class TutorialController;
class UiButton;
class UiImage;
class UiSlider;
class UiToggle;
struct CardMstRecord;
struct CardEnhanceRes;
struct CardTransitionData;

// Moves a gauge's value; its end event drives the result view's count-up.
class TweenSliderValue : public ValueTweener<float> {
  void Apply() override;
};

// A material slot of the panel, and an icon of the confirmation.
class CardEnhanceInMaterialListPrefab : public Component {
 public:
  struct ClassData {
    Shared<ClassCardCommonData> cardData;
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
  std::optional<ClassData> classData;
};

// The material area around the slots: a tap there opens the material list in place of the hub, as a slot's tap does.
class CardEnhanceMaterialSpaceView : public Component {
 public:
  int32_t selfIndex = 0;
  Ref<UiButton> myButton;

  void SetButton(int32_t index);
  void OpenMaterialSelectList();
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
  void SetUiMoney(int have, int need);
  void SetActiveEnhanceButton(bool isActive);
  void SetActiveEnhanceUp(bool isActive);
  void SetAfterStatus(bool isActive);
  void SetBulkMaterialButtonAction(Callback<> action);
  void SetUIBaseCard(const Shared<ClassCardCommonData>& data);
  void SetUIMaterialList(const std::vector<std::optional<CardEnhanceInMaterialListPrefab::ClassData>>& list);
  void ResetMaterial();
  void RemoveRangeListMaterial(int start);
  void RemoveAllListMaterial();
  void ResetListMaterialAnimation();
  const std::vector<Ref<CardEnhanceInMaterialListPrefab>>& GetUIMaterialList() const { return listMaterial; }
  const Ref<UiButton>& EnhanceButton() const { return buttonEnhance; }
  void SetMaterialScrollView(bool isActive);
  void SetBulkMaterialList(const std::vector<std::optional<CardEnhanceInMaterialListPrefab::ClassData>>& list);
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

 private:
  void PlayFade();
  Routine Fade(Ref<TweenAlpha> tween);
  // One parameter's texts and bonus blocks, now and after, so that the three rows share their code.
  struct StatTexts {
    Ref<UiText>&now, &bonusNow, &capNow, &after, &bonusAfter, &capAfter;
    Ref<SceneObject>&bonusBlockNow, &bonusBlockAfter;
  };
  StatTexts Hp() {
    return {textHpBefore, textHpPlusBefore, textHpPlusMaxBefore, textHp,
            textHpPlus,   textHpPlusMax,    objHpPlusBefore,     objHpPlusAfter};
  }
  StatTexts Atk() {
    return {textAtkBefore, textAtkPlusBefore, textAtkPlusMaxBefore, textAtk,
            textAtkPlus,   textAtkPlusMax,    objAtkPlusBefore,     objAtkPlusAfter};
  }
  StatTexts Def() {
    return {textDefBefore, textDefPlusBefore, textDefPlusMaxBefore, textDef,
            textDefPlus,   textDefPlusMax,    objDefPlusBefore,     objDefPlusAfter};
  }
  ui::Node StatRow(const char* name, StatTexts texts);
  static void ShowStat(const StatTexts& texts, int before, int after, int plusBefore, int plus, int capBefore,
                       int capAfter, bool isGear);

  Ref<EnhanceCharacterView> enhanceCharacterView;
  Ref<LongTapView> longtap;
  Ref<SceneObject> transMaterialGrid;
  std::vector<Ref<CardEnhanceInMaterialListPrefab>> listMaterial;
  // A bulk selection's materials in a recycling list, in place of the slots.
  Ref<ListScrollViewLoop> scrolLoop;
  ScrollLoopLogic<std::optional<CardEnhanceInMaterialListPrefab::ClassData>> bulkMaterialLoop;
  Ref<UiText> textLv, textLvMax, textExp, textExpNext, textExpMusicSkill, textMoneyHave, textMoneyNeed;
  Ref<SceneObject> objCurrentStatusAfter, imageArrow, objNextExp, objLvUp, objEnhanceUp;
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

// The confirmation that sends the merge.
class CardEnhanceConfirmPopupController : public Component {
 public:
  ui::Node Layout();
  void Initialize(const std::vector<Ref<CardEnhanceInMaterialListPrefab>>& slots, Callback<> doEnhance,
                  Callback<> onPopClose);
  void DoEnhance();

 private:
  Routine Send();
  void OnSuccess(const Shared<CardEnhanceRes>& res);
  void OnError(const Errors& errors);
  void setWarningMessage(std::string& warning) const;
  void StartPresentation();

  Ref<SceneObject> transGrid;
  Ref<UiText> messageText, warningMessageText, skillEffectLevelText;
  ui::Node objItemListPrefab;
  int32_t bonusType = 0;
  std::vector<Ref<CardEnhanceInMaterialListPrefab>> materialCardList;
  Callback<> doEnhance, onPopClose;
  std::vector<int64_t> consumed;
  bool isSending = false;
};

// The training tab.
class CardEnhanceDetailController : public Component, public IEnhanceDetailController {
 public:
  Ref<CardEnhanceBaseController> baseController;

  ui::Node Layout();
  EnhanceCategory Category() const override { return EnhanceCategory::Training; }
  Ref<SceneChangeAnimationView> AnimationView() const override { return animationView; }
  void Initialize() override;
  void SetActive(bool isActive) override { Object()->SetActive(isActive); }

  void DoEnhance();
  void OnClickBase();
  void OnClickMaterial(const Ref<CardEnhanceInMaterialListPrefab>& slot);
  void LongtapCard(const Shared<CardDetailParamEntity>& entity);
  void LongtapIcon(const Ref<CardIconBaseView>& icon);
  void OnClickBulkMaterialButton();
  void ValidateMaterialCards();
  void UpdateAllCategorySignal();

 private:
  void setStatus();
  void setMaterialCard();
  void checkError();
  void checkEnhanceBtn();
  void ShowMoneyAndCampaign();
  void onInitializeList(const Shared<CardDetailParamEntity>& card);

  Ref<TutorialController> tutorialCharacter;
  Ref<CardEnhanceInfoView> view;
  Ref<UiButton> enhanceBtn;
  Ref<CardEnhanceConfirmPopupController> confirmPopup;
  Ref<SceneChangeAnimationView> animationView;
  std::string errorMsg;
  MusicSkillEffectData musicSkillEffectData;
  SharedList<CardDetailParamEntity> materialCardDataList;
};

// The result of a training: the level and experience counting up, then the new parameters.
class CardEnhanceResultView : public Component {
 public:
  ui::Node Layout();
  void SetUI(const Shared<CardDetailParamEntity>& after, int32_t bonusType, const Shared<CardMstRecord>& master,
             bool isGearCard, bool resultSkillLevel);
  void SetBaseCard(const Shared<ClassCardCommonData>& data);
  void PlayAnim();
  void EndAnim();
  void SkipAnim();
  void CloseSet();
  void ShowPopup() { Object()->SetActive(true); }

 private:
  void ShowSkillPage(const Shared<CardDetailParamEntity>& after);
  void ShowSkill(int index, const std::string& name, const std::string& note, const std::string& beforeNote,
                 const std::string& iconName, int beforeLevel, int afterLevel);
  void WriteParameters(int level);
  float Fraction(int exp, int level, const CardDetailParamEntity& card) const;
  void PlaySlider(float from, float to);
  void AnnounceUserIcon();
  void AnnounceLevelMax();
  Routine AnnounceAchievements();
  Routine LevelMaxLater();
  Routine HideLoadingLater();
  void AchievementCheck();

  Shared<CardDetailParamEntity> detailParam;
  Shared<CardMstRecord> cardMstRecord;
  bool resultSkillLevel = false;
  Ref<CardClipBaseView> cardClipBaseView;
  Ref<UiText> levelText, levelMaxText, nextNeedExp, atkText, hpText, defText;
  Ref<UiText> addHpText, addHpMaxText, addAtkText, addAtkMaxText, addDefText, addDefMaxText;
  Ref<SceneObject> objNextNeedExp, objHpPlus, objAtkPlus, objDefPlus, objStatusBlock, objLevelUp, closeButton;
  Ref<SceneObject> objCardStatus, objSkillEffect;
  // One rarity-up skill's texts and icon, so that the two share their code.
  struct SkillTexts {
    Ref<UiText>&name, &description, &level, &label;
    Ref<UiImage>& image;
  };
  SkillTexts Skill(size_t index) {
    if (index == 0) return {skillName1Text, skillDescription1Text, skillLevel1Text, skillLevel1Label, skill1Image};
    return {skillName2Text, skillDescription2Text, skillLevel2Text, skillLevel2Label, skill2Image};
  }
  Ref<UiText> skillName1Text, skillDescription1Text, skillLevel1Text, skillLevel1Label;
  Ref<UiText> skillName2Text, skillDescription2Text, skillLevel2Text, skillLevel2Label;
  Ref<UiImage> skill1Image, skill2Image;
  Ref<UiText> resultMessageText;
  Ref<UiSlider> beforeExpGage, expGage;
  Ref<TweenSliderValue> sliderTween;
  Ref<TweenAlpha> fadeIn;
  std::array<Ref<SceneObject>, 4> successObj;
  bool isSliderAnimPlaying = false;
  int32_t iSliderPlayingLv = 0;
  bool isClosed = true;
};

// The hub's screen controller.
class CardEnhanceBaseController : public BaseController, public IBackButtonInterface {
 public:
  ui::Node Layout();
  void BeforeInit() override;
  void Initialize(const Shared<BaseInitialData>& data) override;
  void OnCategoryChange(int index);
  void SetCategoryTabOn(EnhanceCategory category);
  void ChangeEnhanceCategory(EnhanceCategory category, bool isForce);
  void UpdateAllCategorySignal();
  void ChangeScene(const std::string& strName, const Shared<CardTransitionData>& parameter);
  void SceneCloseAnim(Callback<> action) override;
  bool ExecBeforeChangeView() override;
  static void PlayConfirmSE();
  EnhanceCategory CurrentCategory() const;

 private:
  const std::vector<IEnhanceDetailController*>& DetailControllerList();

  Ref<CardEnhanceDetailController> enhanceController;
  Ref<CardEvolutionDetailController> awakeningController;
  Ref<CardLimitBreakDetailController> limitBreakController;
  Ref<CardRareBreakDetailController> rareBreakController;
  CardEvolutionParts awakening;
  CardLimitBreakParts limitBreak;
  CardRareBreakParts rareBreak;
  Ref<CardEnhanceResultView> result;
  std::array<Ref<UiToggle>, 4> togglesEnhanceCategory;
  Ref<SceneObject> objAwakeningSignal, objLimitBreakSignal, objRarityUpSignal;
  Ref<MenuRestrictionController> menuRestrictionCharacter, menuRestrictionMagicItem;
  IEnhanceDetailController* CurrentDetailController = nullptr;
  std::vector<IEnhanceDetailController*> detailControllerList;
  bool IsBeforeInit = true;
  bool IsIniting = false;
};

// Of the hub's scene: the result view and the training panel.
class CardEnhanceInfoMainController : public SingletonSceneAgent<CardEnhanceInfoMainController> {
 public:
  Ref<CardEnhanceResultView> enhanceResult;
  Ref<CardEnhanceDetailController> enhanceDetail;

  void ShowResult(int32_t bonusType);
  Ref<CardEnhanceResultView> IsResultView() const;
};

// The presentation of a training's grade, made from "Prefabs/EnhancePlay".
class CardEnhanceEffectController : public Component {
 public:
  Callback<> onCloseAction;
  int32_t bonusType = 0;

  ui::Node Layout();
  void OnClickClose();

 private:
  void OnCreate() override;
  Routine Present();
  Routine Close();

  // By grade: the group that plays it and the anchor of its card.
  std::array<Ref<SceneObject>*, 4> Groups() { return {&normal, &big, &super, &max}; }
  std::array<Ref<SceneObject>*, 4> Anchors() {
    return {&transCoverNormal, &transCoverBig, &transCoverSuper, &transCoverMax};
  }

  Ref<Canvas> MyCanvas;  // the object's own unless set
  Ref<SceneObject> closeButton, frontCanvas, parentObj;
  Ref<SceneObject> normal, big, super, max;
  ui::Node objCardBigPrefab;
  Ref<SceneObject> transCoverNormal, transCoverBig, transCoverSuper, transCoverMax;
  bool isClosing = false;
};

// Runs the training's presentation as a scene of its own, with the base card of the training share state.
class CardEnhanceEffectBaseController : public BaseController {
 public:
  ui::Node Layout();
  void Initialize(const Shared<BaseInitialData>& data) override;
};

// On a material slot: when its dedicate animation ends, the material's icon goes.
class CardEnhanceItemEffectController : public Component {
 public:
  Ref<SceneObject> cardThumbnailTransform;
  void onEventTriggerDisableThumbnail();
};

// The animation event at the end of the presentation.
class CardEnhanceEffectAnimView : public Component {
 public:
  Ref<CardEnhanceEffectController> controller;
  void EndAnim() { controller->OnClickClose(); }
};

}  // namespace Lumo
