// The confirmations of a sale: the ordinary one for the picked cards, the bulk sale of gold cards (50 at a time, oldest
// first), the warning about proceeds beyond the holding limits, and the sale itself.
#pragma once

#include "outgame/music/music_skill_effect_data.h"
#include "screen/card/card_icon_base_view.h"

namespace Lumo {

class CardSellBaseListController;
struct CardSellRes;

// One card of either confirmation.
class CardSellConfirmPopupListPrefab : public Component {
 public:
  ui::Node Layout();
  void SetUI(const Shared<ClassCardCommonData>& data);

 private:
  Ref<SceneObject> transCover;
  Ref<CardIconBaseView> baseView;
};

// Reused for each opening: cells are switched on or off and texts overwritten, so the controller
// sets every part before the popup opens.
class CardSellConfirmPopupView : public Component {
 public:
  static constexpr Color coloRareComment = Color::Hex(0xFF9A3C);
  Callback<> onConfirm;

  ui::Node Layout();
  void SetUIList(const SharedList<ClassCardCommonData>& list, const std::string& sellText);
  void SetUIMoney(int money);
  void SetUINormalMedal(int medals);
  void SetEventMedal(int itemID, int medal);
  void SetUIEventMedal(int medal);
  void SetUIEventMedalImage(int itemID);
  void MakeList();
  void RemoveList();

 private:
  Ref<SceneObject> transGrid;
  ui::Node objPrefab;
  Ref<UiText> textSellMoney, textNormalMedal, textEventMedal, textComment;
  Ref<SceneObject> objEventMedal, iconEventMedal;
  // Empty until the first SetUIList, which stores the colour the layout gave the comment.
  std::optional<Color> colorDefaultComment;
  int iRareNum = 0;
  std::vector<Ref<CardSellConfirmPopupListPrefab>> listPrefab;
  // Set by MakeList and never reset, since RemoveList keeps the cells.
  bool isMake = false;
};

// One cell stands for a kind of card, with the number of copies in its record; the ordinary view
// gives each card its own cell.
class GoldCardSellConfirmPopupView : public Component {
 public:
  // Fills one row of the ten-column grid in Layout; SetUIList shows no more kinds than this.
  static constexpr int kShownKinds = 10;
  Callback<> onConfirm;

  ui::Node Layout();
  void SetUIList(const SharedList<ClassCardCommonData>& list);
  void SetUIMoney(int money);
  void SetUISelectCount(int selectCount, int haveCount);
  void SetComment(const std::string& comment);
  void MakeList();
  void RemoveList();

 private:
  Ref<SceneObject> transGrid;
  ui::Node objPrefab;
  Ref<UiText> textSellMoney, textNormalMedal, textComment;
  int selectCount = 0, haveCount = 0;
  std::vector<Ref<CardSellConfirmPopupListPrefab>> listPrefab;
  bool isMake = false;
};

class CardSellLimitConfirmPopupView : public Component {
 public:
  Callback<> onConfirm;  // runs the sale
  ui::Node Layout();
  void SetUI(const std::string& message);

 private:
  Ref<UiText> textMessage;
};

// Holds the state of one sale between the opening of a popup and the server's answer. After Bind,
// one of the two initialisers prepares the sale, and the popups' callbacks drive the rest.
class CardSellConfirmPopupController : public Component {
 public:
  static constexpr int kGoldCardsPerSale = 50;

  Ref<CardSellBaseListController> baseController;

  // The popups wait in the screen's holder; the controller sits on the page.
  void Bind(const Ref<CardSellBaseListController>& list, const Ref<CardSellConfirmPopupView>& confirm,
            const Ref<GoldCardSellConfirmPopupView>& goldCard, const Ref<CardSellLimitConfirmPopupView>& limit);
  void Initialize();
  void InitializeGoldCard(const std::vector<int64_t>& goldCardList);
  void OnClickSell();
  void ExecSell();
  void SetSellText(const SharedList<ClassCardCommonData>& list);
  std::string SetContentText();
  std::string SetContentTextByGoldCard(int selectCount, int haveCount);
  void CheckAchievement();
  bool IsAchievement() const;

 private:
  Routine Sale();
  void OnSold(bool isSucceeded);
  Routine Rebuild(bool isSucceeded);
  void EndWaiting();

  Ref<CardSellConfirmPopupView> view;
  Ref<GoldCardSellConfirmPopupView> viewGoldCard;
  Ref<CardSellLimitConfirmPopupView> limitView;
  // Kept beside the views because PopupManager opens, and ClosePopupOf closes, by SceneObject.
  Ref<SceneObject> objConfirmPopup, objGoldCardConfirmPopup, objLimitConfirmPopup;
  // Refilled by SetData at each opening, before its address goes to the cost functions.
  MusicSkillEffectData musicSkillEffectData;
  // Selects the popup, totals and id list in OnClickSell and Sale; each initialiser must set it.
  bool goldCardSellFlg = false;
  // Outlives the popup, as CheckAchievement builds the closing alert from it.
  std::string sellText;
};

}  // namespace Lumo
