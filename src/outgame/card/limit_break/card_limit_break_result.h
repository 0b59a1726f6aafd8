// What follows an accepted limit break: the presentation of the three cards, and the result, which compares the card
// before and after and hands the refreshed card to every growth operation when it closes.
#pragma once

#include "core/singleton.h"
#include "data/entity/card/skill_utility.h"
#include "screen/card/card_icon_base_view.h"

namespace Lumo {

class CardClipBaseView;
class CardLimitBreakDetailController;
class GearCardLimitBreakController;
class SupportCardLimitBreakController;
class CardLimitBreakResultView;

// The limit break's presentation: the base card, the material card and the card after, captured into the stage of a
// character or of a magic item; a second after its sound, a close button that leads to the result.
class CardLimitBreakMovie : public Component {
 public:
  Ref<GearCardLimitBreakController> gearCardMovieController;
  Ref<SupportCardLimitBreakController> supportCardMovieController;
  Vec2 cardSizeInMovie{469, 621};
  std::string closeButtonPrefab = "Prefabs/Creative/GrowthMovieClose";
  std::string gearCardMoviePrefab = "Prefabs/Creative/GearCardLimitBreak";
  std::string supportCardMoviePrefab = "Prefabs/Creative/SupportCardLimitBreak";
  Callback<> startMovie;
  int32_t numToBeLoadedObjects = 0, numLoadedObjects = 0;
  std::vector<Ref<SceneObject>> cardFrameList;

  void StartMovie(Callback<> start);
  void SetCardToCanvas(const Shared<CardDetailParamEntity>& entity,
                       Callback<void(const Shared<Sprite>&)> onCompleteRasterize);

 private:
  Routine initialize(Ref<SceneObject> movieObj);
  void OnClickClose(const Ref<SceneObject>& movieObj);
};

class CardLimitBreakResultView : public Component {
 public:
  struct CardLimitBreakResultData {
    Shared<CardDetailParamEntity> cardDetailData;
    Shared<SkillUtility> skillUtility;
    bool limitbreakMax = false;
    bool changedSkill1 = false, changedSkill2 = false, changedPassiveSkill = false;
  };

  Shared<CardDetailParamEntity> detailParam;
  Ref<SceneObject> transMain;  // the view's home in the screen

  ui::Node Layout();
  void SetUI(const CardLimitBreakResultData& data);
  void SetUIBaseCard(const Shared<ClassCardCommonData>& data);
  // The close button, and the back key while the result is open.
  void CloseSet();
  void SetLimitBreakLavel(const CardDetailParamEntity& data, bool limitBreakMax);
  void setParamColor(const CardLimitBreakResultData& data);
  void setSkillIconImage(const std::string& skillPath, const Ref<UiImage>& image);
  // Closing re-initialises this panel, as the growth hub does its own when it reloads.
  Ref<CardLimitBreakDetailController> panel;

 private:
  Ref<UiText> levelText, levelMaxText;
  Ref<SceneObject> limitBreakLevelMax;
  Ref<UiText> beforeHpText, afterHpText, beforeAtkText, afterAtkText, beforeDefText, afterDefText;
  Ref<SceneObject> gearSkillArea, supportSkillArea;
  Ref<UiText> skillName1Text, skillDescription1Text, skillName2Text, skillDescription2Text;
  Ref<UiImage> skill1Image, skill2Image;
  Ref<UiText> passiveSkillDescriptionText, leaderSkillDescriptionText;
  Ref<CardClipBaseView> cardClipBaseView;
  std::vector<Ref<SceneObject>> objsLimitBreakLevel;
};

class CardLimitBreakInfoMainController : public SingletonSceneAgent<CardLimitBreakInfoMainController> {
 public:
  Ref<SceneObject> limitBreakResult;
  Ref<SceneObject> limitBreakMovie;
  Ref<CardLimitBreakDetailController> limitBreakDetail;

  void InitDetail();
  void SetActiveMovie(bool active, Callback<> startMovie);
  void ShowResult();
  Ref<CardLimitBreakResultView> IsResultView() const;
};

}  // namespace Lumo
