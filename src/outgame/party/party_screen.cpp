/*
 * Reads and writes the page list held by QuestPartySingleton, so a change made through one party
 * screen is seen by the next. Cards returned by a sub-screen and cards picked by the automatic
 * builder both end in Place, after the edited mark has been set. The ways out to card selection
 * and the music box prepare shared state and a record, then go through QuestScreen::Leave. For
 * saving, DeckRows and ExDeckRow turn a page into rows.
 */
#include "outgame/party/party_screen.h"

#include <algorithm>

#include "api/answer.h"
#include "core/constants/common_const.h"
#include "core/localize/localize_manager.h"
#include "data/entity/card/card_detail_param_entity.h"
#include "data/entity/card/card_logic.h"
#include "data/entity/party/card_party_card_entity.h"
#include "data/entity/party/quest_party_singleton.h"
#include "data/master/records/card.h"
#include "data/player/card_repositories.h"
#include "data/save/temp_data_manager.h"
#include "engine/render/graphic.h"
#include "outgame/music/music_logic.h"
#include "outgame/music/music_transition_data.h"
#include "outgame/party/rules/party_logic.h"
#include "screen/header/header_footer_controller.h"
#include "screen/popup/popup_inner.h"
#include "screen/popup/popup_manager.h"
#include "screen/scene/scene_loader.h"
#include "screen/scene/scene_name.h"
#include "theme/palette.h"

