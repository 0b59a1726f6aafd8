// The large block of one gacha: its character, texts and period, and the buttons that draw it.
#pragma once

#include <string>
#include <vector>

#include "base/callback.h"
#include "engine/ui/node.h"
#include "outgame/gacha/gacha_block_data.h"

namespace Lumo {

class GachaSwitchingImageView;
class GachaView;
class TweenAlpha;
class UiGroup;

class GachaBlockDrawButton : public Component {
 public:
  // Puts the component on a button that is paid in stones, paid stones or friend points.
  static ui::Node Template(CostType currency, bool isMulti);

  void SetPayNumText(const std::string& text) { textPayNum->SetText(text); }
  void SetDrawNumText(const std::string& text) {
    if (textDrawNum) textDrawNum->SetText(text);
  }
  void SetCostIcon(bool isTicket);

 private:
  Ref<UiText> textPayNum, textDrawNum;
  Ref<SceneObject> objCostIcon, objTicketIcon;
};

class GachaBlockView : public Component {
 public:
  using ClassData = GachaBlockData;
  using EnumViewMode = GachaBlockData::EnumViewMode;
  // What the block asks of the screen when its buttons are tapped: the checks before a draw of a gacha, the pages of
  // a gacha and its desired card, the offer, and the links below.
  struct Asks {
    Callback<void(int)> draw, cardInfo, gachaInfo, setDesiredCard;
    Callback<void(int, int)> offer;
    Callback<> law, purchaseHistory, research;
  };

  Ref<GachaView> gachaView;
  Ref<GachaSwitchingImageView> charaImage;
  Asks asks;

  // It is invisible and takes no input until SetUI.
  ui::Node Layout();
  void SetUI(const Shared<ClassData>& record);
  void HideAndDestroy();
  Ref<SceneObject> MultiDrawButton() const;

 private:
  // A part that only one mode shows.
  struct GachaBlockViewStyle {
    EnumViewMode mode;
    Ref<SceneObject> objVisible;
  };

  ui::Node Description();
  ui::Node DrawButtons();
  ui::Node DesiredCard();
  ui::Node ShownIn(EnumViewMode mode, ui::Node part);

  void ShowTexts();
  void ShowAppeal();
  void ShowTickets();
  void ShowStoneButtons();
  void ShowFriendButtons();
  void ShowStepUp();
  Routine RefreshPeriod();

  void OnClickOne();
  void OnClickTen();
  void OnClickCardInfo();
  void OnClickGachaInfo();
  void OnClickSetDesiredCard();
  void OnClickOffer();
  void OnClick11renList();

  Shared<ClassData> data;
  std::vector<GachaBlockViewStyle> styles;
  Ref<UiGroup> group;
  Ref<TweenAlpha> fade;
  Ref<UiImage> imageTitle;
  Ref<UiText> textCommentTen, textDisplay, textPeriod, textTicketNum, textFriendPoint, textStepCount, textAppeal;
  Ref<SceneObject> objCommentTen, objDisplay, objPeriod, objTicket, objStepCount, objAppeal, objImageArrows;
  Ref<SceneObject> obj11renListButton, objCardInfoButton, objGachaInfoButton;
  std::vector<Ref<SceneObject>> buttonParticles;
  Ref<GachaBlockDrawButton> buttonOne, buttonTen, buttonOnerousOne, buttonOnerousTen, buttonFriendOne, buttonFriendTen;
  Ref<UiImage> imageDesiredCardButton;
  Ref<SceneObject> objSelected, objNotSelected, objEmptyFrame, transDesiredCard;
};

}  // namespace Lumo
