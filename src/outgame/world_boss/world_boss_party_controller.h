// The dedicated party of one world boss, with its three support cards: edited and saved here, and sent into the
// labyrinth's battle when the screen was entered for a challenge.
#pragma once

#include <map>

#include "data/player/records/world_boss_records.h"
#include "outgame/party/page/party_list_view_base.h"
#include "outgame/party/party_base_controller.h"

namespace Lumo {

class WorldBossPartyController;
struct WorldBossPartyTransitionData;

// Its button handlers reach the party through controller, so the page keeps no deck logic of its
// own. OnClickQuestInfo is left empty, so that tap does nothing on this page.
class WorldBossListView : public PartyListViewBase {
 public:
  struct ClassPartyListData {
    Shared<PartyListPrefab::ClassPartyData> listParty = MakeShared<PartyListPrefab::ClassPartyData>();
    int iAp = 0;
  };

  // Set by WorldBossPartyController::Layout while the page is built. The button handlers
  // dereference it without a check, so it must be in place before the first tap.
  Ref<WorldBossPartyController> controller;

  ui::Node Layout();
  void MakeList(const ClassPartyListData& data, int recommendStrength);
  // The argument is turned round on the way: DimOnEveryPage takes "dimmed", so an active button
  // (true) is passed on as false.
  void SetActiveFightInfoButton(bool isActive) const { DimOnEveryPage(&PartyListPrefab::BtnFightInfo, !isActive); }
  void SetActiveSupportButton(bool isActive);
  void SetActiceBattleButton(bool isActive);
  void SetActiveSaveButton(bool isActive);
  void SetAlphaSaveButton(bool isDimmed);
  static void PlayConformSE();

  void OnClickCardGear(Block block) override;
  void OnClickCardSupport1(Block block) override;
  void OnClickCardSupport2(Block block) override;
  void OnClickMusic(Block block) override;
  void OnLongTapGear(Block block, bool isFriend) override;
  void OnLongTapSupport1(Block block, bool isFriend) override;
  void OnLongTapSupport2(Block block, bool isFriend) override;
  void OnLongTapExCard(ExCardPlace place) override;
  void OnClickElementInfo() override;
  void OnClickFightInfo() override;
  void OnClickQuestInfo() override {}
  void OnClickResetDeck() override;
  void OnClickAutoPartyOrganization() override;
  void OnClickPlayInfo() override;

 private:
  ClassPartyListData viewData;
  Ref<SceneObject> objButtonSupport, objStamina;
};

class WorldBossPartyController : public PartyBaseController {
 public:
  ui::Node Layout();
  void Initialize(const Shared<BaseInitialData>& data) override;
  void ResetDeck(int centerNo) override;
  void OnClickGoBattle() override;
  void OnClickSetDeck() override;
  // The three card taps differ only in which card of the block they hand over; OpenCardSelection
  // reads the slot and the card index from it.
  void OnClickCardGear(Block block) override { OpenCardSelection(block.cardGear); }
  void OnClickCardSupport1(Block block) override { OpenCardSelection(block.cardSupport1); }
  void OnClickCardSupport2(Block block) override { OpenCardSelection(block.cardSupport2); }
  void OnClickMusic(Block block) override;
  void OnClickResetDeck() override;
  void OnClickElement() override { OpenPopupElement(); }
  void OnClickFightInfo() override;
  void OnClickFinishSave() override;
  void OnClickAutoPartyOrganization();
  void OnClickWorldBossSupportSelect();
  void OnClickPlayInfo();
  void OnClickWorldBossParty();

 private:
  Routine BuildPage(Shared<BaseInitialData> data);
  // The arguments are shared pointers taken by value, since the routine waits for the server after
  // doRegistDeck has returned and its locals are gone.
  Routine saveDeck(Shared<DeckDataRecord> deck, SharedList<DeckUnitDataRecord> units,
                   SharedList<DeckCardDataRecord> cards, SharedList<WorldBossSupportDeckCardDataRecord> support);
  void EnterFromTop(const Shared<WorldBossPartyTransitionData>& entry);
  void setUI();
  void updateButtonBlock();
  void doRegistDeck();
  // Does nothing for the helper's slot or while there is no page.
  void OpenCardSelection(const PartyCardData& place);
  void OnBattleRefused(const Errors& errors);
  const WorldBossPartyTransitionData& Entry() const;
  std::string BossTitle() const;
  // The one page of the party, null before it is built; the support cards chosen for it, by their place from 1.
  static Shared<PartyDataEntity> FirstPage();
  // Returned by reference, so a change made through it is seen by every later reader. A place
  // without an entry counts as empty; look it up with find, because operator[] would add an entry.
  static std::map<int, int64_t>& SupportChoice();

  // Both texts go through Localize at the moment of the toast, so the constants hold the text as
  // it is before localizing.
  static constexpr const char* kEmptyParty = "専用パーティを編成してください。";
  static constexpr const char* kUnsaved = "変更内容を保存してください。";

  // Filled by Layout; the fight information is opened through it.
  Ref<WorldBossListView> partyView;
};

}  // namespace Lumo
