/*
 * Draws one member slot of a party page and connects its taps to the page's owner. SetUI keeps a
 * copy of the block and passes its parts to the character, memory and magic item views. Tap and
 * LongTap build the actions from that copy, so it has to be stored before they are called. The
 * label methods are separate, because a block's position on the page, and not its data, decides
 * its label.
 */
#include "outgame/party/page/party_list_prefab_card_block_view.h"

#include "base/format.h"
#include "base/seq.h"
#include "core/constants/common_const.h"
#include "data/master/skill_repositories.h"
#include "outgame/party/page/party_list_prefab.h"
#include "screen/show_picture.h"

namespace Lumo {

void PartyListPrefabCardBlockView::SetUI(const ClassCardBlockData& data) {
  cardBlockData = data;
  // A friend's block disappears when no friend character is set, while an own slot without one
  // stays visible so that it can be filled.
  SetActive(!(data.isFriend && data.cardGear.isNull));
  characterSlot->SetupData(data.cardGear);
  characterSlot->longTapView->actionClick = Tap(&IPartyInterface::OnClickCardGear);
  characterSlot->longTapView->actionLogTap = LongTap(data.cardGear, &IPartyInterface::OnLongTapGear);
  SetMemoryUI(data.musicData);
  SetMagicItemsUI(data.cardSupport1, data.cardSupport2);
}

void PartyListPrefabCardBlockView::SetMemoryUI(const Shared<DeckMusicData>& music) {
  const bool isSet = music && !music->isMusicNull;
  // A missing record and one flagged isMusicNull are treated alike: no cover, an empty name, "---"
  // as the level and an empty picture path.
  objMemoryCover->SetActive(isSet);
  textMemoryName->SetText(isSet ? music->musicName : "");
  textMemoryLv->SetText(isSet ? "Lv." + ToText(music->musicLevel) : "---");
  ShowPicture(imageMemory,
              isSet && !music->fileName.empty() ? CommonConst::GetThumbnailMusicImagePath(music->fileName) : "");
  // The tap is set whether or not there is a memory, so one can be chosen for a slot that has
  // none.
  longTapMemory->actionClick = Tap(&IPartyInterface::OnClickMusic);
}

void PartyListPrefabCardBlockView::SetMagicItemsUI(const CardData& item1, const CardData& item2) {
  magicItemSlot1->SetupData(item1);
  magicItemSlot1->SetClickAction(Tap(&IPartyInterface::OnClickCardSupport1));
  magicItemSlot1->SetLongTabAction(LongTap(item1, &IPartyInterface::OnLongTapSupport1));
  magicItemSlot2->SetupData(item2);
  magicItemSlot2->SetClickAction(Tap(&IPartyInterface::OnClickCardSupport2));
  magicItemSlot2->SetLongTabAction(LongTap(item2, &IPartyInterface::OnLongTapSupport2));
  // The warning concerns the pair, so both items get the same flag and a redraw also clears an
  // earlier one.
  const bool isDuplicate = CheckMagicItemDuplicateEffect(item1, item2);
  magicItemSlot1->SetDuplicateEffectActive(isDuplicate);
  magicItemSlot2->SetDuplicateEffectActive(isDuplicate);
}

Callback<> PartyListPrefabCardBlockView::Tap(void (IPartyInterface::*handler)(IPartyInterface::Block)) {
  // A friend's slot cannot be edited. Slot index 0 is the default of a place that was never
  // filled, as on a placeholder page; an own slot without a card has its real index and keeps its
  // tap.
  if (cardBlockData.isFriend || cardBlockData.cardGear.iSlotIndex == 0) return nullptr;
  // The handler gets a temporary copy, because it may lead to a redraw in which SetUI overwrites
  // cardBlockData while the handler still reads its argument.
  return Guard([this, handler] { (ParentPartyListPrefab->Owner().*handler)(ClassCardBlockData(cardBlockData)); });
}

Callback<> PartyListPrefabCardBlockView::LongTap(const CardData& place,
                                                 void (IPartyInterface::*handler)(IPartyInterface::Block, bool)) {
  // Unlike a tap, a long tap needs a card in the place, and it also works on a friend's cards; the
  // handler is told which case it is.
  if (place.isNull) return nullptr;
  return Guard([this, handler] { (ParentPartyListPrefab->Owner().*handler)(cardBlockData, cardBlockData.isFriend); });
}

bool PartyListPrefabCardBlockView::CheckMagicItemDuplicateEffect(const CardData& item1, const CardData& item2) {
  // Two cards are needed for a duplicate, so one empty place settles the answer before any skill
  // rows are read.
  if (item1.isNull || item2.isNull) return false;
  const auto others = CreateDuplicateSkillDataList(item2.cardData->iCardMstId);
  // One effect in common is enough, even if the items' other effects differ.
  return seq::Any(CreateDuplicateSkillDataList(item1.cardData->iCardMstId),
                  [&](const auto& effect) { return seq::Contains(others, effect); });
}

std::vector<PartyListPrefabCardBlockView::DuplicateSkillData>
PartyListPrefabCardBlockView::CreateDuplicateSkillDataList(int cardMstId) {
  return seq::Select(
      PassiveSkillEffectiveMstModelRepository::Instance()->GetMstListById(cardMstId), [](const auto& row) {
        // These seven columns decide what counts as the same effect; rows that agree in them match
        // whatever else they hold.
        return DuplicateSkillData{row->effectType, row->target,          row->targetAttribute, row->targetTribe,
                                  row->targetBoss, row->targetCharacter, row->beforeConvert};
      });
}

void PartyListPrefabCardBlockView::SetActiveStatus(bool isActive) {
  characterSlot->SetStatusActivity(isActive);
  statusMemory->SetActive(isActive);
  // The memory's name gives way to its status and comes back when the status is switched off.
  textMemoryName->SetActive(!isActive);
  magicItemSlot1->SetStatusActivity(isActive);
  magicItemSlot2->SetStatusActivity(isActive);
}

void PartyListPrefabCardBlockView::SetActiveCardBlock(bool isActive, int no) {
  // Position 1 is written as a bare "1", while later ones get their ending, such as "3rd".
  SetLabel(isActive, no == 1 ? "1" : SlotOrdinal(no), false);
}
void PartyListPrefabCardBlockView::SetSetActiveSubCardBlock(bool isActive, int no) {
  // The number counts within the sub members from 1, so the first of them reads "Sub1".
  SetLabel(isActive, Format("Sub{0}", no), false);
}

void PartyListPrefabCardBlockView::SetLabel(bool isOwn, const std::string& text, bool isLeader) {
  // The leader and friend icons exclude each other, so exactly one of them is on after each call.
  objIconLeader->SetActive(isOwn);
  objIconFriend->SetActive(!isOwn);
  imgLeader->SetActive(isLeader);
  textLeader->SetText(text);
  // The plus signs follow ownership, as the magic items of a friend cannot be changed from here.
  magicItemSlot1->ObjPlus->SetActive(isOwn);
  magicItemSlot2->ObjPlus->SetActive(isOwn);
}

}  // namespace Lumo
