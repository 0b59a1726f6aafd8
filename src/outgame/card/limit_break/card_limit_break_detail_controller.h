// The limit-break panel: the base card, the stage that a limit break would reach, the material slot and the price. It
// refuses with a message what cannot be limit-broken now, and otherwise opens the confirmation.
#pragma once

#include <optional>

#include "data/entity/card/card_parameter.h"
#include "data/entity/card/skill_utility.h"
#include "outgame/card/enhance/enhance_detail_controller.h"
#include "screen/card/card_icon_base_view.h"
#include "screen/effect/event_effect_parts.h"

namespace Lumo {

class CardClipBaseView;
class CardEnhanceBaseController;
class CardLimitBreakDetailController;
class CardLimitBreakInfoBaseController;
class EnhanceCharacterView;
class LongTapView;
class RarityParts;
class SceneChangeAnimationView;
class UiButton;
class UiToggle;

using EventEffectList = std::optional<std::vector<EventEffectPartsData>>;

class CardLimitBreakBaseTabStatusBlock : public Component {
 public:
  struct InitData {
    int CurrentLevel = 0, LimitBreakLevel = 0, Rarity = 0, RareBreakLevel = 0;
    Shared<ParameterData> MaxParameter;
    std::string Skill;
    bool IsCurrentLevelSuffice = false, IsMaxLevelUp = false, IsHpUp = false, IsAtkUp = false, IsDefUp = false,
         IsSkillUp = false;
    EventEffectList EventEffectDataList;
  };

  ui::Node Layout();
  void SetUI(const InitData& data);

 private:
  Ref<UiText> textCurrentLevel, textMaxLevel, textHp, textAtk, textDef, textSkill;
  std::vector<Ref<UiImage>> imagesBreakIcon;
  Ref<RarityParts> rarityParts;
  Ref<SceneObject> stageRow;  // the rarity-up shows its rarity in its place
  Ref<SceneObject> eventEffectGroupPartsParent;
  Ref<EventEffectGroupParts> eventEffectGroupParts;
};

// What the limit-break button answers for a base card below its level cap.
inline constexpr const char* kLimitBreakLevelBelowCap = "Lv.を現時点の最大まであげてください。";

// A growth panel's price and button over the line, hidden until its panel shows it, that says why the current level
// is in the refusal colour: `text`, as the panel's button answers a tap.
ui::Node LevelNoted(ui::Node priceAndButton, Ref<UiText>& note, const char* text);

class CardLimitBreakBaseTabView : public Component {
 public:
  struct InitData {
    int CurrentLevel = 0;
    bool IsCurrentLevelSuffice = false;
    int BeforeLimitBreakLevel = 0, BeforeRarity = 0, BeforeRareBreakLevel = 0;
    Shared<ParameterData> BeforeMaxParameter;
    std::string BeforeSkill;
    EventEffectList BeforeEventEffectDataList;
    int AfterLimitBreakLevel = 0, AfterRarity = 0, AfterRareBreakLevel = 0;
    Shared<ParameterData> AfterMaxParameter;
    std::string AfterSkill;
    EventEffectList AfterEventEffectDataList;
  };

  ui::Node Layout();
  void SetUI(const InitData& data);

 private:
  Ref<CardLimitBreakBaseTabStatusBlock> beforeBlock, afterBlock;
  Ref<SceneObject> arrow;  // shown with the after block
};

class CardLimitBreakSkillTabStatusBlock : public Component {
 public:
  struct InitData {
    SkillInfoData Info;
    bool IsLevelUp = false, IsSkillChange = false;
  };

  ui::Node Layout();
  void SetUI(const InitData& data);

 private:
  Ref<UiImage> imageIcon;
  Ref<UiText> textName, textLevel, textDescription;
};

class CardLimitBreakSkillTabView : public Component {
 public:
  struct InitData {
    SkillInfoData BeforeSkillInfo;
    std::optional<SkillInfoData> AfterSkillInfo;
  };

  ui::Node Layout();
  void SetUI(const InitData& data);

 private:
  Ref<CardLimitBreakSkillTabStatusBlock> beforeBlock, afterBlock;
  Ref<SceneObject> arrow;  // shown with the after block
};

class LimitBreakMaterialSlot : public Component {
 public:
  ui::Node Layout();
  void SetUI(const Shared<ClassCardCommonData>& data);
  void SetClickAction(Callback<> action);
  void SetLongTapAction(Callback<void(const Ref<CardIconBaseView>&)> callback);

  Ref<CardIconBaseView> cardIconBaseView;

