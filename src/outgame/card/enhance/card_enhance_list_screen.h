// The scene where the player picks the base card of a growth operation, or the materials of a training. It holds two
// lists and shows one: a tap on a base card opens the growth hub; the material list edits the working selection and
// hands it back to the training panel when the player decides.
#pragma once

#include "core/singleton.h"
#include "outgame/card/enhance/after_card_parameter.h"
#include "outgame/card/list/card_base_list_controller.h"
#include "outgame/card/list/card_multi_filter_controller.h"
#include "outgame/music/music_skill_effect_data.h"
#include "screen/card/card_icon_base_view.h"
#include "screen/scene/base_controller.h"

namespace Lumo {

// These classes refer to each other in both directions, a view to its controller and the
// controller to its view, so the names have to be known before the first definition.
class CardEnhanceBaseListController;
class CardEnhanceBaseListView;
class CardEnhanceListBaseController;
class CardEnhanceMaterialListController;
class CardEnhanceMaterialListView;
class LongTapView;
class TweenAlpha;
class UiButton;
class UiToggle;

// One cell of the base-card list.
class CardEnhanceBaseListPrefab : public Component {
 public:
  // The cell receives its marks as finished flags; the tests behind them, such as isMaxParamData()
  // and CheckCanBeEnhanced(), belong to the list controller.
  struct ClassData {
    Shared<ClassCardCommonData> cardData;
    bool isBase = false;
    bool isMaxParam = false;
    bool canEnhance = false;
  };

  // The links lead upwards: from the cell to this view, from the view to its controller, and from
  // there to the scene's base controller. A tap can travel that way without the cell knowing the
  // scene.
  Ref<CardEnhanceBaseListView> view;

  ui::Node Layout();
  void SetUI(const ClassData& data);
  void SetUISort(int sortType);
  void OnClickIcon();
  void SetActionLongTap();

 private:
  void OnFrame() override;

  Ref<SceneObject> transCover;
  Ref<LongTapView> longtap;
  Ref<SceneObject> canvasGroupBase, canvasGroupMax, canvasGroupMateriaLevelMax, objCanEnhance;
  Ref<CardIconBaseView> cardBase;
  // Has no value until data is stored, so it must be tested before use. The material cell does
  // this differently: its data object always exists, and a null cardData marks it as empty.
  std::optional<ClassData> classData;
};

class CardEnhanceBaseListView : public Component {
 public:
  // Set by the controller's Layout() through a callback, so it is not available before the view
  // has been built there.
  Ref<CardEnhanceBaseListController> controller;

  ui::Node Layout();
  void RemoveNewMarkList(const SharedList<CardDetailParamEntity>& models);
  void SetUINum(int count, int max);
  void LongtapIcon(const Ref<CardIconBaseView>& icon);
  void OnClickIcon(const Shared<ClassCardCommonData>& data);

 private:
  Ref<UiText> textNum;
};

class CardEnhanceBaseListController : public CardBaseListController {
 public:
  // Set by the page's layout. Through it the list can reach ChangeScene(), which plays the closing
  // animation before it leaves the scene.
  Ref<CardEnhanceListBaseController> baseController;

  ui::Node Layout();
  void Initialize() override;
  Cards CreateDataList() override;
  void RemakeCardIconList() override;
  void CreateUnitCell(const Card& unitIconEntity, const Ref<SceneObject>& unitIconObj, int iNum, bool reset) override;
  Cards execSortAndFilter(const Cards& detailDataList) override;
  void PopupOpenSort() override;

  void SetActive(bool isActive);
  void LongtapIcon(const Ref<CardIconBaseView>& icon);
  void OnClickIcon(const Shared<ClassCardCommonData>& data);
  // This and the two tests below are static: they judge a card without a list instance, so they
  // cannot depend on which cell or view is showing it.
  static bool CheckExcption(const Card& card);
  static bool isMaxParamData(const Card& card);
  static bool CheckCanBeEnhanced(const Card& card);

 private:
  Routine InitListGameObject();
  CardEnhanceBaseListPrefab::ClassData CellData(const Card& card) const;

  Ref<CardEnhanceBaseListView> view;
};

// One cell of the material list.
class CardEnhanceMaterialListPrefab : public Component {
 public:
  // The defaults describe an empty cell: no card, not selected and not clickable. A cell therefore
  // stays inert until isCanClick is set on purpose.
  struct ClassMaterialData {
    Shared<ClassCardCommonData> cardData;
    int32_t iSelectNo = 0;
    bool isSelect = false;
    bool isCanClick = false;
    bool isBase = false;
    bool isSkillLevelUp = false;
  };

