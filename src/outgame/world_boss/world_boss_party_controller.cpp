#include "outgame/world_boss/world_boss_party_controller.h"

#include "core/constants/common_const.h"
#include "core/localize/localize_manager.h"
#include "data/entity/card/card_logic.h"
#include "data/master/world_boss_repositories.h"
#include "data/player/card_repositories.h"
#include "data/player/deck_repositories.h"
#include "outgame/music/music_logic.h"
#include "outgame/music/music_transition_data.h"
#include "outgame/party/party_screen.h"
#include "outgame/party/rules/party_logic.h"
#include "outgame/party/rules/party_world_boss_logic.h"
#include "outgame/world_boss/world_boss_transition_data.h"
#include "resource/sound/sound_call_logic.h"
#include "screen/effect/enemy_attribute_logic.h"
#include "screen/header/header_footer_controller.h"
#include "screen/popup/popup_manager.h"
#include "screen/scene/scene_loader.h"
#include "screen/scene/scene_name.h"

namespace Lumo {

using PartyScreen::IsEdited;
using PartyScreen::Toast;

namespace {

constexpr int kAutoPartyCostCap = 999;
constexpr const char* kEmptyParty = "専用パーティを編成してください。";
constexpr const char* kUnsaved = "変更内容を保存してください。";

Shared<PartyDataEntity> FirstPage() {
  const auto& pages = PartyScreen::Pages();
  return pages.empty() ? nullptr : pages.front();
}

std::map<int, int64_t>& SupportChoice() { return QuestPartySingleton::Instance()->assistCardIdList; }

}  // namespace

void WorldBossPartyController::Initialize(const Shared<BaseInitialData>& data) {
  BgmCallLogic::PlayBgmGuildSelect();
  PartyBaseController::Initialize(data);
  PopupManager::Instance()->SetActiveMiniLoading(true);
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

const WorldBossPartyTransitionData& WorldBossPartyController::Entry() const {
  return *QuestPartySingleton::Instance()->worldBossParameter;
}

std::string WorldBossPartyController::BossTitle() const {
  const auto boss = WorldBossMstModelRepository::Instance()->GetByBossMstId(Entry().WorldBossMstId);
  return boss ? boss->title : "";
}

Routine WorldBossPartyController::BuildPage(Shared<BaseInitialData> data) {
  co_await NextFrame();
  co_await PartyScreen::AwaitDefaultMemories();
  const Ref<QuestPartySingleton> party = QuestPartySingleton::Instance();
  party->pageMode = PageMode::WorldBoss;
  const bool cameBack = PartyScreen::CameBack();
  if (const auto entry = data.As<WorldBossPartyTransitionData>();
      entry && data->InitParamType == "WorldBossFriendController") {
    party->worldBossParameter = entry;
    if (!cameBack) {
      PartyScreen::Pages().clear();
      party->ResetAssistCardIdList();
    }
    EnterFromTop(entry);
  } else if (const auto choices = data.As<QuestPartySelectTwoPainTransitionData>(); choices && !cameBack) {
    IsEdited() = true;
    PartyScreen::ApplyCardChoices(*choices);
  } else if (const auto support = data.As<WorldBossSupportTransitionData>(); support && !cameBack && FirstPage()) {
    if (!IsEdited()) IsEdited() = PartyWorldBossLogic::CheckChangeAssistCard(support->cardDataId, FirstPage());
    party->ResetAssistCardIdList();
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
    if (decks.empty()) return;
    pages.push_back(
        PartyLogic::CreatePartyDataEntity(1, CommonConst::SET_WORLD_BOSS_SLOT_NUM, entry->FriendRecord, decks.front()));
  }
  for (const auto& row : WorldBossSupportDeckCardDataModelRepository::Instance()->GetDeckDataListByDeckDataId(
           pages.front()->deck->deckDataId))
    SupportChoice()[row->cardIndex] = row->cardDataId;
}

void WorldBossPartyController::setUI() {
  WorldBossListView::ClassPartyListData data;
  if (const auto page = FirstPage()) {
    data.listParty = PartyListPrefab::ClassPartyData::Of(page, PartyLogic::GetPlayerMaxCost(), false, 0);
  } else {
    data.listParty->SetEmptyData(PageMode::WorldBoss);
  }
  data.iAp = Entry().UseStamina;
  const auto boss = WorldBossMstModelRepository::Instance()->GetByBossMstId(Entry().WorldBossMstId);
  partyView->MakeList(data, boss ? boss->recommendLevel : 0);
  updateButtonBlock();
}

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

void WorldBossPartyController::OpenCardSelection(const PartyCardData& place) {
  if (place.iSlotIndex == CommonConst::DECKINDEX_FRIEND || !FirstPage()) return;
  const auto data = MakeShared<PartyUnitSelectInitData>();
  data->InitParamType = "WorldBossPartyUnitSelect";
  data->CurrentSelectedDeck = 0;
  data->partyData = FirstPage();
  data->entity = FirstPage()->GetCardPartyEntity(place.iSlotIndex, place.iCardIndex);
  data->returnSceneName = SceneName::WorldBossParty;
  data->assistCardList = SupportChoice();
  PartyScreen::OpenCardSelection(*this, data);
}

void WorldBossPartyController::OnClickMusic(Block block) {
  PartyScreen::OpenMusicBox(*this, block, {"WorldBossPartyMusicBox", SceneName::WorldBossParty, 0, false});
}

void WorldBossPartyController::OnClickResetDeck() {
  PartyScreen::Ask("このパーティをすべてリセットしますか？\n支援デッキもリセットされます。", "リセット",
                   Guard([this] { ResetDeck(0); }));
}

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
        const WorldBossEnemyAttributeLogic enemies(Entry().WorldBossMstId);
        AutoPartyOrganizationWorldBoss builder(kAutoPartyCostCap, enemies);
        AutoPartyOrganizationBase(0, builder);
        setUI();
      }));
}

