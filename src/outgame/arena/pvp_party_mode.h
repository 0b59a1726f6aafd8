// What differs between the arena modes on the arena party editor: which pages it shows, their cost cap and rules,
// where a page is saved, and how the battle starts. The editor asks the mode of its page mode.
#pragma once

#include <memory>
#include <string>

#include "data/entity/party/party_data_entity.h"
#include "data/player/records/deck_records.h"
#include "engine/routine/routine.h"
#include "outgame/party/rules/auto_party_organization.h"
#include "screen/scene/base_initial_data.h"

namespace Lumo {

struct PartyUnitSelectInitData;

class IPvpPartyController {
 public:
  virtual ~IPvpPartyController() = default;
  // Fills the shared pages and remembers the entry record.
  virtual Routine InitSetupDeckData(Shared<BaseInitialData> entry) = 0;
  virtual std::string GetTopSceneName() const = 0;
  virtual int GetMaxCost() const = 0;
  // The position of the page that was centred last.
  virtual int GetDeckIndex() const = 0;
  // Entered to build and save only, not to fight.
  virtual bool IsPartyEditFromTop() const = 0;
  virtual bool IsUsePartyEditRule() const = 0;
  virtual std::unique_ptr<AutoPartyOrganization> CreateAutoPartyLogic() const = 0;
  virtual SharedList<PartyDataEntity> GetOrCreateDeckDataList() const = 0;
  virtual void AddParamatersUnitSelectData(PartyUnitSelectInitData& data) const = 0;
  virtual void SaveSelectDeckDataId(int deckDataId) const = 0;
  virtual void OpenOpponentInfoPopup() = 0;
  virtual void OpenRulePopup() = 0;
  // Ends only when the server has kept the page.
  virtual Routine SaveDeck(Shared<DeckDataRecord> deck, SharedList<DeckUnitDataRecord> units,
                           SharedList<DeckCardDataRecord> cards, Shared<ExUserDeckDataRecord> exDeck) = 0;
  virtual void StartBattle() = 0;
};

}  // namespace Lumo
