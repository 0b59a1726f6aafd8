// The gacha screen's buttons beside the draw: the card lists, the rates and step-up pages, the choice of a desired
// card, and the links to the purchase history, the questions and the legal page. Built on the draw (gacha_draw.h);
// the checks before a draw (gacha_checks.h) are built on it.
#pragma once

#include "outgame/gacha/gacha_draw.h"

namespace Lumo {

class CardIconBaseView;

class GachaButtons : public GachaDraw {
 public:
  void OnClickCardInfo(int gachaMstId);
  void OnClickGachaInfo(int gachaMstId);
  void OnClickOffer(int oneDrawId, int tenDrawId);
  void OnClickSetDesiredCard(int gachaMstId);
  void OnClickLaw();
  void OnClickResearch();
  void OnClickPurchaseHistory();
  void OnClick11renList();
  void OnPressResultCardIcon(const Ref<CardIconBaseView>& icon);

 protected:
  static bool RefuseIfExhausted(const GachaEntity& entity);

  Ref<SceneObject> objPopup11renList;

 private:
  static constexpr const char* probabilityPagePath = "gacha-probability";
};

}  // namespace Lumo
