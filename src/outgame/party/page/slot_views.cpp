/*
 * Puts the data of a place into the character and item slots of a party page. A place marked
 * isNull shows the empty well, and a filled one its picture or icon with level, stats and bonus
 * marks. Marks reach the character slot through ShowMarks, whichever source they come from, while
 * the item slot hands them to an icon that it makes once and then reuses.
 */
#include "outgame/party/page/slot_views.h"

#include "base/format.h"
#include "base/seq.h"
#include "data/entity/arena_entities.h"
#include "data/entity/party/quest_party_singleton.h"
#include "screen/card/card_icon_generator.h"
#include "theme/art.h"

namespace Lumo {
namespace {

void ShowStatus(StatusParts& parts, const PartyCardData& place) {
  if (place.isNull) return parts.SetStatusNull();
  const ClassCardCommonData& card = *place.cardData;
  // Permanent and event bonuses are shown as one sum: 100 and 20 appear as 120. No speed bonus is
  // read from the card.
  parts.SetStatus(card.iLv, card.iHp, card.iAtk, card.iDef, card.iSpd, card.iHpBonus + card.iHpEventBonus,
                  card.iAtkBonus + card.iAtkEventBonus, card.iDefBonus + card.iDefEventBonus, 0);
}

// The campaign of the regular arena whose party is being edited; the marks of its places say which cards it names.
Shared<CampaignEntity> ArenaCampaign() {
  const auto& entry = QuestPartySingleton::Instance()->pvpParameter;
  return entry ? entry->ArenaCampaignData : nullptr;
}

std::vector<EventEffectPartsData> Marks(const SharedList<EventSpecialEffectMstRecord>& effects) {
  return seq::Select(effects, [](const auto& effect) { return EventEffectPartsData(*effect); });
}

}  // namespace

void CharacterSlot::SetupData(const PartyCardData& place) {
  // These switches come before the early return, so a slot that loses its card also loses the old
  // picture and stats.
  objBlank->SetActive(place.isNull);
  objCharacter->SetActive(!place.isNull);
  ShowStatus(*statusParts, place);
  if (place.isNull) return;
  const ClassCardCommonData& card = *place.cardData;
  // A card with any rare break takes that look whatever its rarity; the rarity marks below still
  // get both values.
  const int look = card.iRareBreak > 0 ? Art::kRareBreak : card.iRare;
  imageGround->SetSprite(Art::RarityGround(look));
  imageFrame->SetSprite(Art::RarityFrame(look));
  cardBaseViewCharacter->SetUI(place.cardData);
  // The place's own effects replace the sums of the card's rules; the two are not added together.
  std::vector<EventEffectPartsData> marks =
      place.lstEventEffect.empty() ? EventEffectGroupParts::SumsOf(card.ruleEffectList) : Marks(place.lstEventEffect);
  // The regular arena's campaign shows beside the other bonuses, as the cup's rules show theirs.
  if (place.isCampaignPvp) {
    if (const auto campaign = ArenaCampaign()) marks.push_back(EventEffectPartsData::OfCampaign(*campaign));
  }
  ShowMarks(marks);
  textLevel->SetText(ToText(card.iLv));
  rarityParts->SetRarity(card.iRare, card.iRareBreak);
  elementParts->SetElement(card.Attribute);
}

void CharacterSlot::SetEventEffectGroupParts(const SharedList<EventSpecialEffectMstRecord>& effects) {
  // Replaces the whole set, including a campaign mark that SetupData has put there.
  ShowMarks(Marks(effects));
}

void CharacterSlot::SetRuleBonusEffect(const SharedList<CardDetailParamEntity::EventRule>& rules) {
  ShowMarks(EventEffectGroupParts::SumsOf(rules));
}

void CharacterSlot::ShowMarks(const std::vector<EventEffectPartsData>& marks) {
  eventEffectGroupParts->SetActive(!marks.empty());
  if (!marks.empty()) eventEffectGroupParts->SetUI(marks);
}

void MagicItemSlot::SetupData(const PartyCardData& place) {
  ShowStatus(*statusParts, place);
  iBonusIconList = place.cardData->lstEventEffect;
  if (place.isNull) return Hide();
  ShowIcon(place.cardData);
  // These must follow ShowIcon, which makes the icon if there is none and ends by switching its
  // extras off.
  cardIconBaseView->SetActiveEventEffect(place.lstEventEffect);
  cardIconBaseView->SetActiveCampaignPvp(place.isCampaignPvp);
}

void MagicItemSlot::SetupData(const Shared<ClassCardCommonData>& commonData) {
  // The icon is drawn from the detail entity, so a card without one counts as an empty place.
  if (!commonData || !commonData->cardDetailParamEntity) return Hide();
  ShowIcon(ClassCardCommonData::Of(commonData->cardDetailParamEntity));
}

void MagicItemSlot::ShowIcon(const Shared<ClassCardCommonData>& data) {
  objBg->SetActive(false);
  transIconCover->SetActive(true);
  if (cardIconBaseView) {
    cardIconBaseView->SetUI(data);
  } else {
    cardIconBaseView = CardIconGenerator::GenerateCard(transIconCover, data)->GetComponent<CardIconBaseView>();
  }
  cardIconBaseView->SetActiveAll(false);
}

void MagicItemSlot::Hide() {
  // The icon object stays under the hidden cover, ready for the next ShowIcon.
  transIconCover->SetActive(false);
  objBg->SetActive(true);
}

void MagicItemSlot::SetStatusActivity(bool isActive) {
  statusParts->SetActive(isActive);
  if (!cardIconBaseView) return;
  cardIconBaseView->SetActiveLv(!isActive);
  // The marks give way to the stats and come back from iBonusIconList, which SetupData has kept
  // for this.
  cardIconBaseView->SetActiveEventEffect(isActive ? SharedList<EventSpecialEffectMstRecord>() : iBonusIconList);
}

}  // namespace Lumo
