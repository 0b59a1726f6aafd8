// Awakening: the panel with the next step, its price and materials; the confirmation, which sends the request; the
// result; and the screens of the scenes "CardEvolutionInfo" and "CardEvolutionList".
#pragma once

#include "core/singleton.h"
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
class CardEvolutionController;
class CardEvolutionDetailController;
class CardEvolutionInfoBaseController;
class CardEvolutionListBaseController;
class EnhanceCharacterView;
class LongTapView;
class UiButton;
struct EvolutionCardMstRecord;
struct EvolutionCardPriceMstRecord;
struct PassiveSkillMstRecord;
struct UserDataRecord;

class CardEvolutionInfoView : public Component {
 public:
  enum class EnumUpType { None = -1, HP = 0, ATK = 1, DEF = 2, CTR = 3, CTD = 4, SPD = 5 };
  struct CardEvolutionData {
    double fBeforeValue = 0, fAfterValue = 0, fUpValue = 0;
    std::string strBeforeSkill, strAfterSkill;
    int needMoney = 0, haveMoney = 0;
    EnumUpType enumUpType = EnumUpType::None;
    bool changedPassiveSkill = false;
    int beforeEvolutionLevel = 0, afterEvolutionLevel = 0;
    bool isEvlolutionLevelMax = false;
  };

  Ref<CardEvolutionDetailController> controller;

  ui::Node Layout();
  void SetUI(const CardEvolutionData& data);
  void SetUIBaseCard(const Shared<ClassCardCommonData>& data);
  void MakeItem(const std::vector<ItemEvolutionFrameView::ClassData>& list);
  // True greys the button, which stays tappable.
  void SetActiveEvoButton(bool dim);
  void OnClickEvo();
  void OnClickBase();
  void SetActionLongTapBase();
  // "N0" for whole values, and "%" after the critical ones.
  static std::string ValueText(double value, EnumUpType type);

 private:
  void FillColumn(const Ref<UiText>& levelText, const Ref<SceneObject>& group, const Ref<UiImage>& typeIcon,
                  const Ref<UiText>& valueText, int level, double value, EnumUpType type);

  Ref<UiText> needMoney, haveMoney;
  Ref<UiButton> buttonEvo;
  Ref<UiImage> buttonImage;
  Ref<SceneObject> objAfter, objAfterMax, objBeforeValue, objAfterValue;
  Ref<UiText> textBeforeValue, textAfterValue, textBeforeLevel, textAfterLevel;
  Ref<UiImage> imageBeforeTypeIcon, imageAfterTypeIcon;
  // The parameter's name, which says that the figure is the card's own at its level and not at its cap.
  Ref<UiText> textBeforeType, textAfterType;
  Ref<UiText> textBeforeSkill, textAfterSkill;
  Ref<SceneObject> transMaterialGrid;
  Ref<SceneObject> materialHeading;  // hidden over no materials, at the top level
  Ref<EnhanceCharacterView> enhanceCharacterView;
  Ref<CardClipBaseView> cardPicture;
  Ref<LongTapView> longTap;
  Shared<CardDetailParamEntity> baseCard;
};

class CardEvolutionDetailController : public Component, public IEnhanceDetailController {
 public:
  Ref<SceneObject> confirmPopup;
  // The screen that a base tap leaves through: the growth hub when the panel is its tab, else the awakening scene.
  Ref<CardEnhanceBaseController> hub;
  Ref<CardEvolutionInfoBaseController> baseController;
  Ref<CardEvolutionInfoView> view;
  std::string errorMsg;
  int needMoney = 0, haveMoney = 0;

  ui::Node Layout();
  EnhanceCategory Category() const override { return EnhanceCategory::Awakening; }
  Ref<SceneChangeAnimationView> AnimationView() const override { return nullptr; }
  void Initialize() override;
  void SetActive(bool isActive) override { Component::SetActive(isActive); }
  void doEvolution();
  void OnClickBase();
  void LongtapCard(const Shared<CardDetailParamEntity>& card);

 private:
};

class CardEvolutionConfirmPopupController : public Component {
 public:
  ui::Node Layout();
  void Initialize();
  void doEvolution();

 private:
  Routine Request();
  void StartMovie();

  Ref<SceneObject> transGrid;
  Ref<UiButton> evolutionBtn;
  Ref<UiText> messageText;
  bool isRequesting = false;
};

class CardEvolutionResultView : public Component {
 public:
  struct CardEvolutionResultData {
    Shared<CardDetailParamEntity> cardDetailData;
    std::string passiveSkillDescription;
    bool changedPassiveSkill = false;
  };

  Shared<CardDetailParamEntity> detailParam;
  Shared<CardDetailParamEntity> before;  // the card before the awakening
  Ref<SceneObject> transParent;
  Ref<CardEvolutionDetailController> panel;  // refilled when the result closes

  ui::Node Layout();
  void SetUI(const CardEvolutionResultData& data);
  void SetUIBaseCard(const Shared<ClassCardCommonData>& data);
  void closeSet();

