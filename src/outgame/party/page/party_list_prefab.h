// One party as a page: its slots, skills, cost and strength, and the buttons that act on it. Every tap goes to the
// list view that owns the page.
#pragma once

#include <string>
#include <vector>

#include "data/entity/card/card_detail_param_entity.h"
#include "data/entity/party/party_data_entity.h"
#include "data/entity/party/quest_party_singleton.h"
#include "engine/ui/controls.h"
#include "engine/ui/node.h"
#include "outgame/party/page/card_block_data.h"
#include "outgame/party/page/party_interface.h"
#include "outgame/party/page/party_list_prefab_card_block_view.h"
#include "screen/card/card_parts.h"
#include "screen/widget/ticker.h"

namespace Lumo {

// The name and description texts of one skill. The page holds one for the leader and one for the
// friend.
class PartySkillSetting : public Component {
 public:
  void SetSkillText(const std::string& name, const std::string& description);

  Ref<UiText> textSkillName, textSkillDescription;
};

class PartyListPrefab : public Component {
 public:
  // Init is a record that was never filled, Ready one that InitClassPartyData has filled, and
  // Finish one that SetUI has drawn.
  enum class DeckLoadStatus { Init, Ready, Finish };

  // A snapshot of what the page draws, taken from the party entity. Later changes to the entity's
  // slots or texts reach the page through a new record or another InitClassPartyData.
  struct ClassPartyData {
    // For a placeholder page the record is empty.
    static Shared<ClassPartyData> Of(const Shared<PartyDataEntity>& deckData, int maxCost, bool showFriendNum,
                                     int splitSlotNum);
    void InitClassPartyData(const Shared<PartyDataEntity>& deckData, int maxCost, bool showFriendNum, int splitSlotNum);
    void SetEmptyData(PageMode pageMode);
    bool checkSetAllGearCard() const;

    std::vector<ClassCardBlockData> listBlockData;  // the own slots, then the friend's
    // The sub slots are in listBlockData as well; this separate list tells MakeBlocks how many
    // extra blocks the page needs.
    std::vector<ClassCardBlockData> subListBlockData;
    SharedList<CardDetailParamEntity> exListBlockData;
    std::string strLeaderSkillName, strLeaderSkill, strFriendSkillName, strFriendSkill;
    int iDeckIndexId = 0;
    int iDeckId = 0;
    int iCost = 0, iCostMax = 0;
    int deckLeaderCharcterMstId = 0;
    // Belongs to the record and not the page, so handing SetUI a different Ready record draws the
    // members again.
    DeckLoadStatus loadStatus = DeckLoadStatus::Init;
    bool isShowFriendNum = false;
    int iSplitSlotNum = 0;  // the slots of the front grid; 0: all
    int iSkillEffect = 0;
    int iUserFormationDataId = 0;
    // Worked out once while the record is filled; FormationText relies on it and does not look at
    // the slots again.
    bool isSetAllGearCard = false;
    int iPartyStrength = 0;

   private:
    void addCardData(const Shared<PartyDataEntity>& deckData);
  };
  using Data = Shared<ClassPartyData>;

  ui::Node Layout();
  // Has to come before UpdateUI on a new page, as this is where the member blocks are made.
  void SetUI(const Data& data, PageMode pageMode, int questRecommendStrength);
  // These two redraw the slots that the page has.
  void UpdateUI(const Data& data, PageMode pageMode);
  // Makes no blocks for added sub members: slots beyond the existing blocks are not drawn, so
  // SetUI must first have run with enough sub slots.
  void UpdateUIAddSubCard(const Data& data, PageMode pageMode) { UpdateUI(data, pageMode); }
  void ShowExIconAndFormationIcon(const Data& data, PageMode pageMode);

  // Whether SetUI has built the page's member slots.
  bool HasMembers() const { return !listCardBlock.empty(); }
  // The record that UpdateUI drew last. It is never null: before the first draw, and after a null
  // one, it is an empty record.
  const Data& GetData() const { return deckData; }
  // Gives 0 while the page holds an empty record.
  int GetDeckCostMax() const { return deckData->iCostMax; }
  // SetUI and UpdateUI do not write the cost, so the caller passes it separately, also after a
  // change to the party.
  void SetCost(int cost, int costMax);
  void SetFormationName(const std::string& name) { textFormationName->SetText(name); }
  void SetActiveCover(bool isActive) { objCover->SetActive(isActive); }
  void SetActiveStatus(bool isActive);
  void SetActiveCost(bool isActive) { objCost->SetActive(isActive); }
  void SetActiveFormationName(bool isActive) { objFormationName->SetActive(isActive); }
  void SetAvtiveExAndFormationButton(bool isActive);
  // Shades the start members, or else the sub members.
  void ChangeBasePartyMask(bool isBase);
  void SetFrontStartDeck(bool hide);
  // Throws when ParentObjView does not offer the interface, so callers get a reference and need no
  // check.
  IPartyInterface& Owner() const;

  // Must be set before the first tap, because Owner searches it for the interface that receives
  // the taps.
  Ref<SceneObject> ParentObjView;
  std::string PartyName;
  Ref<SceneObject> BtnOpponentInfo, BtnAttackConditions, BtnRaidInfo, BtnElementInfo, BtnFightInfo, BtnResetDeck,
      BtnQuestInfo, BtnAutoParty;

 private:
  // Brings the page up to the number of blocks the record needs and sets the pane widths for a
  // split or whole page.
  void MakeBlocks(const ClassPartyData& data);
  void LabelBlocks(int splitSlotNum);
  void UpdateSkillView(const Data& data, PageMode pageMode);
  static void SetSkill(const Ref<PartySkillSetting>& setting, const std::string& name, const std::string& description);
  static std::string FormationText(const ClassPartyData& data);
  void ShowExCard(const Shared<CardDetailParamEntity>& card);
  ui::Node Summary();
  ui::Node Members();
  ui::Node ArenaButtons();
  ui::Node InfoButtons();

  // The pattern that MakeBlocks instantiates for each member block.
  ui::Node objCardBlockPrefab;
  // The front grid takes the first iSplitSlotNum blocks and the back grid the rest; without a
  // split the front grid takes them all.
  Ref<SceneObject> startPane, subPane, transGridCardBlock, transGridCardBackBlock, basePartyListMask, subPartyListMask;
  Ref<SceneObject> objCover, objSkill, objFormationBlock, objCost, objFormationName;
  Ref<PartySkillSetting> leaderSkillSetting, friendSkillSetting;
  Ref<Ticker> tickerFormation;
  Ref<SceneObject> objButtonExBg, objButtonFormationBg, objExCardEmpty, objExCardInfoRoot;
  Ref<UiButton> objButtonEX;
  Ref<UiImage> imageExCardIcon, imageFormationIcon;
  Ref<RarityParts> rarityPartsExCard;
  Ref<ElementParts> elementPartsExCard;
  Ref<UiText> textLevelExCard, textCostNumerator, textCostDenominator, textFormationName, textPartyStrength;
  // Same order as listBlockData, since UpdateUI pairs the two by position. Blocks stay for the
  // life of the page once made.
  std::vector<Ref<PartyListPrefabCardBlockView>> listCardBlock;
  // Starts as an empty record so that the getters work before the first draw.
  Data deckData = MakeShared<ClassPartyData>();
};

}  // namespace Lumo
