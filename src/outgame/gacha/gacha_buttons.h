// The gacha screen's buttons beside the draw: the card lists, the rates and step-up pages, the choice of a desired
// card, and the links to the purchase history, the questions and the legal page. A part of the gacha screen
// (gacha_controller.h), which hands it the list that it looks the gachas up in and leaves by, and the views it opens.
#pragma once

#include "outgame/gacha/gacha_list.h"

namespace Lumo {

class CardIconBaseView;

class GachaButtons {
 public:
  struct Views {
    const Ref<GachaView>& gachaView;
    const Ref<GachaMovieView>& gachaMovieView;
    const Ref<SceneObject>& objPopup11renList;
  };

  GachaButtons(GachaList& list, Views views) : list(list), views(views) {}

  void OnClickCardInfo(int gachaMstId);
  void OnClickGachaInfo(int gachaMstId);
  void OnClickOffer(int oneDrawId, int tenDrawId);
  void OnClickSetDesiredCard(int gachaMstId);
  void OnClickLaw();
  void OnClickResearch();
  void OnClickPurchaseHistory();
  void OnClick11renList();
  void OnPressResultCardIcon(const Ref<CardIconBaseView>& icon);
  static bool RefuseIfExhausted(const GachaEntity& entity);

 private:
  static constexpr const char* probabilityPagePath = "gacha-probability";

  GachaList& list;
  Views views;
};

}  // namespace Lumo
