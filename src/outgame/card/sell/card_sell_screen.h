// The sell screen: every owned card, materials included, of which the player picks up to 30 for one sale. It shows
// live what they would bring, covers what cannot be sold, and hands the selection to the confirmation popups.
#pragma once

#include "core/singleton.h"
#include "outgame/card/list/card_base_list_controller.h"
#include "outgame/card/list/card_multi_filter_controller.h"
#include "outgame/card/list/picked_card_cell.h"
#include "outgame/music/music_skill_effect_data.h"
#include "screen/card/card_icon_base_view.h"
#include "screen/scene/base_controller.h"

namespace Lumo {

class CardSellBaseListController;
class CardSellBaseListView;
class CardSellConfirmPopupController;
class CardSellConfirmPopupView;
class CardSellLimitConfirmPopupView;
class GoldCardSellConfirmPopupView;
class TutorialController;
class TweenAlpha;
class UiImage;

// One cell of the list: the card's icon with its selection number.
class CardSellListPrefab : public PickedCardCell {
 public:
  using ClassSellData = ClassData;

  Ref<CardSellBaseListView> view;

 protected:
  void Pick() override;
  void Unpick() override;
  void Inspect() override;
};

// The event medals that the selection would bring.
class CardSellEventItemView : public Component {
 public:
  ui::Node Layout();
  // The medal's icon is made once, when the holder is still empty.
  void SetUI(int itemMstId, int medals);

 private:
  Ref<SceneObject> objIconHolder;
  Ref<UiText> eventMedalText;
};

class CardSellBaseListView : public Component {
 public:
  struct ClassSellUIData {
    int iHave = 0, iHaveMax = 0, iSelect = 0, iPrice = 0, iPriceMusicSkill = 0, iNormalMedal = 0, iEventMedal = 0,
        iEventItemId = 0;
  };

  Ref<CardSellBaseListController> controller;

  ui::Node Layout();
  void SetUIList(const std::vector<Shared<CardSellListPrefab::ClassSellData>>& list);
  void SetUISort(int mode);
  void RemoveNewMarkList(const SharedList<CardDetailParamEntity>& list);
  void UpdateLabel(const ClassSellUIData& data);
  void UpdateHaveCardLabel(int iHave, int iHaveMax);
  void LongtapIcon(const Ref<CardIconBaseView>& icon);
  void OnClickIconSelect(CardSellListPrefab& cell);
  void OnClickIconRemove(CardSellListPrefab& cell);
  void EndFadeAnimNormal();
  void EndFadeAnimMusic();

  Ref<UiImage> buttonReset, buttonSell, buttonGoldCard;

 private:
  Routine StartNormalFade();

  Ref<UiText> haveCardCount, totalPrice, normalMedal, selectedCountTxt, textPriceMusicSkill;
  Ref<CardSellEventItemView> cardSellEventItemView;
  Ref<TweenAlpha> tweenAlphaNoraml, tweenAlphaMusic;
  ClassSellUIData classData;
};

class CardSellBaseListController : public CardBaseListController {
 public:
  using ClassSellData = CardSellListPrefab::ClassSellData;

  ui::Node Layout();
  void Initialize() override;
  // Every owned card, materials too, kept in the selling state and reused while it is not empty.
  Cards CreateDataList() override;
  void RemakeCardIconList() override;
  void CreateUnitCell(const Card& unitIconEntity, const Ref<SceneObject>& unitIconObj, int iNum, bool reset) override;
  void PopupOpenSort() override;

  void OnClickIconSelect(CardSellListPrefab& cell);
  void OnClickIconRemove(CardSellListPrefab& cell);
  void LongtapIcon(const Ref<CardIconBaseView>& listPrefab);
  void OnClickSellButton();
  void OnClickResetButton();
  void OnClickGoldCardSellButton();
  void UpdateUI();
  // Rebuilds the card list and the labels; the cells are not redrawn.
  void Reload();
  // 1 enters the full state of 30 picked cards, 2 leaves it.
  void AllselectedProcess(int kind);
  void reIndexingProcess();
  Ref<CardSellListPrefab> getCardSellPrefab(int64_t cardDataId);
  static bool CanClick(const CardDetailParamEntity& data);
  static Shared<ClassSellData> SettingUIData(const Card& entityData);
  static bool checkLockCardList();
  void CheckError();
  void CheckSellBtn();
  void CheckResetBtn();
  void CheckGoldCardBtn();

  Ref<CardSellConfirmPopupController> confirmController;

 private:
  Routine FillCells();
  std::vector<Ref<CardSellListPrefab>> ActiveCells();

  Ref<CardSellBaseListView> view;
  std::string errorMsg;
  MusicSkillEffectData musicSkillEffectData;
};

class CardSellMainController : public SingletonSceneAgent<CardSellMainController> {
 public:
  Ref<CardSellBaseListController> sellBaseList;

  Ref<CardSellBaseListController> GetSellBaseListController() const { return sellBaseList; }
  void BaseListInitialize() { sellBaseList->RemakeCardIconList(); }
};

class CardSellBaseController : public BaseController, public ICardFilterInterface {
 public:
  ui::Node Layout();
  void Initialize(const Shared<BaseInitialData>& data) override;
  void ExecCardFilter() override { baseController->ExecFilter(); }
  int GetCardFilterCount() override { return baseController->GetCardModelCount(); }

 private:
  Routine Open();

  Ref<CardSellBaseListController> baseController;
  Ref<TutorialController> tutorial;
  Ref<CardSellConfirmPopupController> confirmController;
  Ref<CardSellConfirmPopupView> confirmView;
  Ref<GoldCardSellConfirmPopupView> goldCardView;
  Ref<CardSellLimitConfirmPopupView> limitView;
};

}  // namespace Lumo
