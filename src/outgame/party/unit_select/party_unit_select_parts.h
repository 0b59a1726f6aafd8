// The pieces of the card selection screen. They show what its controller works out and pass on the taps.
#pragma once

#include <string>
#include <vector>

#include "data/entity/card/card_detail_param_entity.h"
#include "data/entity/party/card_party_card_entity.h"
#include "engine/ui/node.h"
#include "outgame/party/page/card_block_data.h"
#include "outgame/party/page/slot_views.h"
#include "outgame/party/rules/party_challenge_cup_rule_logic.h"
#include "outgame/party/rules/party_logic.h"
#include "screen/card/card_icon_base_view.h"
#include "screen/scroll/center_on_child.h"
#include "screen/widget/long_tap_view.h"

namespace Lumo {

class PartyUnitSelectController;

// One slot of the party being edited. A frame marks the position that a chosen card goes to.
class PartyUnitSelectCardBlock : public Component {
 public:
  ui::Node Layout();
  void SetupUI(const ClassCardBlockData& data);
  // Frames a position and raises OnSelect, as a tap on it does.
  void Select(int cardIndex);

  Event<int> OnSelect;  // the card index
  Event<const Shared<CardDetailParamEntity>&> OnLongTapCardEvent;

 private:
  Callback<> LongTap(const PartyCardData& place);

  Ref<SceneObject> imageLeader;
  Ref<UiText> textSlotNo;
  Ref<CharacterSlot> characterSlot;
  std::vector<Ref<MagicItemSlot>> magicItemSlots;
  std::vector<Ref<SceneObject>> selectedFrames;
};

// One card of the list, with at most one label.
class PartyUnitSelectListPrefab : public Component {
 public:
  struct ClassData {
    Shared<ClassCardCommonData> cardData;
    bool isCanClick = false, isSelf = false, isExchnage = false, isCostOver = false, isDeckUse = false;
    bool isSameInDeck = false, isSelectGear = false, isSelectZederir = false, isNeed = false;
    ChallengeCupRuleError isRuleError;
    PartyLogic::CardError isAssistCardError, isExCardError;
  };

  ui::Node Layout();
  void SetUI(const ClassData& data);
  void SetUISort(CardIconBaseView::SortVisibleMode enumSort) { cardIcon->SetUISortMode(enumSort); }
  const ClassData& GetData() const { return classData; }

  Ref<PartyUnitSelectController> controller;

 private:
  Ref<SceneObject> ChooseLabel() const;
  Callback<> ChooseTap();

  Ref<CardIconBaseView> cardIcon;
  Ref<LongTapView> longTapView;
  Ref<SceneObject> objEquipped, objInTeam, objSelected, objCantSelect, objCostOver, objIsNeed;
  ClassData classData;
};

// The card in the edited position.
class PartyUnitStatusView : public Component {
 public:
  struct ClassData {
    std::string strCardName, strCardSubName;
    int hp = 0, atk = 0, def = 0;
    std::string strLeaderSkillTitle, strLeaderSkillDescription, strPassiveSkillTitle, strPassiveSkillDescription;
    bool isCharacter = false;
  };

  ui::Node Layout();
  void SetUI(const ClassData& data);

  Ref<PartyUnitSelectController> controller;

 private:
  void OnClickJudgement();

  Ref<UiText> textCardName, textCardSubName, textHp, textAtk, textDef;
  Ref<UiText> textLeaderSkillTitle, textLeaderSkillDescription, textPassiveSkillTitle, textPassiveSkillDescription;
  Ref<SceneObject> objLeaderSkill, objPassiveSkill;
};

// A character beside one of its magic items, with a confirm button.
class PartyUnitSelectZederirBlockView : public Component {
 public:
  struct ClassData {
    int iHp = 0, iAtk = 0, iDef = 0;
    std::string strSkill;
    Shared<CardDetailParamEntity> cardDataZederir;
  };

  ui::Node Layout();
  void SetUIGear(const Shared<CardDetailParamEntity>& cardDataGear) { gear.Show(cardDataGear); }
  void SetUIZederir(const ClassData& data);
  void SetUISlotName(const std::string& name) { textSlotName->SetText(name); }

  Ref<PartyUnitSelectController> controller;

 private:
  struct Place {
    ui::Node Layout();
    void Show(const Shared<CardDetailParamEntity>& card) const;

    Ref<SceneObject> objNull, cover;
    Ref<LongTapView> longTapView;
  };

  void OnClickJudgement();

  Place gear, zederir;
  Ref<UiText> textHp, textAtk, textDef, textSkill, textSlotName;
};

// The row of slots, of which the one in the centre is edited, and the figures around it.
class PartyUnitSelectView : public Component {
 public:
  ui::Node Layout();
  // Makes the blocks and centres the slot of `target`, which selects that position.
  void Initialize(const std::vector<ClassCardBlockData>& blocks, const CardPartyCardEntity& target);
  void ShowBlocks(const std::vector<ClassCardBlockData>& blocks);
  void SetUIStatus(const PartyUnitStatusView::ClassData& data) { statusView->SetUI(data); }
  void SetActiveObjectGroup(bool isCostActive) { objCostGroup->SetActive(isCostActive); }
  void SetPartyName(const std::string& partyName) { textPartyName->SetText(partyName); }
  void SetUICost(int currentCost, int costMax);

  Ref<PartyUnitSelectController> controller;

 private:
  void OnFinishScroll();
  void OnSelectPosition(int cardIndex);
  void ShowSlotMarker(const ClassCardBlockData& block);
  void OnClickLeftArrow() { center->CenterOnBack(); }
  void OnClickRightArrow() { center->CenterOnNext(); }

  std::vector<Ref<SceneObject>> mainSlotMarkers, subSlotMarkers;
  Ref<SceneObject> objCostGroup, scrollParent, leftArrow, rightArrow;
  ui::Node cardBlockPrefab;
  Ref<CenterOnChild> center;
  Ref<PartyUnitStatusView> statusView;
  Ref<PartyUnitSelectZederirBlockView> zederirBlockView;
  Ref<UiText> textPartyName, textCost, textCostMax;
  std::vector<ClassCardBlockData> listBlockData;
  std::vector<Ref<PartyUnitSelectCardBlock>> cardBlocks;
  int currentCardIndex = 0;
};

}  // namespace Lumo
