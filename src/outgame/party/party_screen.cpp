#include "outgame/party/party_screen.h"

#include <algorithm>

#include "core/constants/common_const.h"
#include "core/localize/localize_manager.h"
#include "data/entity/card/card_detail_param_entity.h"
#include "data/entity/card/card_logic.h"
#include "data/entity/party/card_party_card_entity.h"
#include "data/master/records/card.h"
#include "data/save/temp_data_manager.h"
#include "engine/render/graphic.h"
#include "outgame/music/music_logic.h"
#include "outgame/party/quest_party_singleton.h"
#include "outgame/party/rules/party_logic.h"
#include "screen/overlay/alert_message_manager.h"
#include "screen/overlay/filter_manager.h"
#include "screen/popup/popup_inner.h"
#include "screen/popup/popup_manager.h"
#include "screen/scene/scene_loader.h"
#include "screen/scene/scene_name.h"
#include "theme/palette.h"

namespace Lumo {

namespace PartyScreen {

SharedList<PartyDataEntity>& Pages() { return QuestPartySingleton::Instance()->deckDataList; }
bool& IsEdited() { return TempDataManager::Instance()->PartyEditOn; }
bool CameBack() { return SceneLoader::Instance()->HasCameBackAgain(); }

void Toast(const std::string& text) { AlertMessageManager::Instance()->Show(text); }

void SetBusy(bool isBusy) {
  FilterManager::Instance()->CanvasFilterView(isBusy);
  PopupManager::Instance()->SetActiveMiniLoading(isBusy);
}

void SetDimmed(const Ref<SceneObject>& button, bool isDimmed) {
  if (button) button->GetOrAddComponent<UiGroup>()->tint = isDimmed ? Palette::Disabled : Palette::White;
}

void Ask(const std::string& question, const std::string& title, Callback<> onOk) {
  PopupManager::Instance()->OpenPopupOkNo(EnumPopupType::Normal, Localize(question), Localize(title), std::move(onOk));
}

void OpenPopup(const Ref<SceneObject>& content, const std::string& title) {
  PopupManager::Instance()->OpenPopup(EnumPopupType::Normal, content, title);
}

void FailSetUp(const Errors& errors) {
  SetBusy(false);
  PopupManager::Instance()->OpenPopupOk(
      EnumPopupType::Normal, errors.empty() ? "" : errors.front()->reason, Localize("エラー"), [] {
        const Ref<SceneLoader> loader = SceneLoader::Instance();
        loader->IsBackButtonAvailable() ? loader->StartBackScene() : loader->StartChangeScene(SceneName::Home);
      });
}

Routine AwaitDefaultMemories() {
  Lifetime here;
  bool isGranted = false;
  MusicLogic::GetMusicDataFromServer(here.Guard([&] { isGranted = true; }), &FailSetUp);
  co_await Until([&] { return isGranted; });
}

void OpenSubScreen(BaseController& screen, const std::string& sceneName, const Shared<BaseInitialData>& data) {
  screen.SceneCloseAnim(Unowned([sceneName, data] { SceneLoader::Instance()->StartAddScene(sceneName, data); }));
}

void OpenCardSelection(BaseController& screen, const Shared<PartyUnitSelectInitData>& data) {
  const bool isCharacter = data->entity->cardIndex == CommonConst::CARDINDEX_GEAR;
  CardLogic::SetCardFilterCardType(isCharacter ? CardType::gear : CardType::support, false);
  OpenSubScreen(screen, SceneName::QuestPartyList, data);
}

DeckRows::DeckRows(const Shared<PartyDataEntity>& page, const std::string& type)
    : deck(MakeShared<DeckDataRecord>(*page->deck)) {
  deck->type = type;
  for (const auto& slot : PartyLogic::OwnSlots(page)) {
    for (const auto& place : {slot->gearCardEntity, slot->support1CardEntity, slot->support2CardEntity})
      cards.push_back(place->deckCard);
    const DeckCardDataRecord& character = *slot->gearCardEntity->deckCard;
    const auto unit = units.emplace_back(MakeShared<DeckUnitDataRecord>());
    unit->deckUnitDataId = character.deckUnitDataId;
    unit->deckDataId = character.deckDataId;
    unit->deckIndex = character.deckIndex;
    unit->userId = deck->userId;
    unit->musicDataId = slot->GetMusicData()->musicId;
  }
}

namespace {

void Place(int centerNo, const Shared<CardPartyCardEntity>& target, const Shared<CardDetailParamEntity>& card) {
  PartyLogic::SetSelectedDeck(centerNo, target, card);
  if (card->type == CardType::gear && card->originalParameter)
    Pages().at(centerNo)->SetDefaultMusicData(static_cast<int>(card->characterMstId), target->deckIndex,
                                              target->cardIndex);
}

}  // namespace

void ApplyCardChoices(const QuestPartySelectTwoPainTransitionData& choices) {
  IsEdited() = true;
  for (const auto& choice : choices.transitionDataList)
    Place(choice->CurrentSelectedDeck, choice->target, choice->card);
}

void SetSlotMusic(const Shared<PartyDataEntity>& page, int slotNo, int musicDataId) {
  musicDataId == 0 ? page->ClearMusic(slotNo) : page->SetMusic(musicDataId, slotNo);
}

void FillPage(int centerNo, AutoPartyOrganization& builder) {
  IsEdited() = true;
  builder.Initialize();
  const AutoPartyOrganization::Party party = builder.SelectCardList();
  const auto slots = PartyLogic::OwnSlots(Pages().at(centerNo));
  const auto put = [&](const auto& place, const Shared<CardDetailParamEntity>& card) {
    if (!card || !card->originalParameter) return;
    card->deckSelectType = DeckSelectType::Change;
    Place(centerNo, place, card);
  };
  for (size_t i = 0; i < std::min(party.size(), slots.size()); ++i) {
    put(slots[i]->gearCardEntity, party[i].gearCard);
    put(slots[i]->support1CardEntity, party[i].supportCard1);
    put(slots[i]->support2CardEntity, party[i].supportCard2);
  }
}

}  // namespace PartyScreen

}  // namespace Lumo
