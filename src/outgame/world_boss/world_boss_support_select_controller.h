// The screen "WorldBossSupportSelect": up to three support characters chosen in order for a world-boss party, with
// the attack that each adds. The choice goes back to the party screen, which saves it with the deck.
#pragma once

#include <cstdint>
#include <vector>

#include "outgame/card/list/card_multi_filter_controller.h"
#include "outgame/card/list/ordered_card_picker.h"
#include "screen/card/card_icon_base_view.h"
#include "screen/scene/base_controller.h"
#include "screen/widget/long_tap_view.h"

namespace Lumo {

class WorldBossSupportSelectBlockView;
struct WorldBossSelectInitData;

struct WorldBossShareVariable {
  static void ClearValue() { SeletedCardsIndex.clear(); }
  static void ClearAllValue() { ClearValue(); }

  static inline std::vector<int64_t> SeletedCardsIndex;
};

class WorldBossSupportListPrefab : public Component {
 public:
  struct ClassData {
    Shared<ClassCardCommonData> cardData = MakeShared<ClassCardCommonData>();
    int iSelectNo = 0;  // from 1; 0: not chosen
    bool isSelect = false;
    bool isCanClick = false;
    bool isAdvantageAttribute = false;
  };

  ui::Node Layout();
  void SetUI(const ClassData& data, bool isSelectionFull);

  Ref<CardIconBaseView> cardBase;
  Ref<LongTapView> longtap;

 private:
  Ref<SceneObject> objSelectNumBlock;
  Ref<UiText> textSelectNum;
};

class WorldBossSupportSelectController : public OrderedCardPicker {
 public:
  ui::Node Layout();
  void Initialize(const Shared<WorldBossSelectInitData>& data);

  void RemakeCardIconList() override;
  void CreateUnitCell(const Card& card, const Ref<SceneObject>& cell, int iNum, bool reset) override;
  // The selectable cards first, each group in the stored order.
  Cards execSortAndFilter(const Cards& detailDataList) override;

 private:
  using CardBaseListController::Initialize;

  bool canClick(const Card& card) const;
  void OnClickIcon(const Card& card) override;
  void OnClickSave();
  // The chosen supports and the attack they add.
  void ShowSelection() override;

  Ref<WorldBossSupportSelectBlockView> blockView;
  Shared<WorldBossSelectInitData> targetPartyUnitSelectInitData;
};

class WorldBossSupportSelectBaseController : public BaseController, public ICardFilterInterface {
 public:
  ui::Node Layout();
  void Initialize(const Shared<BaseInitialData>& data) override;
  void ExecCardFilter() override { controller->ExecFilter(); }
  int GetCardFilterCount() override { return controller->GetCardModelCount(); }

 private:
  Ref<WorldBossSupportSelectController> controller;
};

}  // namespace Lumo
