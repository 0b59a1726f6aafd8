// Steps that open the party screens with the records that other screens would bring.
#include "api/endpoints/challenge_cup_api.h"
#include "api/endpoints/quest_api.h"
#include "base/format.h"
#include "base/seq.h"
#include "battle/data/battle_local_save_utility.h"
#include "battle/data/battle_parameters.h"
#include "battle/data/battle_save_data.h"
#include "data/entity/arena_entities.h"
#include "data/master/card_growth_repositories.h"
#include "data/master/quest_repositories.h"
#include "data/player/card_repositories.h"
#include "data/player/deck_repositories.h"
#include "data/player/item_repositories.h"
#include "data/player/user_repositories.h"
#include "data/save/temp_data_manager.h"
#include "engine/render/draw_list.h"
#include "engine/render/geometry.h"
#include "engine/scene/host.h"
#include "engine/scene/scenes.h"
#include "engine/ui/ui_image.h"
#include "outgame/card/card_parts.h"
#include "outgame/music/music_transition_data.h"
#include "outgame/party/detail/battle_detail_view.h"
#include "outgame/party/party_screen.h"
#include "outgame/party/party_transition_data.h"
#include "outgame/party/rules/party_logic.h"
#include "outgame/quest/quest_transition_data.h"
#include "screen/scene/scene_loader.h"
#include "screen/scene/scene_name.h"
#include "theme/theme.h"
#include "tools/drive/client.h"