namespace Lumo {

namespace PartyScreen {
namespace {

std::string ChooseCharacterFirst(int slot, bool hasSubSlots) {
  if (slot == CommonConst::DECKINDEX_LEADER) return Localize("リーダーにするキャラクターを先に選択してください。");
  if (slot == CommonConst::DECKINDEX_MEMBER1) return Localize("2ndにするキャラクターを先に選択してください。");
  if (slot == CommonConst::DECKINDEX_MEMBER2) return Localize("3rdにするキャラクターを先に選択してください。");
  // The three named slots are dealt with above. With sub slots, slot SET_SLOT_NUM + 1 reads Sub1;
  // without them the slot number itself is shown, so 5 gives 5th.
  if (hasSubSlots)
    return Localize("Sub{0}にするキャラクターを先に選択してください。", slot - CommonConst::SET_SLOT_NUM);
  return Localize("{0}thにするキャラクターを先に選択してください。", slot);
}

// The card must not be null. A character with an originalParameter also brings its default memory
// to the slot; for a magic item the music call is skipped.
void Place(int centerNo, const Shared<CardPartyCardEntity>& target, const Shared<CardDetailParamEntity>& card) {
  PartyLogic::SetSelectedDeck(centerNo, target, card);
  if (card->type == CardType::gear && card->originalParameter)
    Pages().at(centerNo)->SetDefaultMusicData(static_cast<int>(card->characterMstId), target->deckIndex,
                                              target->cardIndex);
}

}  // namespace

SharedList<PartyDataEntity>& Pages() { return QuestPartySingleton::Instance()->deckDataList; }
bool& IsEdited() { return TempDataManager::Instance()->PartyEditOn; }
bool CameBack() { return SceneLoader::Instance()->HasCameBackAgain(); }

void SetDimmed(const Ref<SceneObject>& button, bool isDimmed) {
  // The group is added on the first call and reused afterwards, so a layout need not supply one. A
  // null button is skipped.
  if (button) button->GetOrAddComponent<UiGroup>()->tint = isDimmed ? Palette::Disabled : Palette::White;
}

void Ask(const std::string& question, const std::string& title, Callback<> onOk) {
  PopupManager::Instance()->OpenPopupOkNo(EnumPopupType::Normal, Localize(question), Localize(title), std::move(onOk));
}

void OpenPopup(const Ref<SceneObject>& content, const std::string& title) {
  PopupManager::Instance()->OpenPopup(EnumPopupType::Normal, content, title);
}

void AskToReset(Callback<> onOk) { Ask("このパーティをすべてリセットしますか？", "リセット", std::move(onOk)); }

void ShowCardDetail(const Shared<PartyDataEntity>& page, const PartyCardData& place, CardDetailRoute route) {
  const auto position = page->GetCardPartyEntity(place.iSlotIndex, place.iCardIndex);
  // An empty position has no detail to show, so the long tap ends here.
  if (!position->IsSetCard()) return;
  PopupManager::Instance()->ShowPopUp(
      position->cardDetailEntity, route, Unowned([position](const Shared<CardDetailParamEntity>& card) {
        // Checked again because the position may have been emptied while the popup was open. Only
        // the character's position takes the returned card; an answer for a magic item is dropped.
        // The captured pointer keeps the position alive until the answer comes.
        if (card && position->IsSetCard() && position->cardIndex == CommonConst::CARDINDEX_GEAR)
          position->cardDetailEntity = card;
      }));
}

void ShowExCardDetail(const Shared<PartyDataEntity>& page, int index) {
  if (const auto card = page->GetExCardDataByIndex(index))
    PopupManager::Instance()->ShowPopUp(card, CardDetailRoute::RouteA);
}

void FailSetUp(const Errors& errors) {
  SetBusy(false);
  // The error list may be empty, so that is tested before front() is read. Leaving the screen is
  // left to the popup's callback: back if the loader allows it, otherwise to Home.
  PopupManager::Instance()->OpenPopupOk(
      EnumPopupType::Normal, errors.empty() ? "" : errors.front()->reason, Localize("エラー"), [] {
        const Ref<SceneLoader> loader = SceneLoader::Instance();
        loader->IsBackButtonAvailable() ? loader->StartBackScene() : loader->StartChangeScene(SceneName::Home);
      });
}

Routine AwaitDefaultMemories() {
  const auto granted = co_await Answer(MusicLogic::GetMusicDataFromServer, &FailSetUp);
  if (!granted) co_await StopRoutine();
}

void OpenCardSelection(BaseController& screen, const Shared<PartyUnitSelectInitData>& data) {
  const bool isCharacter = data->entity->cardIndex == CommonConst::CARDINDEX_GEAR;
  // The filter is shared state that must be set before leaving, so that the selection lists
  // characters for a character's position and magic items for the other two. data->entity must be
  // set.
  CardLogic::SetCardFilterCardType(isCharacter ? CardType::gear : CardType::support, false);
  QuestScreen::Leave(screen, SceneName::QuestPartyList, data);
}

void OpenMusicBox(BaseController& screen, const ClassCardBlockData& block, const MusicBoxVisit& visit) {
  const int slot = block.cardGear.iSlotIndex;
  // Returns before anything is written, so a refused tap leaves neither a record nor a changed
  // explanation text behind.
  if (!block.musicData || block.musicData->isMusicNull) return Toast(ChooseCharacterFirst(slot, visit.hasSubSlots));
  const auto data = MakeShared<MusicTransitionData>();
  data->InitParamType = visit.initParamType;
  data->returnSceneName = visit.returnSceneName;
  data->CurrentSelectedDeck = visit.centerNo;
  data->deckListIndex = block.cardGear.iDeckListIndex;
  // Not the same number as CurrentSelectedDeck: that one is the place in Pages(), this one is the
  // page's own index.
  data->deckIndex = Pages().at(visit.centerNo)->deckIndex;
  data->currentSlotNo = slot;
  data->musicDataId = block.musicData->musicId;
  // The chained assignment also leaves the character in TempDataManager, outside the record.
  // cardData must be set here, which is why slots without a character are turned away above.
  data->characterMstId = TempDataManager::Instance()->charMstId = static_cast<int>(block.cardGear.cardData->charaType);
  HeaderFooterController::Instance()->SetExplainText(Localize("装備する記憶を変更できます。"));
  QuestScreen::Leave(screen, SceneName::MusicTop, data);
}

// The deck row is a copy, so setting its type does not touch the page. The card rows are the
// page's own objects, so later changes to the page show in them. Each slot adds three cards and
// one unit: five slots give 15 cards and 5 units.
DeckRows::DeckRows(const Shared<PartyDataEntity>& page, const std::string& type)
    : deck(MakeShared<DeckDataRecord>(*page->deck)) {
  deck->type = type;
  for (const auto& slot : PartyLogic::OwnSlots(page)) {
    for (const auto& place : {slot->gearCardEntity, slot->support1CardEntity, slot->support2CardEntity})
      cards.push_back(place->deckCard);
    // The unit takes its ids from the character's row, so that row must exist even where no
    // character is set. The same goes for the slot's music data.
    const DeckCardDataRecord& character = *slot->gearCardEntity->deckCard;
    const auto unit = units.emplace_back(MakeShared<DeckUnitDataRecord>());
    unit->deckUnitDataId = character.deckUnitDataId;
    unit->deckDataId = character.deckDataId;
    unit->deckIndex = character.deckIndex;
    unit->userId = deck->userId;
    unit->musicDataId = slot->GetMusicData()->musicId;
  }
}

Shared<ExUserDeckDataRecord> ExDeckRow(const Shared<PartyDataEntity>& page, const std::string& exDeckType) {
  using Ex = ExUserDeckDataRecord;
  // Pointers to members let the loop below reach the numbered columns by index: 0 writes
  // cardDataId_1 and cardMstId_1. Both tables need at least EX_CARD_COUNT entries.
  constexpr int64_t Ex::* kCards[] = {&Ex::cardDataId_1, &Ex::cardDataId_2, &Ex::cardDataId_3,
                                      &Ex::cardDataId_4, &Ex::cardDataId_5, &Ex::cardDataId_6};
  constexpr int Ex::* kMasters[] = {&Ex::cardMstId_1, &Ex::cardMstId_2, &Ex::cardMstId_3,
                                    &Ex::cardMstId_4, &Ex::cardMstId_5, &Ex::cardMstId_6};
  const auto ex = MakeShared<Ex>();
  ex->userId = page->deck->userId;
  ex->exDeckType = exDeckType;
  ex->deckIndex = page->deck->deckIndex;
  ex->deckDataId = page->deck->deckDataId;
  for (int i = 0; i < PartyLogic::EX_CARD_COUNT; ++i) {
    const auto card = page->GetExCardDataByIndex(i);
    // The first empty place ends the row, so the cards are expected without gaps. With cards at 0
    // and 1, the columns _1 and _2 are written and the rest keep their defaults.
    if (!card) break;
    (*ex).*kCards[i] = card->cardDataId;
    (*ex).*kMasters[i] = CardDataModelRepository::Instance()->GetCardDataById(card->cardDataId)->cardMstId;
  }
  return ex;
}

void ApplyCardChoices(const QuestPartySelectTwoPainTransitionData& choices) {
  IsEdited() = true;
  for (const auto& choice : choices.transitionDataList)
    Place(choice->CurrentSelectedDeck, choice->target, choice->card);
}

void SetSlotMusic(const Shared<PartyDataEntity>& page, int slotNo, int musicDataId) {
  // An id of 0 means that the slot has no memory. The edited mark is not touched here.
  musicDataId == 0 ? page->ClearMusic(slotNo) : page->SetMusic(musicDataId, slotNo);
}

void FillPage(int centerNo, AutoPartyOrganization& builder) {
  IsEdited() = true;
  builder.Initialize();
  const AutoPartyOrganization::Party party = builder.SelectCardList();
  const auto slots = PartyLogic::OwnSlots(Pages().at(centerNo));
  const auto put = [&](const auto& place, const Shared<CardDetailParamEntity>& card) {
    // A position without a suggestion is left as it is, which is why the page must have been
    // emptied beforehand.
    if (!card || !card->originalParameter) return;
    // The card's deckSelectType tells what to do with the position, so it must be set before Place
    // is called.
    card->deckSelectType = DeckSelectType::Change;
    Place(centerNo, place, card);
  };
  // The shorter list sets the limit: three suggestions for five slots leave the last two slots
  // untouched.
  for (size_t i = 0; i < std::min(party.size(), slots.size()); ++i) {
    put(slots[i]->gearCardEntity, party[i].gearCard);
    put(slots[i]->support1CardEntity, party[i].supportCard1);
    put(slots[i]->support2CardEntity, party[i].supportCard2);
  }
}

}  // namespace PartyScreen

}  // namespace Lumo
