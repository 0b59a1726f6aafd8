// Rarity-up: a fully grown ★5 at its top stage and cap rises to ★6. The detail screen with its before and after, the
// confirmation and request, the result, and the screens of "CardRareBreakInfo" and "CardRareBreakList".
#pragma once

#include "core/singleton.h"
#include "data/entity/card/card_parameter.h"
#include "data/entity/card/skill_utility.h"
#include "outgame/card/enhance/enhance_detail_controller.h"
#include "outgame/card/evolution/item_evolution_frame_view.h"
#include "outgame/card/list/card_base_list_controller.h"
#include "outgame/card/list/card_multi_filter_controller.h"
#include "screen/card/card_icon_base_view.h"
#include "screen/scene/back_button_manager.h"
#include "screen/scene/base_controller.h"

namespace Lumo {

class CardClipBaseView;
class CardEnhanceBaseController;
class CardRareBreakController;
class CardLimitBreakBaseTabView;
class CardLimitBreakSkillTabView;
class CardRareBreakDetailController;
class CardRareBreakInfoBaseController;
class CardRareBreakListBaseController;
class EnhanceCharacterView;
class LongTapView;
class UiButton;
class UiImage;
class UiText;
class UiToggle;
struct UserDataRecord;

class CardRareBreakInfoView : public Component {
 public:
  enum class TabType { Base = 0, SpecialAbility = 1, SecretAbility = 2 };
  struct InitData {
    int CurrentLevel = 0;
    int BeforeRarity = 0, BeforeRareBreakLevel = 0;
    Shared<ParameterData> BeforeMaxParameter;
    std::string BeforeLeaderSkill;
    std::vector<SkillInfoData> BeforeSkillInfoArray;
    int AfterRarity = 0, AfterRareBreakLevel = 0;
    Shared<ParameterData> AfterMaxParameter;
    std::optional<std::string> AfterLeaderSkill;
    std::optional<std::vector<SkillInfoData>> AfterSkillInfoArray;
    bool IsRareBreakMax = false, IsCurrentLevelSuffice = false;
    int HaveMoney = 0, NeedMoney = 0;
    bool CanRareBreak = false;
  };

  Ref<CardRareBreakDetailController> controller;
  std::optional<InitData> HoldData;
  TabType currentTabType = TabType::Base;

  ui::Node Layout();
  void SetUI(const InitData& data);
  void MakeItem(const std::vector<ItemEvolutionFrameView::ClassData>& rows);
  void OnBaseTabValueChange(bool isOn);
  void OnSkillTab1ValueChange(bool isOn);
  void OnSkillTab2ValueChange(bool isOn);

  Ref<EnhanceCharacterView> enhanceCharacterView;
  Ref<CardClipBaseView> cardPicture;
  Ref<LongTapView> iconLongTap;

 private:
  void FillTab();

  Ref<UiToggle> baseTab, skill1Tab, skill2Tab;
  Ref<CardLimitBreakBaseTabView> baseTabView;
  Ref<CardLimitBreakSkillTabView> skillTabView;
  Ref<SceneObject> objMax, materialGrid, needMoneyRow;
  std::vector<Ref<ItemEvolutionFrameView>> MaterialObjList;
  Ref<UiText> haveMoney, needMoney;
  // Beside the price while the current level shows in the refusal colour: why, as the button answers a tap.
  Ref<UiText> levelNote;
  Ref<UiImage> buttonImage;
};

class CardRareBreakConfirmPopupController : public Component {
 public:
  ui::Node Layout();
  void Initialize(const std::vector<ItemEvolutionFrameView::ClassData>& rows, bool isSkillChange);

  Ref<CardRareBreakDetailController> detail;

 private:
  Ref<SceneObject> transGrid, objSkillEffectMessage;
};

class CardRareBreakResultView : public Component {
 public:
  struct CardRareBreakResultData {
    int rarity = 0;
    int hp = 0, atk = 0, def = 0, level = 0;
    int maxHp = 0, maxAtk = 0, maxDef = 0, maxLevel = 0;
    std::string skillName1, skillDiscription1, skillIconPath1, skillLevel1;
    std::string skillName2, skillDiscription2, skillIconPath2, skillLevel2;
    bool isSkillChange = false;
    Shared<ClassCardCommonData> baseCommonData;
  };

  ui::Node Layout();
  void SetUI(const CardRareBreakResultData& data);

  Ref<CardRareBreakDetailController> detail;

