// The screen "PartyUnitSelect", on which cards are placed, swapped and removed. It edits a working copy of the party
// and returns a list of what to put where; leaving by the back button drops every edit.
#pragma once

#include <vector>

#include "data/entity/card/card_detail_param_entity.h"
#include "data/entity/party/card_party_card_entity.h"
#include "data/entity/party/party_data_entity.h"
#include "engine/ui/node.h"
#include "outgame/card/list/card_base_list_controller.h"
#include "outgame/card/list/card_multi_filter_controller.h"
#include "outgame/party/page/card_block_data.h"
#include "outgame/party/party_transition_data.h"
#include "outgame/party/rules/party_challenge_cup_rule_logic.h"
#include "outgame/party/unit_select/party_unit_select_parts.h"
#include "screen/scene/base_controller.h"
#include "screen/scene/base_initial_data.h"
#include "screen/transition/party_unit_select_init_data.h"

namespace Lumo {

class PartyUnitSelectController : public CardBaseListController {
 public:
  ui::Node Layout();
  void Initialize(const Shared<PartyUnitSelectInitData>& data);

  Cards CreateDataList() override;
  void SetEventEffectDataList(const Cards& detailDataList) override;
  void RemakeCardIconList() override;
  void CreateUnitCell(const Card& card, const Ref<SceneObject>& cell, int iNum, bool reset) override;
  Cards execSortAndFilter(const Cards& detailDataList) override;
  void PopupOpenSort() override;

  // Moves the edited position.
  void setSelectSlotData(int cardSlotIndex, int cardIndex);
  // The card in the edited position is taken out; any other is placed there.
  void OnClickIcon(const Card& card);
  void OnClickRemoveButton();
  void OnClickJudgementZederir();
  void LongtapIcon(const Card& card);
  void OnLongTapCard(const Card& card);

  Ref<BaseController> baseController;

 private:
  using CardBaseListController::Initialize;

  // What the opening screen's mode shows.
  struct Origin {
    int slotCount = 0;
    bool hasSubSlot = false;
    bool hasCost = true;
    bool isNumbered = true;
  };

  Origin GetOrigin() const;
  bool IsFromArena() const;
  void CreateWorkingParty();
  void SetUpFilterButtons();
  std::vector<ClassCardBlockData> CreateBlocks() const;
  Shared<CardPartyCardEntity> EditedPosition() const;
  // The three places of a slot, and the place in `party` that holds a card of the player's own (not a friend's).
  static std::vector<Shared<CardPartyCardEntity>> PositionsOf(const SlotDataEntity& slot);
  static Shared<CardPartyCardEntity> Holding(const Shared<PartyDataEntity>& party, int64_t cardDataId);
  void Label(CardDetailParamEntity& card) const;
  void ApplyBonuses(const Card& card) const;
  int GetDeckCost() const;
  bool IsCostOver(const Card& card) const;
  PartyUnitSelectListPrefab::ClassData CreateItemData(const Card& card) const;
  void PlaceCard(const Card& card);
  void Write(int slotIndex, int cardIndex, const Card& card);
  void UpdateUI();
  void ShowStatus();
  void SetUINum();
  Routine MakeList();
  Shared<QuestPartySelectTwoPainTransitionData> CreateTransitionData() const;

  Ref<PartyUnitSelectView> view;
  Ref<UiText> textCardCount, textCardMax;
  Shared<PartyUnitSelectInitData> initData;
  Shared<PartyDataEntity> partyDataEntity;
  PartyChallengeCupRuleLogic cupRules;
  int maxCost = 0;
  int selectCardSlotIndex = 0;
  int selectCardIndex = 0;
  RoutineHandle listRoutine;
};

class PartyUnitSelectBaseController : public BaseController, public ICardFilterInterface {
 public:
  ui::Node Layout();
  void Initialize(const Shared<BaseInitialData>& data) override;
  void ExecCardFilter() override { list->ExecFilter(); }
  int GetCardFilterCount() override { return list->GetCardModelCount(); }

 private:
  Ref<PartyUnitSelectController> list;
};

}  // namespace Lumo
