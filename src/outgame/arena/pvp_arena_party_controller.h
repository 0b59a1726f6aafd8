// The regular arena's mode of the arena party editor: the player's "pvp_2" parties, saved with the arena's own
// request, and the battle against the opponent chosen on the arena screen.
#pragma once

#include "engine/scene/component.h"
#include "outgame/arena/pvp_party_mode.h"

namespace Lumo {

class PvpInfoView;
struct PvpBattleEntity;

class PvpArenaPartyController : public Component, public IPvpPartyController {
 public:
  static constexpr int kMaxCost = 400;

  Routine InitSetupDeckData(Shared<BaseInitialData> entry) override;
  std::string GetTopSceneName() const override;
  int GetMaxCost() const override { return kMaxCost; }
  int GetDeckIndex() const override;
  bool IsPartyEditFromTop() const override;
  bool IsUsePartyEditRule() const override { return false; }
  std::unique_ptr<AutoPartyOrganization> CreateAutoPartyLogic() const override;
  SharedList<PartyDataEntity> GetOrCreateDeckDataList() const override;
  void AddParamatersUnitSelectData(PartyUnitSelectInitData& data) const override;
  void SaveSelectDeckDataId(int deckDataId) const override;
  void OpenOpponentInfoPopup() override;
  void OpenRulePopup() override {}
  Routine SaveDeck(Shared<DeckDataRecord> deck, SharedList<DeckUnitDataRecord> units,
                   SharedList<DeckCardDataRecord> cards, Shared<ExUserDeckDataRecord> exDeck) override;
  void StartBattle() override;
  // The page at GetDeckIndex, or null.
  Shared<PartyDataEntity> GetActiveDeckData() const;

  // The opponent popup, in the editor's scene.
  Ref<PvpInfoView> pvpInfoView;
};

// The limited arena's parties are saved on the quest party screen; here it only answers how its pages are shown.
class PvpLimitedArenaPartyController : public Component, public IPvpPartyController {
 public:
  Routine InitSetupDeckData(Shared<BaseInitialData> entry) override;
  std::string GetTopSceneName() const override;
  int GetMaxCost() const override { return PvpArenaPartyController::kMaxCost; }
  int GetDeckIndex() const override;
  bool IsPartyEditFromTop() const override;
  bool IsUsePartyEditRule() const override { return true; }
  std::unique_ptr<AutoPartyOrganization> CreateAutoPartyLogic() const override;
  SharedList<PartyDataEntity> GetOrCreateDeckDataList() const override;
  void AddParamatersUnitSelectData(PartyUnitSelectInitData& data) const override;
  void SaveSelectDeckDataId(int deckDataId) const override;
  void OpenOpponentInfoPopup() override;
  void OpenRulePopup() override;
  Routine SaveDeck(Shared<DeckDataRecord> deck, SharedList<DeckUnitDataRecord> units,
                   SharedList<DeckCardDataRecord> cards, Shared<ExUserDeckDataRecord> exDeck) override;
  void StartBattle() override;
};

}  // namespace Lumo
