// The screen "HexaQuestParty": several dedicated parties of three start members and three sub members.
#pragma once

#include "data/entity/party/party_data_entity.h"
#include "data/player/records/deck_records.h"
#include "engine/ui/controls.h"
#include "engine/ui/node.h"
#include "outgame/party/special/special_quest_party.h"
#include "screen/scene/base_initial_data.h"

namespace Lumo {

// Passes the end of a scroll and the dropping of edits on to the controller, which it finds as a
// component on each call.
class HexaQuestPartyListView : public SpecialQuestPartyListView {
 public:
  ui::Node Layout();

 private:
  void OnFinishScroll() override;
  void DiscardEdits(int targetNo) override;
};

// Adds several pages and the start and sub member split to the shared special party flow. Its view
// calls back into it, so the scroll and reload methods are public.
class HexaQuestPartyController : public SpecialQuestPartyController {
 public:
  HexaQuestPartyController();

  ui::Node Layout();
  void ConfirmBattle() override;
  void OnClickGoBattle() override { goBattle("HexaQuestBattle", QuestType); }
  void OnClickFightInfo() override;
  void CallBackFinishScroll();
  void UpdateDeckUI(int targetNo);

 private:
  Routine Enter(Shared<BaseInitialData> data) override;
  void ShowScreen() override;
  void updateButtonBlock() override;
  Shared<PartyDataEntity> CreatePage(const Shared<DeckDataRecord>& deck) const;
  Routine SettleOnPage();

  // The same view as the base's partyView, kept under its own type. Layout binds both.
  Ref<HexaQuestPartyListView> hexaView;
};

}  // namespace Lumo
