// The result of a training: the level and experience counting up, then the new parameters.
#pragma once

#include <array>

#include "engine/animation/tweener.h"
#include "screen/card/card_icon_base_view.h"

namespace Lumo {

class CardClipBaseView;
class UiImage;
class UiSlider;
struct CardMstRecord;

// Moves a gauge's value; its end event drives the result view's count-up.
class TweenSliderValue : public ValueTweener<float> {
  void Apply() override;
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
  // Over the whole screen, on the popup layer; it goes back under `transParent` as it closes.
  void ShowPopup();

  Ref<SceneObject> transParent;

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

}  // namespace Lumo
