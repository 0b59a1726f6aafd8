// The screen "ExCardSelect", on which up to six support members are chosen in order. The first gives the ex attack.
// The selection. It stays until the screen is entered again.
#pragma once

#include <cstdint>
#include <vector>

#include "data/master/records/card.h"
#include "engine/ui/node.h"
#include "outgame/card/list/card_multi_filter_controller.h"
#include "outgame/card/list/ordered_card_picker.h"
#include "outgame/party/ex_card/ex_card_damage_bonus_list.h"
#include "outgame/party/page/party_interface.h"
#include "outgame/party/party_transition_data.h"
#include "screen/card/card_icon_base_view.h"
#include "screen/scene/base_controller.h"
#include "screen/scene/base_initial_data.h"
#include "screen/widget/long_tap_view.h"

namespace Lumo {

struct ExCardShareVariable {
  static void ClearValue() { SeletedCardsIndex.clear(); }
  static void ClearAllValue() { ClearValue(); }

  static inline std::vector<int64_t> SeletedCardsIndex;
};

class ExCardListPrefab : public Component {
 public:
  struct ClassData {
    Shared<ClassCardCommonData> cardData;
    int iSelectNo = 0;  // from 1; 0: not chosen
    bool isCanClick = false;
  };

  ui::Node Layout();
  // The cover marks the chosen cards, and once the selection is full the others.
  void SetUI(const ClassData& data, bool isSelectionFull);

  Ref<CardIconBaseView> cardIcon;
  Ref<LongTapView> longTapView;

 private:
  Ref<SceneObject> objSelectNumBlock, objExAttack;
  Ref<UiText> textSelectNum;
};

// A support member on a party page, whose long tap opens its detail.
class ExCardCoverPrefab : public Component {
 public:
  using CardData = ExCardPlace;

  ui::Node Layout();
  void SetData(CardData data);
  const Ref<LongTapView>& GetLongTapView() const { return longTapView; }
  const Ref<SceneObject>& GetCover() const { return cover; }

 private:
  Ref<LongTapView> longTapView;
  Ref<SceneObject> cover;
};

class ExCardSelectController : public OrderedCardPicker {
 public:
  ui::Node Layout();
  void Initialize(const Shared<ExCardSelectInitData>& data);

  Cards CreateDataList() override;
  void CreateUnitCell(const Card& card, const Ref<SceneObject>& cell, int iNum, bool reset) override;
  // The chosen cards in their order, then those that can be chosen, then the rest.
  Cards execSortAndFilter(const Cards& detailDataList) override;

 private:
  using CardBaseListController::Initialize;

  bool IsInParty(const Card& card) const;
  bool IsSelectable(const Card& card) const { return card->type != CardType::support && !IsInParty(card); }
  void OnClickIcon(const Card& card) override;
  void OnClickReset();
  void OnClickBonus();
  void OnClickSave();
  void ShowSelection() override;

  Ref<UiText> textPartyEffect;
  Ref<ExCardDamageBonusListController> damageBonusList;
  Shared<ExCardSelectInitData> initData;
};

class ExCardSelectBaseController : public BaseController, public ICardFilterInterface {
 public:
  ui::Node Layout();
  void Initialize(const Shared<BaseInitialData>& data) override;
  void ExecCardFilter() override { list->ExecFilter(); }
  int GetCardFilterCount() override { return list->GetCardModelCount(); }

 private:
  Ref<ExCardSelectController> list;
};

}  // namespace Lumo