namespace Lumo::Drive {
namespace {

void Open(const std::string& scene, const Shared<BaseInitialData>& data) {
  SceneLoader::Instance()->StartAddScene(scene, data);
}

void AwaitAnswer(Client& client, const Shared<bool>& isAnswered) {
  client.RunUntil([&] { return *isAnswered; }, "The server did not answer");
}

void CreateHexaDecks(Client& client) {
  const auto isAnswered = MakeShared<bool>(false);
  QuestApi::InitializeHexaQuestDeck(Unowned([isAnswered] { *isAnswered = true; }));
  AwaitAnswer(client, isAnswered);
}

// `open party STAGE`: the party screen of that stage's kind, with a copy of the player's first card as the helper.
void OpenParty(Client& client, Arguments& arguments) {
  const auto quest = MakeShared<QuestPartyTransitionData>();
  quest->QuestSceneMstId = arguments.Integer();
  quest->QuestPartNum = 1;
  quest->QuestMstId =
      QuestSceneMstModelRepository::Instance()->GetByQuestSceneMstId(quest->QuestSceneMstId)->questMstId;
  quest->QuestType = TempDataManager::Instance()->SelectQuestType =
      QuestMstModelRepository::Instance()->GetByMstId(quest->QuestMstId)->questType;
  const auto helper = MakeShared<CardDataRecord>(*CardDataModelRepository::Instance()->allRecordList().at(0));
  helper->cardDataId = -1;
  quest->FriendRecord = MakeShared<QuestFriendListDataRecord>();
  quest->FriendRecord->cardList = {helper};
  quest->FriendRecord->musicMstId = 1;
  if (quest->QuestType == QuestTransitionData::TYPE_CONDITIONS) return Open(SceneName::ConditionsQuestParty, quest);
  if (quest->QuestType != QuestTransitionData::TYPE_HEXA) return Open(SceneName::QuestParty, quest);
  CreateHexaDecks(client);
  Open(SceneName::HexaQuestParty, quest);
}

void OpenHexaDecks(Client& client, Arguments&) {
  CreateHexaDecks(client);
  const auto data = MakeShared<BaseInitialData>();
  data->InitParamType = "CardParty";
  Open(SceneName::HexaQuestParty, data);
}

void OpenCupParty(Client& client, Arguments&) {
  const auto cup = MakeShared<ChallengeCupBattleEntity>();
  cup->InitParamType = "ChallengeCup";
  cup->challengeCupMstId = cup->PvpEVENT = 1;
  const auto isAnswered = MakeShared<bool>(false);
  ChallengeCupApi::GetEventData(Unowned([isAnswered] { *isAnswered = true; }), nullptr, cup->challengeCupMstId);
  AwaitAnswer(client, isAnswered);
  Open(SceneName::QuestParty, cup);
}

// `open arena party N`: 0 to 2 are the offence decks, 3 the defence.
void OpenArenaParty(Client&, Arguments& arguments) {
  const auto arena = MakeShared<LimiteArenaEntity>();
  arena->InitParamType = "LimitedArena";
  arena->limitedArenaDeckNum = arguments.Integer();
  Open(SceneName::QuestParty, arena);
}

// `choose memory SLOT SONG`: returns to the first page as the memory box does.
void ChooseMemory(Client&, Arguments& arguments) {
  const auto choice = MakeShared<MusicSelectTransitionData>();
  choice->InitParamType = PartyReturn::Music;
  choice->currentSlotNo = arguments.Integer();
  choice->selectedMusicDataId =
      MusicDataModelRepository::Instance()->GetDataByMusicMstId(arguments.Integer())->musicDataId;
  PartyScreen::IsEdited() = true;
  SceneLoader::Instance()->StartReloadScene(choice, SceneLoadType::CHANGE);
}

// `cost limit N`: puts the player's limit that far above the first page's cost, on the device only.
void SetCostLimit(Client&, Arguments& arguments) {
  const int level = UserDataModelRepository::Instance()->GetUserData()->level;
  UserLevelMstModelRepository::Instance()->GetByLevel(level)->cost =
      PartyLogic::GetPartyCost(PartyScreen::Pages().at(0)) + arguments.Integer();
}

// `show party view details|deck|effects`, of the first page.
void ShowPartyView(Client&, Arguments& arguments) {
  SharedList<CardPartyCardEntity> places;
  for (const auto& slot : PartyLogic::OwnSlots(PartyScreen::Pages().at(0)))
    seq::Append(places, slot->GetCardEntities());
  const auto memories = seq::Select(MusicDataModelRepository::Instance()->allRecordList(),
                                    [](const auto& owned) { return MakeShared<MusicEntity>(owned); });
  const auto canvas = Instantiate(ui::Stack().OnScreen(ui::DrawOrder::kPopup));
  const std::string kind = arguments.Word();
  if (kind == "details")
    Instantiate<BattleDetailPopupView>(ui::View<BattleDetailPopupView>(), canvas)->SetUI(places, memories);
  if (kind == "effects") Instantiate<MusicEffectView>(ui::View<MusicEffectView>(), canvas)->SetUI(memories);
  if (kind == "deck")
    Instantiate<DeckView>(ui::View<DeckView>().At(Anchor::Center), canvas)->SetUI(seq::Take(places, 2));
}

void ExpectBattleHandedOver(Client& client, Arguments&) {
  client.RunUntil(
      [] {
        const int64_t id = QuestParameter::Instance()->questBattleDataId;
        const auto saved = BattleLocalSaveUtility::Instance()->GetQuestPartyData();
        return id != 0 && TempDataManager::Instance()->questBattleDataId == id && saved &&
               saved->questBattleDataId == id;
      },
      "The battle's id has not reached the parameter, the temporary data and the resume save");
}

// The card pictures that lie on the screen and show nothing: no picture, or a transparent one.
int BlankCardPictures() {
  const std::vector<DrawItem> items = CollectDrawList();
  int blank = 0;
  for (const Ref<CardClipBaseView>& clip : Scenes::FindComponents<CardClipBaseView>()) {
    const UiImage* image = clip->imageChara.Get();
    const bool shown = seq::Any(items, [&](const DrawItem& item) {
      return item.graphic == image &&
             HasArea(Overlap(Overlap(item.PixelBounds(item.rect), item.clip), item.projection.pixels));
    });
    if (shown && (!image->GetSprite() || image->color.a < 0.5f)) ++blank;
  }
  return blank;
}

// watch card pictures SECONDS: for that long, no card picture on screen is ever blank, as when a party's cards change.
void WatchCardPictures(Client& client, Arguments& arguments) {
  const int frames = RoundToInt(arguments.Number() / Host::kFrameSeconds);
  for (int frame = 0; frame <= frames; ++frame) {
    if (frame > 0) client.Frame();
    if (const int blank = BlankCardPictures()) throw Failure(Format("{0} card pictures are blank", blank));
  }
}

const Step<Client> kSteps[] = {
    {"open party", OpenParty},
    {"watch card pictures", WatchCardPictures},
    {"open hexa decks", OpenHexaDecks},
    {"open cup party", OpenCupParty},
    {"open arena party", OpenArenaParty},
    {"choose memory", ChooseMemory},
    {"cost limit", SetCostLimit},
    {"show party view", ShowPartyView},
    {"forget memories", [](Client&, Arguments&) { MusicDataModelRepository::Instance()->DeleteAll(); }},
    {"forget formations", [](Client&, Arguments&) { UserFormationDataModelRepository::Instance()->DeleteAll(); }},
    {"expect battle handed over", ExpectBattleHandedOver},
};

}  // namespace
}  // namespace Lumo::Drive