  Ref<CardEnhanceMaterialListView> view;

  ui::Node Layout();
  void SetUI(const ClassMaterialData& data);
  // Takes the visibility and the number together, so a change of numbering does not need the whole
  // cell to be set again.
  void SetUISelectNum(bool isActive, int32_t number);
  void SetActiveCover(bool isActive);
  void SetSkillLevelUp(bool isActive);
  void SetUISort(int32_t sortType);
  void OnClickIcon();
  void SetActionLongTap();
  // A reference that can be written through, so the controller can change the selection state in
  // place. Writing to it runs no code of the cell: the visible marks have to be updated through
  // the setters above.
  ClassMaterialData& GetData() { return materialData; }
  // Test this before following GetData().cardData, which is null in a cell that was never filled.
  bool HasData() const { return materialData.cardData != nullptr; }

 private:
  void OnFrame() override;

  Ref<SceneObject> transCover;
  Ref<LongTapView> longtap;
  Ref<SceneObject> objSelectNumBlock, canvasGroupBase, objSkillLevelUp;
  Ref<UiText> textSelectNum;
  Ref<CardIconBaseView> cardBase;
  ClassMaterialData materialData;
};

class CardEnhanceMaterialListView : public Component {
 public:
  // The levels are separate from the totals below, so the totals can be replaced after each change
  // of the selection. The next level is in both structs, because added experience can change it.
  struct ClassEnhanceMaterialViewData {
    int32_t iLv = 0, iNextLv = 0;
  };
  struct ClassEnhanceMaterialViewAddData {
    int32_t iGetExp = 0, iExpMusicSkill = 0, iTotalMoney = 0, iNextLv = 0;
    // A double, unlike the other figures, so a chance can keep its fraction until it is formatted.
    double iProbability = 0;
  };

  Ref<CardEnhanceMaterialListController> controller;

  ui::Node Layout();
  void SetUIData(const ClassEnhanceMaterialViewData& data);
  void SetUIAddData(const ClassEnhanceMaterialViewAddData& data);
  void RemoveNewMarkList(const SharedList<CardDetailParamEntity>& models);
  void SetUINum(int32_t count, int32_t max);
  void SetPlusBlock(bool isActive);
  void SetPlusIcon(bool hp, bool atk, bool def);
  void PlayConformSE();
  void PlayCancelSE();
  // The layout connects this and the next method to the ends of the two experience fades: this one
  // to the plain number's, the other to the memory number's.
  void EndFadeAnimNormal();
  void EndFadeAnimMusic();

 private:
  void PlayFadeAnim();
  // The Ref is passed by value, so the routine owns its copy while it waits between frames.
  Routine Fade(Ref<TweenAlpha> tween);

  Ref<UiText> textNum, textLv, textLvNext, textTotalMoney, textGetExp, textExpMusicSkill, textProbability;
  Ref<UiToggle> togglePlusHp, togglePlusAtk, togglePlusDef;
  Ref<SceneObject> objPlusBlock;
  // Filled by callbacks in Layout(), because the fields given to As() on the same nodes hold the
  // texts and not their tweens.
  Ref<TweenAlpha> tweenAlphaNoraml, tweenAlphaMusic;
  ClassEnhanceMaterialViewAddData materialViewAddData;
};

class CardEnhanceMaterialListController : public CardBaseListController {
 public:
  Ref<CardEnhanceListBaseController> baseController;

  ui::Node Layout();
  void Initialize() override;
  Cards CreateDataList() override;
  void RemakeCardIconList() override;
  void CreateUnitCell(const Card& unitIconEntity, const Ref<SceneObject>& unitIconObj, int iNum, bool reset) override;
  Cards execSortAndFilter(const Cards& detailDataList) override;
  void PopupOpenSort() override;

  void SetActive(bool isActive);
  // Takes the cell by reference, so the caller must have a live one; the change can then be made
  // to that cell directly.
  void OnClickIconSelect(CardEnhanceMaterialListPrefab& cell);
  void OnClickIconRemove(CardEnhanceMaterialListPrefab& cell);
  void LongtapIcon(const Ref<CardIconBaseView>& icon);
  void OnClickBulkSelect();
  void ResetSelectedCards();
  void SelectComleteConfirm();
  // Not static, unlike the test of the same name in the base list, so it can take the state of
  // this list into account.
  bool CheckExcption(const Card& card) const;
  std::string getEnhanceErrorMessage(const Card& card) const;
  // Follows the pointer without a test, so the card must not be null.
  static bool isPlusMaxMaterial(const Card& card) { return card->IsPossibleSelectPlusFourMaterial(); }

