// The world boss party's ways to change it and to look around: the card and music screens, the reset, the automatic
// party, the support choice, the fight information, the boss's page and the way back to the party.
#include "base/format.h"
#include "core/constants/common_const.h"
#include "core/localize/localize_manager.h"
#include "data/entity/card/card_logic.h"
#include "data/player/deck_repositories.h"
#include "outgame/party/party_screen.h"
#include "outgame/party/rules/party_logic.h"
#include "outgame/world_boss/world_boss_party_controller.h"
#include "screen/effect/enemy_attribute_logic.h"
#include "screen/popup/popup_manager.h"
#include "screen/scene/scene_loader.h"
#include "screen/scene/scene_name.h"
#include "screen/transition/world_boss_transition_data.h"

namespace Lumo {

using PartyScreen::IsEdited;
using PartyScreen::Toast;

namespace {

constexpr int kAutoPartyCostCap = 999;

}  // namespace

// The shared way into the card screen for all three kinds of card. The helper's slot is left out,
// as its cards are not the player's to change here.
void WorldBossPartyController::OpenCardSelection(const PartyCardData& place) {
  if (place.iSlotIndex == CommonConst::DECKINDEX_FRIEND || !FirstPage()) return;
  const auto data = MakeShared<PartyUnitSelectInitData>();
  data->InitParamType = "WorldBossPartyUnitSelect";
  // The party has a single page, so the selected deck is index 0; the music box and the automatic
  // party use 0 as well.
  data->CurrentSelectedDeck = 0;
  data->partyData = FirstPage();
  data->entity = FirstPage()->GetCardPartyEntity(place.iSlotIndex, place.iCardIndex);
  // Names the scene the selection comes back to.
  data->returnSceneName = SceneName::WorldBossParty;
  data->assistCardList = SupportChoice();
  data->isNoLimitCost = true;
  PartyScreen::OpenCardSelection(*this, data);
}

void WorldBossPartyController::OnClickMusic(Block block) {
  PartyScreen::OpenMusicBox(*this, block, {"WorldBossPartyMusicBox", SceneName::WorldBossParty, 0, false});
}

// Nothing is changed until the player confirms.
void WorldBossPartyController::OnClickResetDeck() {
  PartyScreen::Ask("このパーティをすべてリセットしますか？\n支援デッキもリセットされます。", "リセット",
                   Guard([this] { ResetDeck(0); }));
}

// The given number is ignored, because the one page has index 0. Setting the edit mark makes the
// player save before a battle, and the support cards are cleared along with the members, as the
// question announces. setUI comes last so that it draws the emptied party.
void WorldBossPartyController::ResetDeck(int /*centerNo*/) {
  if (!FirstPage()) return;
  PartyBaseController::ResetDeck(0);
  IsEdited() = true;
  QuestPartySingleton::Instance()->ResetAssistCardIdList();
  setUI();
}

void WorldBossPartyController::OnClickAutoPartyOrganization() {
  if (!FirstPage()) return Toast(Localize(kEmptyParty));
  PartyScreen::Ask(
      "パーティの簡易自動編成を行いますか？\n\n<color=#be9b0a>"
      "※パラメータやコストによっては全ての\nスロットに編成されない場合や出撃条件を満たせない\n場合があります。</color>",
      "簡易自動編成", Guard([this] {
        // The boss's enemies are looked up anew at the confirmation and handed to the builder
        // together with the cost cap. setUI follows so that the page shows the members just
        // chosen.
        const WorldBossEnemyAttributeLogic enemies(Entry().WorldBossMstId);
        AutoPartyOrganizationWorldBoss builder(kAutoPartyCostCap, enemies);
        AutoPartyOrganizationBase(0, builder);
        setUI();
      }));
}

// Reached from the support button and from the popup after a save without support cards. It needs
// a party with cards set, since the support is chosen for that party.
void WorldBossPartyController::OnClickWorldBossSupportSelect() {
  if (!FirstPage() || !PartyLogic::IsSetCardParty(FirstPage())) return Toast(Localize(kEmptyParty));
  const auto data = MakeShared<WorldBossSelectInitData>();
  data->partyData = FirstPage();
  data->returnSceneName = SceneName::WorldBossParty;
  data->advantageAttributeList = Entry().AdvantageAttributeList;
  QuestScreen::Leave(*this, SceneName::WorldBossSupportSelect, data);
}

// Refuses unsaved edits first because two sources are combined below: the stored support rows and
// the current SupportChoice. After a save both describe the same cards; with open edits they could
// differ.
void WorldBossPartyController::OnClickFightInfo() {
  if (IsEdited()) return Toast(Localize(kUnsaved));
  if (!FirstPage() || !PartyLogic::IsSetCardParty(FirstPage())) return Toast(Localize(kEmptyParty));
  // doRegistDeck stores a row for an empty place too, so the list can contain the id 0.
  std::vector<int64_t> stored;
  for (const auto& row : WorldBossSupportDeckCardDataModelRepository::Instance()->GetDeckDataListByDeckDataId(
           FirstPage()->deck->deckDataId))
    stored.push_back(row->cardDataId);
  const auto support = CardLogic::GetAssistCardClassData(stored);
  support->advantageAttributeList = Entry().AdvantageAttributeList;
  const WarInfoData info = PartyLogic::GetFightInfoData(FirstPage(), WarInfoRowData::SceneType::WorldBoss,
                                                        SupportChoice(), Entry().AdvantageAttributeList);
  // The panel is filled and scrolled back before it opens, so it does not appear with the values
  // or the position of an earlier look.
  partyView->FightInfo().SetUI(info);
  partyView->FightInfo().SetUIAssistCard(*support);
  partyView->FightInfo().ResetScrollPosition();
  partyView->OpenFightInfo();
}

void WorldBossPartyController::OnClickPlayInfo() {
  // The spinner is switched on before the web popup is asked for, and the popup's callback
  // switches it off again. That callback captures nothing and so does not need this controller.
  QuestScreen::SetSpinner(true);
  PopupManager::Instance()->OpenWebViewPopup(
      CommonConst::WebViewUrls::RootUrl() + "dungeon/?from=ingame?worldBossMstId=" + ToText(Entry().WorldBossMstId),
      Unowned([] { QuestScreen::SetSpinner(false); }));
}

// The party scene is requested once the closing animation calls back.
void WorldBossPartyController::OnClickWorldBossParty() {
  SceneCloseAnim(Unowned([] { SceneLoader::Instance()->StartAddScene(SceneName::WorldBossParty); }));
}

}  // namespace Lumo
