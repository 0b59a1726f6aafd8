// The base of the party screens of the special battle modes. The pages are those of QuestPartySingleton.
#pragma once

#include "data/entity/party/party_data_entity.h"
#include "outgame/party/page/card_block_data.h"
#include "outgame/party/page/party_interface.h"
#include "outgame/party/rules/auto_party_organization.h"
#include "screen/scene/base_controller.h"
#include "screen/scene/base_initial_data.h"

namespace Lumo {

class PartyBaseController : public BaseController {
 public:
  using Block = const ClassCardBlockData&;

  void Initialize(const Shared<BaseInitialData>&) override {}
  // The page on display.
  virtual Shared<PartyDataEntity> activeDeckData() const { return GetFirstDeckData(); }
  // Empties the page. An override also marks it as edited and redraws.
  virtual void ResetDeck(int centerNo);
  virtual void OnClickGoBattle() {}
  virtual void OnClickSetDeck() {}
  virtual void OnClickCardGear(Block) {}
  virtual void OnClickCardSupport1(Block) {}
  virtual void OnClickCardSupport2(Block) {}
  virtual void OnClickMusic(Block) {}
  virtual void OnClickResetDeck() {}
  virtual void OnClickElement() {}
  virtual void OnClickFightInfo() {}
  virtual void OnClickFinishSave() {}

  static Shared<PartyDataEntity> GetFirstDeckData();
  void OpenPopupResetDeck();
  static void OpenPopupElement();
  void OpenPopupFinishSave() const;
  void OnLongTapGear(Block block, bool isFriend) const { ShowDetail(block.cardGear, isFriend); }
  void OnLongTapSupport1(Block block, bool isFriend) const { ShowDetail(block.cardSupport1, isFriend); }
  void OnLongTapSupport2(Block block, bool isFriend) const { ShowDetail(block.cardSupport2, isFriend); }
  void OnLongTapExCard(ExCardPlace place) const;
  // The caller redraws.
  void AutoPartyOrganizationBase(int centerNo, AutoPartyOrganization& builder);
  void PlayLeaderSortieVoice() const { PlayLeaderSortieVoice(activeDeckData()); }
  static void PlayLeaderSortieVoice(const Shared<PartyDataEntity>& page);

 protected:
  Ref<SceneObject> objPopupFinishSave;

 private:
  void ShowDetail(const PartyCardData& place, bool isFriend) const;
};

// A party screen with nothing to set up.
class DeckController : public BaseController {
 public:
  void Initialize(const Shared<BaseInitialData>& data) override;
};

}  // namespace Lumo
