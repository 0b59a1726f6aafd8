// Offers to recover points that have run short: with an item, else with stones, else by way of the stone shop.
// The screen keeps it among its popups, calls Initialize, sets its hooks and opens it with the popup manager.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/node.h"

namespace Lumo {

struct ItemDataRecord;

class UseItemPopupView : public Component {
 public:
  enum class EnumItemType { AP = 1, BP, CP, EP, FP };

  // When it is set and answers false, the buttons do nothing.
  Callback<bool()> FuncCanCancel;

  ui::Node Layout();
  // Clears FuncCanCancel and the close action.
  void Initialize(EnumItemType type);
  // Runs when the message that confirms a recovery closes.
  void SetActionUseItemClose(Callback<> action) { actionUseItemClose = std::move(action); }
  // True when AP covers the cost. Otherwise it offers a recovery, after which `retry` runs, or says that full AP
  // cannot be refilled, and gives false.
  bool CheckAp(int cost, Callback<> retry);

 private:
  enum class EnumType { Item, Cristal, Shop, None };

  EnumType OfferForStones();
  void SetUI();
  std::string OfferItem();
  std::string OfferStones();
  void OnClickButton1() { OnClickUseItem(offer); }
  void OnClickButton2() { OnClickUseItem(EnumType::Shop); }
  void OnClickUseItem(EnumType type);
  void OnClickSpecifiedCommercialTransactions();
  void DoUseProcess();
  void DoUsefulProcess();
  void OnAnswered(bool isSuccess, const std::string& error);

  Ref<UiText> textComment, textItemName, textBeforeNum, textAfterNum, textEffectType, textBeforeEffect, textAfterEffect;
  Ref<SceneObject> objButton1, objButton2, btnTransactions, objIconCover, objNum, objEffect;
  EnumItemType enumTypeStamina = EnumItemType::AP;
  EnumType offer = EnumType::None;
  // Counts the offers that waited for the stones, so that an answer to an earlier one changes nothing.
  int offersAsked = 0;
  std::string staminaName;
  int TargetItemId = 0;
  int StaminaItemCount = 0;
  int MaxStamina = 0;
  int NowStamina = 0;
  Shared<ItemDataRecord> ItemData;
  Callback<> actionUseItemClose;
};

}  // namespace Lumo