 private:
  void ShowSkillIcon(const Ref<UiImage>& icon, const std::string& path);

  Ref<CardClipBaseView> cardClipBaseView;
  Ref<UiText> textCardName;
  Ref<UiText> textLevel, textMaxLevel, textHp, textMaxHp, textAtk, textMaxAtk, textDef, textMaxDef;
  Ref<UiText> textSkillName1, textSkillDiscription1, skillLevel1Text, textSkillName2, textSkillDiscription2,
      skillLevel2Text;
  Ref<UiImage> imageSkillIcon1, imageSkillIcon2;
  Ref<SceneObject> skillLevel1BlockObject, skillLevel2BlockObject;
  std::vector<Ref<UiImage>> objImageRarity;
  std::vector<Ref<SceneObject>> objImageRarityAnim;
};

// The two skills before and after the rarity-up, side by side, on the popup layer.
class ConfirmCardRareBreakSkillView : public Component {
 public:
  struct CardSkillData {
    Shared<SkillUtility> beforeSkillUtility, afterSkillUtility;
    bool changedSkill1 = false, changedSkill2 = false;
  };

  Ref<CardRareBreakDetailController> detail;

  ui::Node Layout();
  void SetUI(const CardSkillData& data);

 private:
  // One side's texts and icons, bound to the fields below.
  struct Side {
    Ref<UiText>&name1, &discription1, &name2, &discription2;
    Ref<UiImage>&icon1, &icon2;
  };
  ui::Node Column(const char* caption, Side side);
  void Fill(Side side, const SkillUtility& skills);
  Side Before() {
    return {beforeSkillName1,        beforeSkillDiscription1, beforeSkillName2,
            beforeSkillDiscription2, beforeImageSkillIcon1,   beforeImageSkillIcon2};
  }
  Side After() {
    return {afterSkillName1,        afterSkillDiscription1, afterSkillName2,
            afterSkillDiscription2, afterImageSkillIcon1,   afterImageSkillIcon2};
  }

  Ref<UiText> beforeSkillName1, beforeSkillDiscription1, beforeSkillName2, beforeSkillDiscription2;
  Ref<UiImage> beforeImageSkillIcon1, beforeImageSkillIcon2;
  Ref<UiText> afterSkillName1, afterSkillDiscription1, afterSkillName2, afterSkillDiscription2;
  Ref<UiImage> afterImageSkillIcon1, afterImageSkillIcon2;
};

// The rarity-up's presentation: the card before and after, as big card views that the rarity break's stage
// rasterises, and the stars of the step. Its close button answers a second after the stage starts.
class CardRareBreakMovie : public Component {
 public:
  std::string moviePrefab = "Prefabs/Creative/CardRareBreak";
  Ref<CardRareBreakController> moviecontroller;
  std::string closeButtonPrefab = "Prefabs/Creative/GrowthMovieClose";
  Ref<SceneObject> objCloseButton;
  Vec2 cardSizeInMovie{345, 460};
  Callback<> callBackFinishMove;

  void StartMovie();
  void OnClickMovie();

 private:
  Routine Prepare();
  void SetCloseButtonEnabled(bool enabled);
};

// What the rarity-up button answers for a base card below its level cap.
inline constexpr const char* kRareBreakLevelBelowCap = "必要Lv.が足りません。";

class CardRareBreakDetailController : public Component, public IEnhanceDetailController {
 public:
  struct RareBreakError {
    bool isError = false;
    std::string reason;
  };

  // The screen that a base tap leaves through: the growth hub when the panel is its tab, else the rarity-up scene.
  Ref<CardEnhanceBaseController> hub;
  Ref<CardRareBreakInfoBaseController> baseController;
  Ref<CardRareBreakInfoView> view;
  Ref<SceneObject> confirmPopup, resultPopup, rareBreakMovie, transMain, objConfirmCardSkill;
  Shared<ClassCardCommonData> cardCommonData;
  std::optional<CardRareBreakInfoView::InitData> viewInitData;
  RareBreakError rareBreakError;
  std::vector<ItemEvolutionFrameView::ClassData> materialDataList;
  bool isSkillChange = false;

