// The card choice's placing: the status of the card in the edited place, a tap that puts a card there or takes it
// away, the long taps' detail popups, and the party that goes back to the editor.
#include "base/seq.h"
#include "core/constants/common_const.h"
#include "data/entity/card/card_detail_logic.h"
#include "data/entity/card/skill_utility.h"
#include "data/entity/party/slot_data_entity.h"
#include "data/master/card_repositories.h"
#include "data/master/evolution_repositories.h"
#include "data/player/card_repositories.h"
#include "data/player/user_inventory_manager.h"
#include "outgame/party/unit_select/party_unit_select_controller.h"
#include "resource/sound/mdw_sound_mng.h"
#include "resource/sound/voice_call_logic.h"
#include "screen/popup/popup_manager.h"
#include "screen/scene/scene_loader.h"

namespace Lumo {
namespace {

using Position = Shared<CardPartyCardEntity>;

}  // namespace

// An empty position sends the defaults, blank texts and zeros, so nothing of the last card stays
// in the status. At CARDINDEX_GEAR hp, atk and def come from CardDetailLogic; at another position,
// or when that returns null, the card's own values are shown.
void PartyUnitSelectController::ShowStatus() {
  PartyUnitStatusView::ClassData status;
  status.isCharacter = selectCardIndex == CommonConst::CARDINDEX_GEAR;
  if (const Card card = EditedPosition()->cardDetailEntity) {
    const auto detail =
        status.isCharacter ? CardDetailLogic::Instance()->GetCardDetailData(card, CardDetailRoute::RouteA) : nullptr;
    SkillUtility skills;
    skills.Initialize(card, card->originalParameter);
    // The values follow the member order of ClassData, so a change of that order must be matched
    // here. isCharacter is read before the assignment replaces it.
    status = {card->cardName,
              card->cardSkillName,
              detail ? detail->hp : card->hp,
              detail ? detail->atk : card->attack,
              detail ? detail->def : card->defence,
              skills.GetLeaderSkillName(),
              skills.GetLeaderSkillNote(),
              skills.GetPassiveSkillName(),
              skills.GetPassiveSkillNote(),
              status.isCharacter};
  }
  view->SetUIStatus(status);
}

// Works as a toggle: with card 5 in the edited position, a tap on 5 empties it and a tap on 9 puts
// 9 there.
void PartyUnitSelectController::OnClickIcon(const Card& card) {
  const bool isRemoval = Holding(partyDataEntity, card->cardDataId) == EditedPosition();
  PlaceCard(isRemoval ? nullptr : card);
  // Must follow PlaceCard, which stops the voice that is playing.
  if (!isRemoval && card->type == CardType::gear) VoiceCallLogic::StartPartySelectVoice(card->cardMstId);
}

void PartyUnitSelectController::OnClickRemoveButton() {
  if (EditedPosition()->IsSetCard()) PlaceCard(nullptr);
}

// A null card empties the edited position and skips the search for another holder.
void PartyUnitSelectController::PlaceCard(const Card& card) {
  MdwSoundMng::Instance()->StopVoice();
  // A card from elsewhere in the party changes places with the one here.
  if (const Position other = card ? Holding(partyDataEntity, card->cardDataId) : nullptr)
    Write(other->deckIndex, other->cardIndex, EditedPosition()->cardDetailEntity);
  // Must come after the write above, which still needs the card that this one overwrites. With A
  // here and B elsewhere, choosing B writes A to B's old position, then B here; the other way
  // round, B would end up in both. If this position was empty, B's old one becomes empty.
  Write(selectCardSlotIndex, selectCardIndex, card);
  view->ShowBlocks(CreateBlocks());
  UpdateUI();
}

// Sets the entity and its two records together, so that they describe the same card; null clears
// all three.
void PartyUnitSelectController::Write(int slotIndex, int cardIndex, const Card& card) {
  CardPartyCardEntity& position = *partyDataEntity->GetCardPartyEntity(slotIndex, cardIndex);
  position.cardDetailEntity = card;
  position.cardDataRecord = card ? CardDataModelRepository::Instance()->GetCardDataById(card->cardDataId) : nullptr;
  position.cardMstRecord = card ? CardMstModelRepository::Instance()->GetByCardId(card->cardMstId) : nullptr;
}

// Makes one entry per position, empty ones included, across the slots of the party.
Shared<QuestPartySelectTwoPainTransitionData> PartyUnitSelectController::CreateTransitionData() const {
  const auto result = MakeShared<QuestPartySelectTwoPainTransitionData>();
  result->InitParamType = PartyReturn::Cards;
  for (const auto& slot : partyDataEntity->slotDataList) {
    for (const Position& position : PositionsOf(*slot)) {
      const auto entry = result->transitionDataList.emplace_back(MakeShared<QuestPartySelectTransitionData>());
      entry->InitParamType = PartyReturn::Cards;
      entry->CurrentSelectedDeck = initData->CurrentSelectedDeck;
      entry->target = position;
      // An empty position gets a blank entity, because the next step writes deckSelectType through
      // this pointer.
      entry->card = position->IsSetCard() ? position->cardDetailEntity : MakeShared<CardDetailParamEntity>();
      const bool wasSet = initData->partyData->GetCardPartyEntity(slot->slotIndex, position->cardIndex)->IsSetCard();
      // A filled position gives Change, even if its card is the one it started with. An empty one
      // gives Self if the party in initData has a card there, so it was cleared on this screen,
      // and None if it was empty there too.
      entry->card->deckSelectType = position->IsSetCard() ? DeckSelectType::Change
                                    : wasSet              ? DeckSelectType::Self
                                                          : DeckSelectType::None;
    }
  }
  return result;
}

// The transition data is built inside the callback, so it reflects the party at the moment
// SceneCloseAnim calls back.
void PartyUnitSelectController::OnClickJudgementZederir() {
  baseController->SceneCloseAnim(
      Guard([this] { SceneLoader::Instance()->StartChangeScene(initData->returnSceneName, CreateTransitionData()); }));
}

void PartyUnitSelectController::LongtapIcon(const Card& card) {
  // Copies of the rows, taken before the popup opens, keep the earlier abilities for
  // isInitializeList even if the repository's rows change meanwhile.
  const auto abilities =
      seq::Select(CardSpecialAbilityDataModelRepository::Instance()->GetListByCardDataId(card->cardDataId),
                  [](const auto& row) { return MakeShared<CardSpecialAbilityDataRecord>(*row); });
  PopupManager::Instance()->ShowPopUp(card, CardDetailRoute::RouteG, Guard([this, card, abilities](const Card& shown) {
                                        UserInventoryManager::Instance()->MarkAsReadCard(card);
                                        // When this holds, the whole screen starts again from
                                        // initData; otherwise the lock flag is carried over and a
                                        // refresh is enough.
                                        if (isInitializeList(card->cardDataId, abilities)) return Initialize(initData);
                                        card->lockFlg = shown->lockFlg;
                                        Refresh();
                                      }));
}

void PartyUnitSelectController::OnLongTapCard(const Card& card) {
  PopupManager::Instance()->ShowPopUp(card, CardDetailRoute::RouteG, Guard([this](const Card& shown) {
                                        // Matched by cardDataId and not by pointer, since the
                                        // party and the list may hold different entities for one
                                        // card.
                                        for (const Card& listed : cacheList) {
                                          if (listed->cardDataId == shown->cardDataId) listed->lockFlg = shown->lockFlg;
                                        }
                                        Refresh();
                                      }));
}

}  // namespace Lumo
