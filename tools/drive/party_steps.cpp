// Steps that open the party screens with the records that other screens would bring.
#include "api/endpoints/challenge_cup_api.h"
#include "api/endpoints/quest_api.h"
#include "data/entity/arena_entities.h"
#include "data/master/quest_repositories.h"
#include "data/player/card_repositories.h"
#include "data/player/deck_repositories.h"
#include "data/player/item_repositories.h"
#include "data/save/temp_data_manager.h"
#include "outgame/music/music_transition_data.h"
#include "outgame/party/party_screen.h"
#include "outgame/party/party_transition_data.h"
#include "screen/scene/scene_loader.h"
#include "screen/scene/scene_name.h"
#include "screen/transition/quest_transition_data.h"
#include "tools/drive/client.h"

namespace Lumo::Drive {
namespace {

void Open(const std::string& scene, const Shared<BaseInitialData>& data) {
  SceneLoader::Instance()->StartAddScene(scene, data);
}

// Keeps the client running until the callback sets the flag, so a step that calls this goes on
// only once its request has been answered.
void AwaitAnswer(Client& client, const Shared<bool>& isAnswered) {
  client.RunUntil([&] { return *isAnswered; }, "The server did not answer");
}

// Sends the request on every call, with no look here at which decks exist, and returns after the
// answer so that the caller can open the screen next.
void CreateHexaDecks(Client& client) {
  // The callback captures this pointer by value and so shares the flag, which stays valid even if
  // the wait fails and this function is left before an answer comes.
  const auto isAnswered = MakeShared<bool>(false);
  QuestApi::InitializeHexaQuestDeck(Unowned([isAnswered] { *isAnswered = true; }));
  AwaitAnswer(client, isAnswered);
}

// `open party STAGE`: the party screen of that stage's kind, with a copy of the player's first card as the helper.
void OpenParty(Client& client, Arguments& arguments) {
  const auto quest = MakeShared<QuestPartyTransitionData>();
  quest->QuestSceneMstId = arguments.Integer();
  quest->QuestPartNum = 1;
  // The lookups form a chain: the stage gives the quest, and the quest gives its type below. Each
  // result is dereferenced at once, so STAGE must be in the master tables.
  quest->QuestMstId =
      QuestSceneMstModelRepository::Instance()->GetByQuestSceneMstId(quest->QuestSceneMstId)->questMstId;
  // One assignment fills both the temporary data and the transition data, so the two agree on the
  // type before any screen opens.
  quest->QuestType = TempDataManager::Instance()->SelectQuestType =
      QuestMstModelRepository::Instance()->GetByMstId(quest->QuestMstId)->questType;
  // Copies the record itself, not the pointer, so the new id below leaves the player's own card as
  // it was. The player needs at least one card.
  const auto helper = MakeShared<CardDataRecord>(*CardDataModelRepository::Instance()->allRecordList().at(0));
  helper->cardDataId = -1;
  quest->FriendRecord = MakeShared<QuestFriendListDataRecord>();
  quest->FriendRecord->cardList = {helper};
  quest->FriendRecord->musicMstId = 1;
  // Two kinds of quest leave early here and on the next line; only the hexa type goes on to wait
  // for its decks.
  if (quest->QuestType == QuestTransitionData::TYPE_CONDITIONS) return Open(SceneName::ConditionsQuestParty, quest);
  if (quest->QuestType != QuestTransitionData::TYPE_HEXA) return Open(SceneName::QuestParty, quest);
  CreateHexaDecks(client);
  Open(SceneName::HexaQuestParty, quest);
}

void OpenHexaDecks(Client& client, Arguments&) {
  CreateHexaDecks(client);
  const auto data = MakeShared<BaseInitialData>();
  // Unlike `open party`, this carries no stage and no helper, only the kind of entry.
  data->InitParamType = "CardParty";
  Open(SceneName::HexaQuestParty, data);
}

void OpenCupParty(Client& client, Arguments&) {
  const auto cup = MakeShared<ChallengeCupBattleEntity>();
  cup->InitParamType = "ChallengeCup";
  // Both fields get 1, and the request below asks for that same cup.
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
  // SONG is a master id, while the choice carries the id of the player's own record. `choose
  // memory 2 15` finds the record for song 15 and passes its musicDataId for slot 2. After `forget
  // memories` there is no record to find.
  choice->selectedMusicDataId =
      MusicDataModelRepository::Instance()->GetDataByMusicMstId(arguments.Integer())->musicDataId;
  // Set before the reload starts, so the page that comes back already counts as edited.
  PartyScreen::IsEdited() = true;
  SceneLoader::Instance()->StartReloadScene(choice, SceneLoadType::CHANGE);
}

const Step<Client> kSteps[] = {
    {"open party", "STAGE: the party screen of that stage's kind, with a copy of the first card as the helper",
     OpenParty},
    {"open hexa decks", "the labyrinth's party screen, its decks made first where there are none", OpenHexaDecks},
    {"open cup party", "the challenge cup's party screen", OpenCupParty},
    {"open arena party", "N: the arena's party screen on a deck: 0 to 2 the offence, 3 the defence", OpenArenaParty},
    {"choose memory", "SLOT SONG: sets the memory of a party slot, as the memory box does", ChooseMemory},
    {"forget memories", "the client's table of memories is emptied",
     [](Client&, Arguments&) { MusicDataModelRepository::Instance()->DeleteAll(); }},
    {"forget formations", "the client's table of formations is emptied",
     [](Client&, Arguments&) { UserFormationDataModelRepository::Instance()->DeleteAll(); }},
};

}  // namespace
}  // namespace Lumo::Drive
