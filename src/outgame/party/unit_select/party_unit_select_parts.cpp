/*
 * Fills the views of the card selection screen and passes taps back to the controller. A tapped
 * place and a finished scroll take the same path: the block's Select lights the frame and raises
 * OnSelect, and PartyUnitSelectView turns that into a slot and a card index for the controller.
 * The view remembers the last card index, so that scrolling to another slot stays on the same kind
 * of place. Cells of the card list work from a stored ClassData, which decides their single label
 * and what a tap does.
 */
#include "outgame/party/unit_select/party_unit_select_parts.h"

#include "base/format.h"
#include "base/seq.h"
#include "core/constants/common_const.h"
#include "core/debug.h"
#include "data/entity/card/card_detail_logic.h"
#include "data/entity/card/card_logic.h"
#include "data/master/records/card.h"
#include "outgame/party/party_screen.h"
#include "outgame/party/unit_select/party_unit_select_controller.h"
#include "screen/card/card_icon_generator.h"
#include "screen/header/header_footer_controller.h"
#include "screen/popup/popup_manager.h"

namespace Lumo {

// Can run again on the same block, as the tap actions are assigned and so replace the earlier
// ones. The long tap actions hold the card of the moment, so the block must be set up again after
// its cards change. A sub slot at DECKINDEX_SUB_DATA reads Sub1, the next one Sub2.
void PartyUnitSelectCardBlock::SetupUI(const ClassCardBlockData& data) {
  imageLeader->SetActive(data.isLeader);
  textSlotNo->SetText(data.isLeader    ? "LEADER"
                      : data.isSubSlot ? Format("Sub{0}", data.slotIndex - CommonConst::DECKINDEX_SUB_DATA + 1)
                                       : SlotOrdinal(data.slotIndex));
  characterSlot->SetupData(data.cardGear);
  characterSlot->longTapView->actionClick = Guard([this] { Select(CommonConst::CARDINDEX_GEAR); });
  characterSlot->longTapView->actionLogTap = LongTap(data.cardGear);
  // Relies on the second support's index following directly on the first's. The tap action takes
  // cardIndex by value, since the counter moves on before any tap.
  int cardIndex = CommonConst::CARDINDEX_SUPPORT1;
  for (const PartyCardData* item : {&data.cardSupport1, &data.cardSupport2}) {
    const Ref<MagicItemSlot>& slot = magicItemSlots.at(cardIndex - CommonConst::CARDINDEX_SUPPORT1);
    slot->SetupData(*item);
    slot->SetClickAction(Guard([this, cardIndex] { Select(cardIndex); }));
    slot->SetLongTabAction(LongTap(*item));
    ++cardIndex;
  }
}

Callback<> PartyUnitSelectCardBlock::LongTap(const PartyCardData& place) {
  // An empty place gets no action, which also clears the one of a card that was there before.
  if (place.isNull) return nullptr;
  return Guard([this, card = place.Card()] { OnLongTapCardEvent(card); });
}

void PartyUnitSelectCardBlock::Select(int cardIndex) {
  // Frames count from 0 and card indices from 1, so card index 2 lights selectedFrames[1], the
  // first item. The other blocks keep their frames as they are.
  for (int i = 0; i < seq::Size(selectedFrames); ++i) selectedFrames[i]->SetActive(i + 1 == cardIndex);
  OnSelect(cardIndex);
}

void PartyUnitSelectListPrefab::SetUI(const ClassData& data) {
  // Stored first, because ChooseTap and ChooseLabel read the member and the long tap action reads
  // it later still.
  classData = data;
  cardIcon->SetUI(data.cardData);
  cardIcon->SetActiveInDeck(false);
  cardIcon->SetActiveCover(!data.isCanClick);
  longTapView->actionClick = ChooseTap();
  longTapView->actionLogTap = Guard([this] { controller->LongtapIcon(classData.cardData->cardDetailParamEntity); });
  const Ref<SceneObject> shown = ChooseLabel();
  // Goes through all the labels, so that one left from earlier data is switched off. When
  // ChooseLabel gives null, none is shown.
  for (const auto& label : {objEquipped, objInTeam, objSelected, objCantSelect, objCostOver, objIsNeed})
    label->SetActive(label == shown);
}

// The first match wins. Cost comes before the general refusal because a card over the cost is not
// tappable either and would otherwise never show its own label. A needed card is marked only if it
// can be chosen.
Ref<SceneObject> PartyUnitSelectListPrefab::ChooseLabel() const {
  if (classData.isSelectGear || classData.isSelectZederir) return objSelected;
  if (classData.isDeckUse) return classData.cardData->type == CardType::support ? objEquipped : objInTeam;
  if (classData.isCostOver) return objCostOver;
  if (!classData.isCanClick) return objCantSelect;
  return classData.isNeed ? objIsNeed : nullptr;
}

// A tappable card goes to the controller; a refused one shows the first reason found, with rules
// ahead of the assist, EX and twin checks. A card refused for nothing but its cost has no action,
// and only its label tells why.
Callback<> PartyUnitSelectListPrefab::ChooseTap() {
  const auto refusal = [](std::string reason) { return Unowned([reason] { PartyScreen::Toast(reason); }); };
  if (classData.isCanClick)
    return Guard([this, card = classData.cardData->cardDetailParamEntity] { controller->OnClickIcon(card); });
  if (classData.isRuleError.isError) return refusal(classData.isRuleError.reason);
  if (classData.isAssistCardError.isError) return refusal(classData.isAssistCardError.reason);
  if (classData.isExCardError.isError) return refusal(classData.isExCardError.reason);
  if (classData.isSameInDeck) return refusal("パーティ内に同一のキャラクターをセットすることはできません");
  return nullptr;
}

void PartyUnitStatusView::SetUI(const ClassData& data) {
  textCardName->SetText(data.strCardName);
  textCardSubName->SetText(data.strCardSubName);
  textHp->SetText(ToText(data.hp, "N0"));
  textAtk->SetText(ToText(data.atk, "N0"));
  textDef->SetText(ToText(data.def, "N0"));
  // Only characters have a leader skill, so a support card hides the whole section.
  objLeaderSkill->SetActive(data.isCharacter);
  textLeaderSkillTitle->SetText(data.strLeaderSkillTitle);
  textLeaderSkillDescription->SetText(data.strLeaderSkillDescription);
  // A card without a passive skill shows no label of one.
  objPassiveSkill->SetActive(!data.strPassiveSkillTitle.empty());
  textPassiveSkillTitle->SetText(data.strPassiveSkillTitle);
  textPassiveSkillDescription->SetText(data.strPassiveSkillDescription);
}

// Both confirm buttons, here and in the block view below, lead to the same method of the
// controller.
void PartyUnitStatusView::OnClickJudgement() { controller->OnClickJudgementZederir(); }
void PartyUnitSelectZederirBlockView::OnClickJudgement() { controller->OnClickJudgementZederir(); }

void PartyUnitSelectZederirBlockView::Place::Show(const Shared<CardDetailParamEntity>& card) const {
  objNull->SetActive(!card);
  // The old icon and long tap action go before the null check, so that an empty place keeps
  // nothing of the card shown earlier.
  cover->DestroyChildren();
  longTapView->actionLogTap = nullptr;
  if (!card) return;
  const auto icon =
      CardIconGenerator::GenerateCard(cover, ClassCardCommonData::Of(card))->GetComponent<CardIconBaseView>();
  icon->SetActiveAll(false);
  icon->SetActiveEventEffect({});
  longTapView->actionLogTap = Unowned([card] { PopupManager::Instance()->ShowPopUp(card, CardDetailRoute::RouteA); });
}

void PartyUnitSelectZederirBlockView::SetUIZederir(const ClassData& data) {
  textHp->SetText(ToText(data.iHp, "N0"));
  textAtk->SetText(ToText(data.iAtk, "N0"));
  textDef->SetText(ToText(data.iDef, "N0"));
  textSkill->SetText(data.strSkill);
  zederir.Show(data.cardDataZederir);
}

void PartyUnitSelectView::Initialize(const std::vector<ClassCardBlockData>& blocks, const CardPartyCardEntity& target) {
  statusView->controller = zederirBlockView->controller = controller;
  // Has to be set before the carousel is centred, since the end of that scroll selects this place.
  currentCardIndex = target.cardIndex;
  // Blocks are made only as far as they are lacking, and the handlers are added only to new ones.
  // A second call therefore does not make a tap count twice.
  while (cardBlocks.size() < blocks.size()) {
    const auto block = cardBlocks.emplace_back(Instantiate<PartyUnitSelectCardBlock>(cardBlockPrefab, scrollParent));
    block->OnSelect.Add(Method(this, &PartyUnitSelectView::OnSelectPosition));
    block->OnLongTapCardEvent.Add(Method(controller, &PartyUnitSelectController::OnLongTapCard));
  }
  ShowBlocks(blocks);
  center->ReInit();
  // Set before centring, so that the first arrival already selects the tapped position. The deck
  // index counts from 1 and the carousel from 0: deck index 3 centres on 2.
  center->onFinished = Method(this, &PartyUnitSelectView::OnFinishScroll);
  center->CenterOnNoAnim(target.deckIndex - 1);
}

void PartyUnitSelectView::ShowBlocks(const std::vector<ClassCardBlockData>& blocks) {
  listBlockData = blocks;
  // Needs a block for each entry, so Initialize makes the blocks first.
  for (size_t i = 0; i < blocks.size(); ++i) cardBlocks.at(i)->SetupUI(blocks[i]);
}

void PartyUnitSelectView::OnFinishScroll() {
  const int index = center->GetCenterNo();
  // With five blocks the left arrow vanishes at index 0 and the right one at index 4. They are
  // shrunk to nothing rather than switched off.
  leftArrow->SetLocalScale(index > 0 ? Vec3::One() : Vec3());
  rightArrow->SetLocalScale(index < seq::Size(cardBlocks) - 1 ? Vec3::One() : Vec3());
  ShowSlotMarker(listBlockData.at(index));
  // Leads through OnSelectPosition to the controller, so each finished scroll also rebuilds the
  // card list for the new slot.
  cardBlocks.at(index)->Select(currentCardIndex);
}

void PartyUnitSelectView::OnSelectPosition(int cardIndex) {
  currentCardIndex = cardIndex;
  const bool isCharacter = cardIndex == CommonConst::CARDINDEX_GEAR;
  // The filter must know the kind before setSelectSlotData starts the rebuild of the list.
  CardLogic::SetCardFilterCardType(isCharacter ? CardType::gear : CardType::support, false);
  HeaderFooterController::Instance()->SetHeaderTextName(isCharacter ? "キャラクター選択" : "魔道具選択");
  controller->setSelectSlotData(center->GetCenterNo() + 1, cardIndex);
}

void PartyUnitSelectView::ShowSlotMarker(const ClassCardBlockData& block) {
  for (const auto& marker : mainSlotMarkers) marker->SetActive(false);
  for (const auto& marker : subSlotMarkers) marker->SetActive(false);
  const auto& markers = block.isSubSlot ? subSlotMarkers : mainSlotMarkers;
  // Main slots count from 1 and sub slots from DECKINDEX_SUB_DATA, both turned into an index from
  // 0. Main slot 3 gives 2, the marker メンバー3. An index past the last marker is logged and leaves
  // all markers hidden.
  const int number = block.slotIndex - (block.isSubSlot ? CommonConst::DECKINDEX_SUB_DATA : 1);
  if (number < seq::Size(markers)) {
    markers.at(number)->SetActive(true);
  } else if (block.isSubSlot) {
    Debug::LogErrorFormat("SlotIndex = {0} (Index:{1}) のSubSlot表示用オブジェクトがありません", block.slotIndex,
                          number);
  } else {
    Debug::LogErrorFormat("SlotIndex = {0} が未定義！！", block.slotIndex);
  }
}

void PartyUnitSelectView::SetUICost(int currentCost, int costMax) {
  textCost->SetText(ToText(currentCost));
  textCostMax->SetText(ToText(costMax));
}

}  // namespace Lumo