 private:
  Ref<SceneObject> objBlank;
  Ref<LongTapView> longTapView;
  Callback<void(const Ref<CardIconBaseView>&)> longTapAction;
};

// The material area around the slot: a tap there opens the material list in place of the screen, which a pick then
// returns to.
class CardLimitBreakMaterialSpaceView : public Component {
 public:
  int32_t selfIndex = 0;
  Ref<UiButton> myButton;

  void SetButton();
  void openMaterialSelectList();
};

class CardLimitBreakInfoView : public Component {
 public:
  struct StatusInfoData {
    int LimitBreakLevel = 0;
    Shared<ParameterData> MaxParameter;  // null without a next stage
    std::string LeaderSkill, PassiveSkill;
    std::optional<std::vector<SkillInfoData>> SkillInfoArray;
    EventEffectList EventEffectDataList;
  };
  struct InitData {
    CardType Type = CardType::gear;
    int CurrentLevel = 0;
    bool IsCurrentLevelSuffice = false;
    StatusInfoData BeforeStatusInfoData, AfterStatusInfoData;
    bool IsLimitBreakMax = false;
    int NeedMoney = 0, HaveMoney = 0;
    Shared<ClassCardCommonData> MaterialData;  // null without a material
  };

  Ref<CardLimitBreakDetailController> controller;
  std::optional<InitData> HoldData;
  Shared<CardDetailParamEntity> BaseCardDetailParamEntity;

  ui::Node Layout();
  bool IsMaterialOn() const { return HoldData && HoldData->MaterialData; }
  void SetUI(const InitData& initData);
  void SetUIBaseCard(const Shared<ClassCardCommonData>& data);
  // True greys the button, which stays tappable and answers with the refusal.
  void SetActiveLimitBreakButton(bool isActive);
  void SetBaseTabView(const InitData& initData);
  void SetSkillTabView(const InitData& initData, int index);
  void SetMaterialSlot(const Shared<ClassCardCommonData>& data);
  void SetNeedMoney(int money);
  void SetHaveMoney(int money);
  void SetParamColor(const InitData& initData);
  void PlayConfirmSE();
  void OnTabToggleValueChange(const Ref<UiToggle>& toggle);
  void OnClickLimitBreak();
  void OnClickBase();
  void OnLongtapCard();
  void OnClickMaterial();
  void OnLongTapMaterial(const Ref<CardIconBaseView>& icon);

 private:
  Ref<EnhanceCharacterView> enhanceCharacterView;
  Ref<CardClipBaseView> cardPicture;
  Ref<LongTapView> characterViewLongTap;
  Ref<CardLimitBreakBaseTabView> baseTabView;
  Ref<CardLimitBreakSkillTabView> skillTabView;
  Ref<SceneObject> objLimitBreakMax;
  Ref<UiToggle> baseTab, skill1Tab, skill2Tab;
  Ref<LimitBreakMaterialSlot> materialSlot;
  Ref<UiText> needMoney, haveMoney;
  // Beside the price while the current level shows in the refusal colour: why, as the button answers a tap.
  Ref<UiText> levelNote;
  Ref<UiButton> buttonLimitBreak;
  Ref<UiImage> buttonImage;
};

class CardLimitBreakDetailController : public Component, public IEnhanceDetailController {
 public:
  // The screen that the base and material taps leave through: the growth hub when the panel is its tab, else the
  // limit-break scene.
  Ref<CardEnhanceBaseController> hub;
  Ref<CardLimitBreakInfoBaseController> baseController;
  Ref<CardLimitBreakInfoView> view;
  Ref<SceneObject> confirmPopup;
  Ref<SceneChangeAnimationView> animationView;
  bool isActiveEventEffect = false;
  int eventType = 0;
  int eventQuestMstId = 0;
  std::string errorMsg;

  ui::Node Layout();
  EnhanceCategory Category() const override { return EnhanceCategory::LimitBreak; }
  Ref<SceneChangeAnimationView> AnimationView() const override { return animationView; }
  void Initialize() override;
  void SetActive(bool isActive) override { Component::SetActive(isActive); }
  void ValidateMaterialCards();
  void OnClickBase();
  void OnClickMaterial();
  void OnLongTapMaterial(const Ref<CardIconBaseView>& icon);
  void OnLongTapCard(const Shared<CardDetailParamEntity>& card);
  void doLimitBreak();
  int getNeedMoney() const;
  static int getHaveMoney();

 private:
  void SetEventParameters();
  void SetUIData(const Shared<CardDetailParamEntity>& baseCard);
  EventEffectList CreateEventEffectData(int cardMstId, const Shared<CardDetailParamEntity>& entity) const;
  static void SetDiffColorValue(EventEffectList& before, EventEffectList& after);
  void checkError();
};

}  // namespace Lumo
