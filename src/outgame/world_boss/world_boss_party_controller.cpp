/*
 * Runs the party screen for one boss, from the stored deck to the save and battle buttons.
 * BuildPage looks at the kind of transition data to tell a fresh entry from a return with chosen
 * cards, support cards or music, and then redraws. The page, the support choice and the entry data
 * live in QuestPartySingleton and PartyScreen, so they outlast this controller while the player
 * visits other screens. An opening record in the entry data makes it a challenge; without one the
 * screen only edits the deck.
 */
#include "outgame/world_boss/world_boss_party_controller.h"

#include "core/constants/common_const.h"
#include "core/localize/localize_manager.h"
#include "data/master/world_boss_repositories.h"
#include "data/player/card_repositories.h"
#include "data/player/deck_repositories.h"
#include "outgame/music/music_transition_data.h"
#include "outgame/party/party_screen.h"
#include "outgame/party/rules/party_logic.h"
#include "outgame/party/rules/party_world_boss_logic.h"
#include "resource/sound/sound_call_logic.h"
#include "screen/header/header_footer_controller.h"
#include "screen/popup/popup_manager.h"
#include "screen/scene/scene_name.h"
#include "screen/transition/world_boss_transition_data.h"

namespace Lumo {

using PartyScreen::IsEdited;

// Null when no page has been built, so callers check it before use.
Shared<PartyDataEntity> WorldBossPartyController::FirstPage() {
  const auto& pages = PartyScreen::Pages();
  return pages.empty() ? nullptr : pages.front();
}

// Returned by reference: writing to it changes the shared choice itself. Keys are card positions,
// counted from 1 when they come from the support screen.
std::map<int, int64_t>& WorldBossPartyController::SupportChoice() {
  return QuestPartySingleton::Instance()->assistCardIdList;
}

void WorldBossPartyController::Initialize(const Shared<BaseInitialData>& data) {
  BgmCallLogic::PlayBgmGuildSelect();
  PartyBaseController::Initialize(data);
  PopupManager::Instance()->SetActiveMiniLoading(true);
  // The callback reads Entry(), which is valid only after BuildPage has made sure that the entry
  // data exists. Missing data is replaced by an empty object so that BuildPage can test its type.
  StartRoutine(BuildPage(data ? data : MakeShared<BaseInitialData>()), Guard([this] {
                 const bool isChallenge = static_cast<bool>(Entry().RecOpenData);
                 QuestScreen::SetHeader(Localize(isChallenge ? "{0}\n挑戦準備" : "{0}\n専用パーティ編成", BossTitle()),
                                        Localize(isChallenge ? "専用パーティを編成したら「挑戦」をタップしてください。"
                                                             : "パーティが決まったら「保存」をタップしてください。"));
                 partyView->SetPartyName("専用パーティ");
                 partyView->PartyViewContainerInit();
                 partyView->CenterDeck(0, false);
                 PopupManager::Instance()->SetActiveMiniLoading(false);
                 SceneOpenAnim();
               }));
}

// Dereferences without a check, so it must not be called before BuildPage has filled
// worldBossParameter.
const WorldBossPartyTransitionData& WorldBossPartyController::Entry() const {
  return *QuestPartySingleton::Instance()->worldBossParameter;
}

std::string WorldBossPartyController::BossTitle() const {
  const auto boss = WorldBossMstModelRepository::Instance()->GetByBossMstId(Entry().WorldBossMstId);
  return boss ? boss->title : "";
}

// The branches exclude each other, and the first match wins. When the player came back, card,
// support and music choices are not applied and the stored page is shown as it was.
Routine WorldBossPartyController::BuildPage(Shared<BaseInitialData> data) {
  co_await NextFrame();
  co_await PartyScreen::AwaitDefaultMemories();
  const Ref<QuestPartySingleton> party = QuestPartySingleton::Instance();
  party->pageMode = PageMode::WorldBoss;
  const bool cameBack = PartyScreen::CameBack();
  if (const auto entry = data.As<WorldBossPartyTransitionData>();
      entry && data->InitParamType == "WorldBossFriendController") {
    party->worldBossParameter = entry;
    // Pages left from another boss would keep EnterFromTop from loading this boss's deck, so a
    // fresh entry clears them. Coming back keeps them, with any unsaved edits.
    if (!cameBack) {
      PartyScreen::Pages().clear();
      party->ResetAssistCardIdList();
    }
    EnterFromTop(entry);
  } else if (const auto choices = data.As<QuestPartySelectTwoPainTransitionData>(); choices && !cameBack) {
    IsEdited() = true;
    PartyScreen::ApplyCardChoices(*choices);
  } else if (const auto support = data.As<WorldBossSupportTransitionData>(); support && !cameBack && FirstPage()) {
    // An edit already pending stays pending. Otherwise the screen counts as edited only if the
    // chosen support cards differ from the page's.
    if (!IsEdited()) IsEdited() = PartyWorldBossLogic::CheckChangeAssistCard(support->cardDataId, FirstPage());
    party->ResetAssistCardIdList();
    // Positions start at 1 while the vector starts at 0: three ids land under keys 1, 2 and 3.
    for (size_t index = 0; index < support->cardDataId.size(); ++index)
      SupportChoice()[static_cast<int>(index) + 1] = support->cardDataId[index];
  } else if (const auto music = data.As<MusicSelectTransitionData>(); music && !cameBack && FirstPage()) {
    IsEdited() = true;
    PartyScreen::SetSlotMusic(FirstPage(), music->currentSlotNo, music->selectedMusicDataId);
  }
  if (!party->worldBossParameter) party->worldBossParameter = MakeShared<WorldBossPartyTransitionData>();
  setUI();
}

// The page comes from the boss's stored deck, which the top has initialised; its support cards fill the choice.
void WorldBossPartyController::EnterFromTop(const Shared<WorldBossPartyTransitionData>& entry) {
  auto& pages = PartyScreen::Pages();
  if (pages.empty()) {
    const auto decks = DeckDataModelRepository::Instance()->GetListByTypeAndObjectId(PartyLogic::DeckDataTypeWorldBoss,
                                                                                     entry->WorldBossMstId);
    // Without a stored deck no page is made, and setUI then shows an empty one.
    if (decks.empty()) return;
    pages.push_back(
        PartyLogic::CreatePartyDataEntity(1, CommonConst::SET_WORLD_BOSS_SLOT_NUM, entry->FriendRecord, decks.front()));
  }
  for (const auto& row : WorldBossSupportDeckCardDataModelRepository::Instance()->GetDeckDataListByDeckDataId(
           pages.front()->deck->deckDataId))
    SupportChoice()[row->cardIndex] = row->cardDataId;
}

// Redraws everything from the shared state, buttons included, so it is enough to call this after
// any change to the page.
void WorldBossPartyController::setUI() {
  WorldBossListView::ClassPartyListData data;
  if (const auto page = FirstPage()) {
    // The boss's party has no cost cap.
    data.listParty = PartyListPrefab::ClassPartyData::Of(page, 0, false, 0);
  } else {
    data.listParty->SetEmptyData(PageMode::WorldBoss);
  }
  data.iAp = Entry().UseStamina;
  const auto boss = WorldBossMstModelRepository::Instance()->GetByBossMstId(Entry().WorldBossMstId);
  partyView->MakeList(data, boss ? boss->recommendLevel : 0);
  updateButtonBlock();
}

// Edited, the deck must be saved first: the battle button stays hidden even for a challenge, and
// save is dimmed while the deck is not valid. Unedited, a valid deck with an opening shows battle
// in place of save. The same deck without an opening shows save dimmed, as there is nothing new to
// store.
void WorldBossPartyController::updateButtonBlock() {
  const auto page = FirstPage();
  const bool canSave = page && PartyLogic::ValidateSaveDeck(page, false).isSave;
  const bool isChallenge = static_cast<bool>(Entry().RecOpenData);
  partyView->SetAlphaSaveButton(false);
  if (IsEdited()) {
    partyView->SetActiveFightInfoButton(false);
    partyView->SetActiveSupportButton(true);
    partyView->SetActiveSaveButton(true);
    partyView->SetAlphaSaveButton(!canSave);
    partyView->SetActiceBattleButton(false);
    return;
  }
  partyView->SetActiveFightInfoButton(canSave);
  partyView->SetActiveSupportButton(canSave);
  const bool battleReady = isChallenge && canSave;
  partyView->SetActiveSaveButton(!battleReady);
  partyView->SetAlphaSaveButton(!battleReady);
  partyView->SetActiceBattleButton(battleReady);
}

}  // namespace Lumo