 private:
  Routine CellRoutine();
  CardEnhanceMaterialListPrefab::ClassMaterialData SettingUIData(const Card& card) const;
  std::vector<Ref<CardEnhanceMaterialListPrefab>> ActiveCells() const;
  // Looks a cell up by the card's own id, which stays the same when sorting or filtering moves the
  // card to another position.
  Ref<CardEnhanceMaterialListPrefab> getCardEnhanceMaterialPrefab(int64_t cardDataId) const;
  void GetSetExpAndMoney();
  void setBaseParameterAddMaterial();
  void AllselectedProcess(int kind);
  void AllselectedProcessPieces(CardEnhanceMaterialListPrefab& cell, int kind);
  void ReIndexingProcess();
  void checkResetButton();
  void RefreshFigures();

  Ref<CardEnhanceMaterialListView> view;
  Ref<UiButton> btnReset;
  std::map<int, Shared<CardAttributeMstRecord>> cardAttributeMstModelList;
  AfterCardParameter afterCardParameter;
  MusicSkillEffectData musicSkillEffectData;
};

// The materials that the bulk buttons choose: experience materials of the base card's type, the base card's attribute
// first, then all-rounders, then the others by attribute; lower rarity and older cards first; at most 10.
class CardMaterialBulkLogic {
 public:
  struct TargetCardData {
    Shared<CardDetailParamEntity> paramEntity;
    // Lower comes first: 0 for the base card's attribute, 1 for all-rounders, 10 or more for the
    // others.
    int32_t sortAttrNo = 0;
  };

  // Leaves its arguments unchanged and returns a new list. The base and the entries of cards must
  // not be null. It does not test whether a card is the base itself or is in use elsewhere, so
  // that choice lies with the caller who fills cards.
  SharedList<CardDetailParamEntity> GetCardDataList(const Shared<CardDetailParamEntity>& base,
                                                    const SharedList<CardDetailParamEntity>& cards) const;

 private:
  static bool validate(const CardDetailParamEntity& base, const CardDetailParamEntity& card);
  static int32_t getAttributeSortNo(const CardDetailParamEntity& base, const CardDetailParamEntity& card);
};

class CardEnhanceListMainController : public SingletonSceneAgent<CardEnhanceListMainController> {
 public:
  // These values differ from the numbers that ChildInitialize() takes, where 1 is the base list
  // and 2 the material list, so do not pass one for the other.
  enum class EnumViewMode { BaseList = 0, MaterialList = 1 };

  // Both lists are public because the page's layout assigns them from outside; they must be set
  // before ChangeView() is called.
  Ref<CardEnhanceBaseListController> baseList;
  Ref<CardEnhanceMaterialListController> materialList;
  EnumViewMode viewMode = EnumViewMode::BaseList;

  // Stores the mode and nothing more: the screen changes with ChangeView(), while
  // GetCurrentController() follows the new mode at once.
  void SetViewMode(EnumViewMode mode) { viewMode = mode; }
  void ChangeView();
  void OnClickFliter();
  void ChildInitialize(int kind);
  Ref<CardBaseListController> GetCurrentController() const;
};

class CardEnhanceListBaseController : public BaseController, public ICardFilterInterface {
 public:
  ui::Node Layout();
  void Initialize(const Shared<BaseInitialData>& data) override;
  void ChangeScene(const std::string& sceneName, const Shared<BaseInitialData>& data = nullptr);
  // The filter acts on the list that was shown last, and the count below comes from the same list.
  // Both need cardBaseListController, so they may be called only after Initialize() has shown a
  // list.
  void ExecCardFilter() override { cardBaseListController->ExecFilter(); }
  int GetCardFilterCount() override { return cardBaseListController->GetCardModelCount(); }

 private:
  void showBaseListView();
  void showMaterialListView();

  // Points to the same object as baseList or materialList, seen through their common base class,
  // so the filter and the wait for data need no case distinction.
  Ref<CardBaseListController> cardBaseListController;
  // Filled by As() at the end of Layout(). The show methods use it without a test, so the layout
  // must have been built before Initialize() runs.
  Ref<CardEnhanceListMainController> mainController;
  Ref<CardEnhanceBaseListController> baseList;
  Ref<CardEnhanceMaterialListController> materialList;
};

}  // namespace Lumo
