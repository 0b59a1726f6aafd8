/*
 * Turns a party entity into a page record and draws that record as member blocks, skills, strength
 * and formation. Of builds the record, SetUI makes the missing blocks and draws it once, and
 * UpdateUI redraws the blocks that exist. The record's loadStatus links these steps, since SetUI
 * skips the members of a record it has finished. Blocks and data are matched by position: own
 * slots first, then sub slots, with the friend last. Taps leave through Owner, which finds the
 * list view's interface.
 */
#include "outgame/party/page/party_list_prefab.h"

#include "base/format.h"
#include "base/seq.h"
#include "core/constants/common_const.h"
#include "core/localize/localize_manager.h"
#include "data/master/evolution_repositories.h"
#include "data/master/formation_repositories.h"
#include "data/player/deck_repositories.h"
#include "data/player/records/deck_records.h"
#include "engine/ui/ui_image.h"
#include "outgame/party/formation/formation_status.h"
#include "outgame/party/rules/party_logic.h"
#include "outgame/party/rules/party_strength_logic.h"
#include "screen/format/format_utility.h"
#include "screen/show_picture.h"
#include "screen/view_entity.h"

namespace Lumo {
namespace {

using PartyData = PartyListPrefab::ClassPartyData;

bool HasFormation(PageMode mode) {
  return mode == PageMode::Pvp || mode == PageMode::ChallengeCup || mode == PageMode::LimtedArena;
}

Shared<UserFormationDataRecord> FormationOf(const PartyData& data) {
  return UserFormationDataModelRepository::Instance()->GetByFormationDataId(data.iUserFormationDataId);
}

// The image stays hidden until its picture is there.
void setImageIcon(const Ref<UiImage>& image, const std::string& path) {
  image->SetSprite(nullptr);
  ShowPicture(image, path);
}

// A row names one bonus at most: atk 5 with def 3 gives "ATK5%上昇". An absent row, or one without a
// positive value, gives the empty text.
std::string RowBonusText(const std::optional<FormationStatusData::Status>& status) {
  if (status && status->atk > 0) return Localize("ATK{0}%上昇", status->atk);
  return status && status->def > 0 ? Localize("DEF{0}%上昇", status->def) : "";
}

}  // namespace

void PartySkillSetting::SetSkillText(const std::string& name, const std::string& description) {
  textSkillName->SetText(name);
  textSkillDescription->SetText(description);
}

Shared<PartyData> PartyData::Of(const Shared<PartyDataEntity>& deckData, int maxCost, bool showFriendNum,
                                int splitSlotNum) {
  const auto data = MakeShared<PartyData>();
  // A negative deck index marks a placeholder page, whose record keeps loadStatus Init and gets
  // empty slots in Deck mode alone.
  if (deckData->deckIndex < 0) {
    data->SetEmptyData(QuestPartySingleton::Instance()->pageMode);
  } else {
    data->InitClassPartyData(deckData, maxCost, showFriendNum, splitSlotNum);
  }
  return data;
}

void PartyData::InitClassPartyData(const Shared<PartyDataEntity>& deckData, int maxCost, bool showFriendNum,
                                   int splitSlotNum) {
  // Going back to Ready lets SetUI draw the members again when a record that was already drawn is
  // filled anew.
  loadStatus = DeckLoadStatus::Ready;
  strLeaderSkillName = deckData->skillName;
  strLeaderSkill = deckData->skillNote;
  strFriendSkillName = deckData->friendSkillName;
  strFriendSkill = deckData->friendSkillNote;
  iDeckIndexId = deckData->deckIndex;
  iDeckId = deckData->deck->deckDataId;
  iCost = PartyLogic::GetPartyCost(deckData);
  iCostMax = maxCost;
  isShowFriendNum = showFriendNum;
  iSplitSlotNum = splitSlotNum;
  deckLeaderCharcterMstId = deckData->GetLeaderCharacterMstId();
  iSkillEffect = deckData->partyEffectValue;
  iUserFormationDataId = deckData->deck->userFormationDataId;
  addCardData(deckData);
  exListBlockData = deckData->exCardEntityList;
  // This reads listBlockData, so it has to come after addCardData.
  isSetAllGearCard = checkSetAllGearCard();
  iPartyStrength = PartyStrengthLogic::CalcPartyTotalStrength(deckData);
}

void PartyData::addCardData(const Shared<PartyDataEntity>& deckData) {
  // The start slots are laid out empty first, so a slot missing from the entity leaves a gap and
  // the later ones keep their positions.
  listBlockData.assign(CommonConst::SET_SLOT_NUM, {});
  subListBlockData.clear();
  ClassCardBlockData friendBlock;
  for (const auto& slot : deckData->slotDataList) {
    const auto block = ClassCardBlockData::Of(*slot, deckData->deckIndex);
    if (slot->IsFriendData()) {
      friendBlock = block;
    } else if (slot->slotIndex >= CommonConst::DECKINDEX_SUB_DATA) {
      subListBlockData.push_back(block);
    } else if (slot->slotIndex >= CommonConst::DECKINDEX_LEADER) {
      // Slot indices count from 1 and positions from 0, so slot 3 lands at position 2. An index
      // beyond the start slots makes at() throw.
      listBlockData.at(slot->slotIndex - 1) = block;
    }
  }
  seq::Append(listBlockData, subListBlockData);
  // The friend's block goes in last, wherever its slot came in the entity's list, because
  // LabelBlocks gives the friend label to the last block.
  listBlockData.push_back(friendBlock);
}

void PartyData::SetEmptyData(PageMode pageMode) {
  if (pageMode != PageMode::Deck) return;
  listBlockData.assign(CommonConst::DECKTYPE_SLOT_NUM, {});
  // The flag makes the block view hide this last block, as a friend without a character is not
  // shown.
  listBlockData.back().isFriend = true;
}

bool PartyData::checkSetAllGearCard() const {
  // Sub slots count as well, since addCardData has appended them to the same list; the friend's
  // slot is exempt.
  return seq::All(listBlockData, [](const auto& block) { return block.isFriend || !block.cardGear.isNull; });
}

void PartyListPrefab::SetUI(const Data& data, PageMode pageMode, int questRecommendStrength) {
  ShowExIconAndFormationIcon(data, pageMode);
  // The Ex card and formation icons are refreshed on every call, but a finished record skips the
  // costlier member work. Changes made to such a record show up through UpdateUI.
  if (data->loadStatus == DeckLoadStatus::Finish) return;
  MakeBlocks(*data);
  UpdateUI(data, pageMode);
  data->loadStatus = DeckLoadStatus::Finish;
  // With separators, as the members' figures on the same page.
  textPartyStrength->SetText(FormatUtility::ToStringNumber(data->iPartyStrength));
  textPartyStrength->color =
      data->iPartyStrength > questRecommendStrength ? ViewEntity::colorBaseValue : ViewEntity::colorNgValue;
}

void PartyListPrefab::MakeBlocks(const ClassPartyData& data) {
  const bool isSplit = data.iSplitSlotNum > 0;
  subPane->SetActive(isSplit);
  // Without a split the start pane takes the full width; with one it ends where the sub pane
  // begins.
  startPane->SetAnchors({}, {isSplit ? subPane->AnchorMin().x : 1, 1});
  // Blocks are only added, never removed, so a page that is drawn again reuses those it has.
  while (seq::Size(listCardBlock) < CommonConst::DECKTYPE_SLOT_NUM + seq::Size(data.subListBlockData)) {
    // With iSplitSlotNum 5, blocks 0 to 4 go to the front grid and the later ones to the back
    // grid. The choice is made once, when the block is created.
    const bool isBehind = isSplit && seq::Size(listCardBlock) >= data.iSplitSlotNum;
    listCardBlock.push_back(Instantiate<PartyListPrefabCardBlockView>(
        objCardBlockPrefab, isBehind ? transGridCardBackBlock : transGridCardBlock));
    listCardBlock.back()->ParentPartyListPrefab = this;
  }
}

void PartyListPrefab::UpdateUI(const Data& data, PageMode pageMode) {
  // Null is replaced by an empty record, so GetData can be read without a check. UpdateSkillView
  // below still gets the original pointer, because null is what hides the skill area.
  deckData = data ? data : MakeShared<ClassPartyData>();
  LabelBlocks(deckData->iSplitSlotNum);
  for (size_t i = 0; i < listCardBlock.size(); ++i)
    listCardBlock[i]->SetUI(i < deckData->listBlockData.size() ? deckData->listBlockData[i] : ClassCardBlockData());
  UpdateSkillView(data, pageMode);
}

void PartyListPrefab::LabelBlocks(int splitSlotNum) {
  // At least one block must exist, or at() throws, so MakeBlocks has to have run before any
  // UpdateUI.
  listCardBlock.at(0)->SetActiveLeader(true);
  for (int i = 1; i < seq::Size(listCardBlock) - 1; ++i) {
    // Without a split, position 1 is labelled "2nd" and so on. With a split of 5, position 4 is
    // "5th" and position 5 becomes 5 - 5 + 1, "Sub1".
    if (splitSlotNum < 1 || i < splitSlotNum) {
      listCardBlock[i]->SetActiveCardBlock(true, i + 1);
    } else {
      listCardBlock[i]->SetSetActiveSubCardBlock(true, i - splitSlotNum + 1);
    }
  }
  listCardBlock.back()->SetActiveFriend(true);
}

void PartyListPrefab::UpdateSkillView(const Data& data, PageMode pageMode) {
  objSkill->SetActive(data != nullptr);
  if (!data) return;
  SetSkill(leaderSkillSetting, data->strLeaderSkillName, data->strLeaderSkill);
  SetSkill(friendSkillSetting, data->strFriendSkillName, data->strFriendSkill);
  objFormationBlock->SetActive(HasFormation(pageMode));
  if (HasFormation(pageMode)) tickerFormation->SetUI(FormationText(*data));
}

void PartyListPrefab::SetSkill(const Ref<PartySkillSetting>& setting, const std::string& name,
                               const std::string& description) {
  // The description alone decides visibility: a skill with a name but no description is hidden.
  setting->SetActive(!description.empty());
  setting->SetSkillText(name, description);
}

std::string PartyListPrefab::FormationText(const ClassPartyData& data) {
  // The formation's bonuses are shown just for a party with a character in every own slot;
  // otherwise, or when no formation is found, the text is "-".
  const auto owned = data.isSetAllGearCard ? FormationOf(data) : nullptr;
  const auto master =
      owned ? FormationMstModelRepository::Instance()->GetSingleByMstId(owned->formationMstId) : nullptr;
  if (!master) return "-";
  const FormationStatusData status = PartyLogic::GetFormationStatusData(data.iUserFormationDataId);
  return Localize("前列{0} {1}, 後列{2} {3}", master->front, RowBonusText(status.frontStatus), master->back,
                  RowBonusText(status.backStatus));
}

void PartyListPrefab::ShowExIconAndFormationIcon(const Data& data, PageMode pageMode) {
  SetAvtiveExAndFormationButton(HasFormation(pageMode));
  // Past this point data is dereferenced, so it must not be null in the modes that have a
  // formation.
  if (!HasFormation(pageMode)) return;
  // The Ex button is disabled for a limited arena defence deck and enabled in the other cases that
  // reach this line.
  objButtonEX->interactable =
      !(pageMode == PageMode::LimtedArena && QuestPartySingleton::Instance()->isLimitedArenaDefenceDeck);
  // Just the first Ex card is shown; an empty list gives null, which switches to the empty mark.
  ShowExCard(seq::FirstOrDefault(data->exListBlockData));
  const auto formation = FormationOf(*data);
  setImageIcon(imageFormationIcon, formation ? CommonConst::GetFormationIconPath(formation->formationMstId) : "");
}

void PartyListPrefab::ShowExCard(const Shared<CardDetailParamEntity>& card) {
  objExCardEmpty->SetActive(!card);
  objExCardInfoRoot->SetActive(card != nullptr);
  if (!card) return setImageIcon(imageExCardIcon, "");
  // The picture depends on the evolution level, so it comes from the evolution row and not from
  // the card itself.
  const auto stage = EvolutionCardMstModelRepository::Instance()->GetBySerialAndEvolutionLevelCache(
      card->serial, card->evolutionLevel);
  setImageIcon(imageExCardIcon, CommonConst::GetClipImagePath(stage->image));
  textLevelExCard->SetText(ToText(card->currentLevel));
  rarityPartsExCard->SetRarity(card->rarity, card->rareBreakLevel);
  elementPartsExCard->SetElement(card->attribute);
}

void PartyListPrefab::SetCost(int cost, int costMax) {
  textCostNumerator->SetText(ToText(cost));
  textCostDenominator->SetText(ToText(costMax));
}

void PartyListPrefab::SetActiveStatus(bool isActive) {
  for (const auto& block : listCardBlock) block->SetActiveStatus(isActive);
}

void PartyListPrefab::SetAvtiveExAndFormationButton(bool isActive) {
  // The parent is switched too, so anything else placed under it appears and disappears with the
  // two buttons.
  objButtonExBg->Parent()->SetActive(isActive);
  objButtonExBg->SetActive(isActive);
  objButtonFormationBg->SetActive(isActive);
}

void PartyListPrefab::ChangeBasePartyMask(bool isBase) {
  basePartyListMask->SetActive(isBase);
  subPartyListMask->SetActive(!isBase);
}

void PartyListPrefab::SetFrontStartDeck(bool hide) {
  // Only true has an effect; false leaves both grids as they are.
  if (!hide) return;
  transGridCardBlock->SetActive(true);
  transGridCardBackBlock->SetActive(false);
}

IPartyInterface& PartyListPrefab::Owner() const {
  // The interface is looked up on each call, so a changed ParentObjView takes effect at the next
  // tap. A view without the interface raises a null reference error here.
  IPartyInterface* const owner = ParentObjView->FindInterface<IPartyInterface>();
  if (!owner) ThrowNullReference(typeid(owner));
  return *owner;
}

}  // namespace Lumo