 private:
  Ref<UiText> passiveSkillDescription, textBonusValue, textBonusType, textNowValue, textEvoLevel;
  Ref<UiImage> imageTypeIcon;
  Ref<CardClipBaseView> cardClipBaseView;
};

// The awakening's presentation: the card before and after, captured into the stage; a second after its sound, a close
// button that leads to the result.
class CardEvolutionMovie : public Component {
 public:
  std::string cardEvolutionObj = "Prefabs/Creative/CardEvolution";
  Ref<CardEvolutionController> movieController;
  Vec2 cardSizeInMovie{469, 621};
  std::string closeButtonPrefab = "Prefabs/Creative/GrowthMovieClose";
  Callback<> startMovie;

  void StartMovie(Callback<> start);

 private:
  Routine Prepare();
  void OnClickClose();
};

class CardEvolutionInfoMainController : public SingletonSceneAgent<CardEvolutionInfoMainController> {
 public:
  Ref<SceneObject> evolutionResult;
  Ref<SceneObject> evolutionMovie;
  Ref<CardEvolutionDetailController> evolutionDetail;

  void InitDetail() { evolutionDetail->Initialize(); }
  void SetActiveMovie(bool active, Callback<> startMovie);
  void ShowResult();
  Ref<CardEvolutionResultView> IsResultView() const;
};

// The awakening's pieces in the screen that holds them, the growth hub or the awakening scene: the panel with its
// result and movie above it, the confirmation among the page's popups, and the scene's agent that finds them.
struct CardEvolutionParts {
  Ref<CardEvolutionDetailController> panel;
  Ref<SceneObject> confirm, result, home, movie;

  ui::Node Content();
  ui::Node Popup();
};

class CardEvolutionInfoBaseController : public BaseController, public IBackButtonInterface {
 public:
  ui::Node Layout();
  void Initialize(const Shared<BaseInitialData>& data) override;
  bool ExecBeforeChangeView() override;
  void ChangeScene(const std::string& strName);

 private:
  CardEvolutionParts parts;
};

// --- the base list ---

class CardEvolutionListView;

class CardEvolutionListPrefab : public Component {
 public:
  struct ClassData {
    Shared<ClassCardCommonData> cardData;
    bool isCanClick = false;
    bool isCanEvolution = false;
    bool isBase = false;
  };

  Ref<CardEvolutionListView> view;

  ui::Node Layout();
  void SetUI(const ClassData& data);
  void SetActiveCanClick(bool isCanClick);
  void SetArrowImage(bool isActive, bool isEvolution);
  void SetUISort(int sortType);

 protected:
  void OnFrame() override;

 private:
  void OnClickIcon();

  Ref<SceneObject> transCover;
  Ref<LongTapView> longtap;
  Ref<CardIconBaseView> cardBase;
  Ref<SceneObject> objArrowEvolution, objArrowNoEvolution;
  Ref<UiText> graphicBase;
  std::optional<ClassData> classData;
};

class CardEvolutionBaseListController;

class CardEvolutionListView : public Component {
 public:
  Ref<CardEvolutionBaseListController> controller;

  ui::Node Layout();
  void SetUINum(int iCardNum, int iCardMax);

 private:
  Ref<UiText> textNum;
};

class CardEvolutionBaseListController : public CardBaseListController {
 public:
  Ref<CardEvolutionListView> listView;
  Ref<EvolutionItemPopupView> listEvoItemView;
  Ref<CardEvolutionListBaseController> baseController;
  Shared<UserDataRecord> userDataRecord;

  ui::Node Layout();
  void Initialize() override;
  Cards CreateDataList() override;
  void RemakeCardIconList() override;
  void CreateUnitCell(const Card& unitIconEntity, const Ref<SceneObject>& unitIconObj, int iNum, bool reset) override;
  Cards execSortAndFilter(const Cards& detailDataList) override;
  void PopupOpenSort() override;
  void reload() { Initialize(); }
  void LongtapIcon(const Ref<CardIconBaseView>& icon);
  void OnClickIcon(const CardEvolutionListPrefab::ClassData& data);
  bool CheckExcption(const CardDetailParamEntity& card) const;
  bool CheckEvolution(const CardDetailParamEntity& card) const;

 private:
  CardEvolutionListPrefab::ClassData CellData(const Card& card) const;
  Routine FillCells();
  void MakeEvolutionItemList();
};

class CardEvolutionListMainController : public SingletonSceneAgent<CardEvolutionListMainController> {};

class CardEvolutionListBaseController : public BaseController, public ICardFilterInterface {
 public:
  ui::Node Layout();
  void Initialize(const Shared<BaseInitialData>& data) override;
  void ExecCardFilter() override { controller->ExecFilter(); }
  int GetCardFilterCount() override { return controller->GetCardModelCount(); }
  void ChangeScene(const std::string& strName);

 private:
  Routine ShowTitlesNextFrame();
  Routine ShowAchievementsNextFrame();

  Ref<CardEvolutionBaseListController> controller;
  Ref<EvolutionItemPopupView> stockPanel;
};

}  // namespace Lumo