void WorldBossPartyController::OnClickWorldBossSupportSelect() {
  if (!FirstPage() || !PartyLogic::IsSetCardParty(FirstPage())) return Toast(Localize(kEmptyParty));
  const auto data = MakeShared<WorldBossSelectInitData>();
  data->partyData = FirstPage();
  data->returnSceneName = SceneName::WorldBossParty;
  data->advantageAttributeList = Entry().AdvantageAttributeList;
  QuestScreen::Leave(*this, SceneName::WorldBossSupportSelect, data);
}

void WorldBossPartyController::OnClickFightInfo() {
  if (IsEdited()) return Toast(Localize(kUnsaved));
  if (!FirstPage() || !PartyLogic::IsSetCardParty(FirstPage())) return Toast(Localize(kEmptyParty));
  std::vector<int64_t> stored;
  for (const auto& row : WorldBossSupportDeckCardDataModelRepository::Instance()->GetDeckDataListByDeckDataId(
           FirstPage()->deck->deckDataId))
    stored.push_back(row->cardDataId);
  const auto support = CardLogic::GetAssistCardClassData(stored);
  support->advantageAttributeList = Entry().AdvantageAttributeList;
  const WarInfoData info = PartyLogic::GetFightInfoData(FirstPage(), WarInfoRowData::SceneType::WorldBoss,
                                                        SupportChoice(), Entry().AdvantageAttributeList);
  partyView->objPopupFightInfo->SetUI(info);
  partyView->objPopupFightInfo->SetUIAssistCard(*support);
  partyView->objPopupFightInfo->ResetScrollPosition();
  partyView->OpenFightInfo();
}

void WorldBossPartyController::OnClickPlayInfo() {
  QuestScreen::SetSpinner(true);
  PopupManager::Instance()->OpenWebViewPopup(
      CommonConst::WebViewUrls::RootUrl() + "dungeon/?from=ingame?worldBossMstId=" + ToText(Entry().WorldBossMstId),
      Unowned([] { QuestScreen::SetSpinner(false); }));
}

void WorldBossPartyController::OnClickWorldBossParty() {
  SceneCloseAnim(Unowned([] { SceneLoader::Instance()->StartAddScene(SceneName::WorldBossParty); }));
}

}  // namespace Lumo
