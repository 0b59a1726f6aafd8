// The challenge cup's mode of the arena party editor: the decks of one cup, fetched from the server on entry and
// bound by the cup's rules (cost cap, card level cap, stat bonuses, restricted cards), saved with the cup's own
// request, and in challenge mode the battle against the opponent chosen on the cup screen.
#pragma once

#include "api/records/containers.h"
#include "engine/scene/component.h"
#include "outgame/arena/pvp_party_mode.h"
#include "outgame/party/rules/party_challenge_cup_logic.h"

namespace Lumo {

class PopupRuleView;
class PvpEventInfoView;

class PvpChallengeCupPartyController : public Component, public IPvpPartyController {
 public:
  static constexpr int kDefaultMaxCost = 400;

  Routine InitSetupDeckData(Shared<BaseInitialData> entry) override;
  std::string GetTopSceneName() const override;
  int GetMaxCost() const override;
  int GetDeckIndex() const override;
  bool IsPartyEditFromTop() const override;
  bool IsUsePartyEditRule() const override;
  std::unique_ptr<AutoPartyOrganization> CreateAutoPartyLogic() const override;
  SharedList<PartyDataEntity> GetOrCreateDeckDataList() const override { return RegenerateDeckDataList(); }
  // Always from the stored list, so that a discard restores every page as the server last had it.
  SharedList<PartyDataEntity> RegenerateDeckDataList() const;
  void AddParamatersUnitSelectData(PartyUnitSelectInitData& data) const override;
  void SaveSelectDeckDataId(int deckDataId) const override;
  void OpenOpponentInfoPopup() override;
  void OpenRulePopup() override;
  Routine SaveDeck(Shared<DeckDataRecord> deck, SharedList<DeckUnitDataRecord> units,
                   SharedList<DeckCardDataRecord> cards, Shared<ExUserDeckDataRecord> exDeck) override;
  void StartBattle() override;

  // The popups, in the editor's scene.
  Ref<PvpEventInfoView> challengeCupInfoView;
  Ref<PopupRuleView> popupRuleView;

 private:
  // The editor's own back, as the header's: a refused deck list leaves nothing to edit.
  void LeaveRefused(const Errors& errors);

  PartyChallengeCupLogic partyChallengeCupLogic;
};

}  // namespace Lumo