  ui::Node Layout();
  EnhanceCategory Category() const override { return EnhanceCategory::RarityUp; }
  Ref<SceneChangeAnimationView> AnimationView() const override { return nullptr; }
  void Initialize() override;
  void SetActive(bool isActive) override { Component::SetActive(isActive); }
  void OnClickIcon();
  void OnLongTapIcon();
  void OnClickRareBreakConfirm();
  void OnClickExecRareBreak();
  void OnClickCloseResultView();
  void OnClickConfirmCardSkill();
  void OnClickCloseCardSkill();
  bool IsResultView() const { return resultPopup && resultPopup->IsActiveSelf(); }
  bool IsSkillComparisonView() const { return objConfirmCardSkill && objConfirmCardSkill->IsActiveSelf(); }
  // The back key: closes the result or the skill comparison as its own button does, and answers whether it did.
  bool CloseOpenView();
  // The rules of the rarity-up, for the screen and its tests.
  void setData();
  std::vector<ItemEvolutionFrameView::ClassData> getMaterialCardInfo() const;
  int getNeedMoney() const;
  static int getHaveMoney();
  RareBreakError checkError() const;

 private:
  Routine doRareBreakProcess(Callback<> callback);
  void OnRareBreakDone();
  void startMovie();
  void finishMovie();
  void showResultView();

  bool isRequesting = false;
};

class CardRareBreakInfoMainController : public SingletonSceneAgent<CardRareBreakInfoMainController> {
 public:
  Ref<CardRareBreakDetailController> rareBreakDetail;

  void InitDetail() { rareBreakDetail->Initialize(); }
};

// The rarity-up's pieces in the screen that holds them, the growth hub or the rarity-up scene: the panel with its
// result and movie above it, the confirmation among the page's popups, and the scene's agent that finds them.
struct CardRareBreakParts {
  Ref<CardRareBreakDetailController> controller;
  Ref<SceneObject> confirm, result, home, movie, skills;

  ui::Node Content();
  ui::Node Popup();
};

class CardRareBreakInfoBaseController : public BaseController, public IBackButtonInterface {
 public:
  ui::Node Layout();
  void Initialize(const Shared<BaseInitialData>& data) override;
  // Closes an open result as its button does, and stays.
  bool ExecBeforeChangeView() override;
  void ChangeScene(const std::string& strName);

 private:
  CardRareBreakParts parts;
};

// --- the base list ---

class CardRareBreakBaseView;
class CardRareBreakBaseListController;

class CardRareBreakBaseListPrefab : public Component {
 public:
  struct ClassData {
    Shared<ClassCardCommonData> cardData;
    bool isCanClick = false, isCanRareBreak = false, isBase = false;
  };

  Ref<CardRareBreakBaseListController> list;

  ui::Node Layout();
  void SetUI(const ClassData& data);
  void SetUISort(int sortType);

 protected:
  void OnFrame() override;

 private:
  Ref<SceneObject> transCover;
  Ref<LongTapView> longtap;
  Ref<CardIconBaseView> cardBase;
  Ref<SceneObject> objArrowRareBreak;
  Ref<UiText> graphicBase;
  std::optional<ClassData> classData;
};

class CardRareBreakBaseView : public Component {
 public:
  ui::Node Layout();
  void SetUINum(int iCardNum, int iCardMax);

 private:
  Ref<UiText> textNum;
};

class CardRareBreakBaseListController : public CardBaseListController {
 public:
  Ref<CardRareBreakBaseView> view;
  Ref<CardRareBreakListBaseController> baseController;
  Shared<UserDataRecord> userDataRecord;

  ui::Node Layout();
  void Initialize() override;
  Cards CreateDataList() override;
  void RemakeCardIconList() override;
  void CreateUnitCell(const Card& unitIconEntity, const Ref<SceneObject>& unitIconObj, int iNum, bool reset) override;
  Cards execSortAndFilter(const Cards& detailDataList) override;
  void PopupOpenSort() override;
  void LongtapIcon(const Ref<CardIconBaseView>& icon);
  void OnClickIcon(const CardRareBreakBaseListPrefab::ClassData& data);
  static bool canClick(const CardDetailParamEntity& card);
  static bool canRareBreakCard(const CardDetailParamEntity& card);

 private:
  Routine FillCells();
};

class CardRareBreakListBaseController : public BaseController, public ICardFilterInterface {
 public:
  ui::Node Layout();
  void Initialize(const Shared<BaseInitialData>& data) override;
  void ExecCardFilter() override { controller->ExecFilter(); }
  int GetCardFilterCount() override { return controller->GetCardModelCount(); }
  void ChangeScene(const std::string& strName);

 private:
  Ref<CardRareBreakBaseListController> controller;
};

}  // namespace Lumo
