// The screen "RaidParty": the dedicated party of one raid, three start members and two sub members. Entered with CP
// to spend it starts the raid battle; entered without, it only edits the party.
#pragma once

#include "data/player/records/deck_records.h"
#include "engine/ui/node.h"
#include "outgame/party/special/special_quest_party.h"
#include "screen/transition/raid_transition_data.h"

namespace Lumo {

struct StartRaidBattleRes;

class RaidPartyListView : public SpecialQuestPartyListView {
 public:
  ui::Node Layout();
  // The CP cost and the automatic party, which a raid has without a quest.
  void ShowRaidButtons(bool isChallenge) const;
};

class RaidPartyController : public SpecialQuestPartyController {
 public:
  RaidPartyController();

  ui::Node Layout();
  void ConfirmBattle() override { OnClickConfirmBattle(); }
  void OnClickConfirmBattle();
  void OnClickGoBattle() override;
  void OnClickFightInfo() override;
  void OnClickAutoPartyOrganization() override;

 private:
  Routine Enter(Shared<BaseInitialData> data) override;
  void ShowScreen() override;
  void updateButtonBlock() override;
  int StaminaCost() const override;
  int RecommendStrength() const override;
  void SendDeck(const PartyScreen::DeckRows& rows, Callback<> onSaved, Callback<> onRefused) override;
  static Shared<RaidPartyTransitionData> Param();
  Shared<DeckDataRecord> StoredDeck() const;
  void EnterRaidBattle(const Shared<StartRaidBattleRes>& res);
  void OnStartRefused(const Errors& errors);
  static void FailInitialize(const Errors& errors);

  Ref<RaidPartyListView> raidView;
  bool goNextBattle = false;
};

}  // namespace Lumo
