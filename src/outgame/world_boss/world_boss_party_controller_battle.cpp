// The world boss party's saving and its start of the battle: the deck with its three support cards is stored on the
// server, and a stored party is sent into the labyrinth's battle.
#include "api/answer.h"
#include "api/endpoints/world_boss_api.h"
#include "battle/data/battle_parameters.h"
#include "battle/mode/advent_battle_manager.h"
#include "core/localize/localize_manager.h"
#include "data/player/card_repositories.h"
#include "data/player/user_repositories.h"
#include "data/save/temp_data_manager.h"
#include "engine/scene/scenes.h"
#include "outgame/party/party_screen.h"
#include "outgame/party/rules/party_logic.h"
#include "outgame/party/rules/party_world_boss_logic.h"
#include "outgame/world_boss/world_boss_party_controller.h"
#include "platform/native/adjust_tracking_logic.h"
#include "resource/sound/mdw_sound_mng.h"
#include "screen/popup/popup_manager.h"
#include "screen/scene/scene_loader.h"
#include "screen/scene/scene_name.h"
#include "screen/transition/world_boss_transition_data.h"

namespace Lumo {

using PartyScreen::IsEdited;
using PartyScreen::Toast;

namespace {

// Places are counted from 1, as in the keys of SupportChoice, so the loop below runs from 1 to 3
// inclusive.
constexpr int kSupportPlaces = 3;
constexpr const char* kBattleScene = "AdventBattle";

}  // namespace

// The validity check comes before the check for edits, so an invalid party that was not edited
// gets the reason it is invalid and not the message that it is already saved.
void WorldBossPartyController::OnClickSetDeck() {
  const auto page = FirstPage();
  if (!page) return Toast(Localize(kEmptyParty));
  if (const auto check = PartyLogic::ValidateSaveDeck(page, false); !check.isSave) return Toast(check.reason);
  if (!IsEdited()) return Toast(Localize("このパーティは保存済みです。"));
  doRegistDeck();
}

// Needs a page; OnClickSetDeck has checked for one. The members' rows come from DeckRows, the
// support rows are built here.
void WorldBossPartyController::doRegistDeck() {
  const PartyScreen::DeckRows rows(FirstPage(), PartyLogic::DeckDataTypeWorldBoss);
  // Ties the deck to the boss this screen was entered for.
  rows.deck->objectId = Entry().WorldBossMstId;
  SharedList<WorldBossSupportDeckCardDataRecord> support;
  // Writes a row for every place, also for an empty one, so three rows are sent whatever was
  // chosen. With cards 501 at place 1 and 777 at place 3, both found in the repository, the rows
  // carry 501, 0 and 777.
  for (int cardIndex = 1; cardIndex <= kSupportPlaces; ++cardIndex) {
    const auto row = support.emplace_back(MakeShared<WorldBossSupportDeckCardDataRecord>());
    row->deckDataId = rows.deck->deckDataId;
    row->deckIndex = 1;
    row->cardIndex = cardIndex;
    row->userId = rows.deck->userId;
    // Uses find because operator[] would put an entry for an empty place into the shared choice.
    const auto chosen = SupportChoice().find(cardIndex);
    const int64_t cardDataId = chosen == SupportChoice().end() ? 0 : chosen->second;
    // A chosen id whose card is no longer found is stored as an empty place, with both ids 0, and
    // does not stop the save.
    const auto card = cardDataId > 0 ? CardDataModelRepository::Instance()->GetCardDataById(cardDataId) : nullptr;
    row->cardDataId = card ? card->cardDataId : 0;
    row->cardMstId = card ? card->cardMstId : 0;
  }
  StartRoutine(saveDeck(rows.deck, rows.units, rows.cards, support));
}

Routine WorldBossPartyController::saveDeck(Shared<DeckDataRecord> deck, SharedList<DeckUnitDataRecord> units,
                                           SharedList<DeckCardDataRecord> cards,
                                           SharedList<WorldBossSupportDeckCardDataRecord> support) {
  PartyScreen::SetBusy(true);
  const auto answer = co_await Answer(WorldBossApi::SetWorldBossDeckDataList, kErrorsHere, deck, units, cards, support);
  // The busy state has to be lifted on this path too, or the screen would stay blocked after a
  // failed save.
  if (!answer) {
    PartyScreen::SetBusy(false);
    co_await StopRoutine();
  }
  // Cleared after the server has accepted the deck and not before: OnClickGoBattle and
  // OnClickFightInfo refuse while the mark is set, so they work on a stored party.
  IsEdited() = false;
  PartyScreen::SetBusy(false);
  OnClickFinishSave();
}

// Without a support card the finish popup opens, whose button leads to the support selection;
// otherwise a toast is enough.
void WorldBossPartyController::OnClickFinishSave() {
  updateButtonBlock();
  if (!PartyWorldBossLogic::GetSetAssistCard(FirstPage())) return OpenPopupFinishSave();
  Toast(Localize("専用パーティを保存しました。"));
}

// The refusals run in order: the challenge period, an empty party, unsaved edits. The first one
// also guards RecOpenData, which is dereferenced for the request at the end.
void WorldBossPartyController::OnClickGoBattle() {
  const auto& entry = Entry();
  if (!entry.RecOpenData) return Toast(Localize("挑戦期間外のため挑戦できません。"));
  if (!FirstPage() || !PartyLogic::IsSetCardParty(FirstPage())) return Toast(Localize(kEmptyParty));
  if (IsEdited()) return Toast(Localize(kUnsaved));
  // Read before the request goes out and carried into the callback, so beforeUserData is the
  // record from before the start.
  const auto before = UserDataModelRepository::Instance()->GetUserData();
  // The result screen reads the helper from here. It is written even when there is none, so the
  // helper of an earlier battle does not stay behind.
  TempDataManager::Instance()->worldBossFriendData = entry.FriendRecord;
  PartyScreen::SetBusy(true);
  PlayLeaderSortieVoice(FirstPage());
  WorldBossApi::WorldBossBattleStart(Guard([this, before](const Shared<StartWorldBossBattleRes>& res) {
                                       MdwSoundMng::Instance()->StopBgm(PartyLogic::StopBgmFadeBattleStart);
                                       PartyScreen::SetBusy(false);
                                       // The parameters are filled before LoadBundlesAhead, which
                                       // receives them, and before the battle scene is loaded.
                                       const Ref<AdventParameter> parameter = AdventParameter::Instance();
                                       parameter->wordBossBattleDataId = res->worldBossBattleDataId;
                                       parameter->adventBattleData = res->adventBattleData;
                                       parameter->beforeUserData = before;
                                       AdventBattleManager::LoadBundlesAhead(*parameter);
                                       AdjustTrackingLogic::SendOnWorldBossBattle();
                                       // The battle scene is loaded when the closing animation
                                       // calls back. The lambda captures nothing, so it does not
                                       // depend on this controller.
                                       SceneCloseAnim(Unowned([] {
                                         PartyScreen::SetBusy(false);
                                         Scenes::Load(kBattleScene);
                                       }));
                                     }),
                                     Method(this, &WorldBossPartyController::OnBattleRefused),
                                     entry.RecOpenData->worldBossOpenDataId, entry.FriendUserId);
}

// The busy state set by OnClickGoBattle is lifted first, so the popup can be answered. An empty
// error list gives a message without a reason, and closing it leads to the world boss top, since
// the party cannot go on from here.
void WorldBossPartyController::OnBattleRefused(const Errors& errors) {
  PartyScreen::SetBusy(false);
  const std::string reason = errors.empty() ? "" : errors.front()->reason;
  PopupManager::Instance()->OpenPopupOk(
      EnumPopupType::Normal, reason + "\n[OK]タップで画面を移動します。", "エラー", Unowned([] {
        SceneLoader::Instance()->StartAddScene(SceneName::WorldBossTop, MakeShared<BaseInitialData>(),
                                               SceneLoadType::ADD_AND_OLDSCENE_DESTROY);
      }));
}

}  // namespace Lumo
