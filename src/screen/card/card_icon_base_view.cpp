/*
 * Copies a card's detail into a flat ClassCardCommonData record and draws the small icon from it.
 * SetUI keeps the record in commonData, which the drawing steps, the sort view and the level text
 * all read afterwards. SetUISortMode then lets OnFrame swap the level for the sorted value, timed
 * by the clock in ViewEntity so that icons in a list change together. The marks handled by
 * ShowMark are built on first use, so code that touches them has to allow for a null object.
 */
#include "screen/card/card_icon_base_view.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>

#include "base/format.h"
#include "base/seq.h"
#include "screen/effect/event_effect_parts.h"
#include "screen/show_picture.h"
#include "screen/view_entity.h"
#include "theme/art.h"
#include "theme/palette.h"

namespace Lumo {
namespace {

constexpr Color kMaxLevelColor = {1, 0.7f, 0, 1};
constexpr int kBrightStarRarity = 5;

}  // namespace

// An unknown name becomes Nothing, for which SetUIBg keeps the plain rarity background.
CharacterSeries ToCharacterSeries(const std::string& name) {
  return ParseEnum<CharacterSeries>(name).value_or(CharacterSeries::Nothing);
}

Shared<ClassCardCommonData> ClassCardCommonData::Of(const Shared<CardDetailParamEntity>& data, bool isFriend) {
  const auto record = MakeShared<ClassCardCommonData>();
  record->InitData(data, isFriend);
  return record;
}

// `data` must not be null. iNum is not set here and stays 0, so the icon shows a level unless the
// caller fills in a count afterwards.
void ClassCardCommonData::InitData(const Shared<CardDetailParamEntity>& data, bool isOthers) {
  const CardDetailParamEntity& card = *data;
  iCardDataId = card.cardDataId;
  iCardMstId = card.cardMstId;
  strCardPath = card.cardIconImageName;
  iNo = card.cardNo;
  iLv = card.currentLevel;
  Attribute = card.attribute;
  iRare = card.rarity;
  iCost = card.cost;
  iEvolution = card.evolutionLevel;
  iLimitBreak = card.limitBreakLevel;
  iRareBreak = card.rareBreakLevel;
  iHp = card.TotalHp();
  iAtk = card.TotalAttack();
  iDef = card.TotalDefence();
  iSpd = card.TotalSpeed();
  // The bonuses stay in fields of their own; SortedValue adds them to the stat when a list is
  // sorted by it.
  iHpBonus = card.hpBonus;
  iAtkBonus = card.attackBonus;
  iDefBonus = card.defenceBonus;
  iHpEventBonus = card.hpEventBonus;
  iAtkEventBonus = card.attackEventBonus;
  iDefEventBonus = card.defenceEventBonus;
  fCritical = static_cast<float>(card.TotalCriticalRate());
  fCriticalDamage = static_cast<float>(card.TotalCriticalRateDamage());
  type = card.type;
  charaType = card.characterMstId;
  series = ToCharacterSeries(card.series);
  isNew = card.newFlg;
  isLock = card.lockFlg;
  isDeckUse = card.deckFlg;
  isFriend = isOthers;
  isLvMax = card.IsMaxLevel();
  isEventEffect = card.eventEffectFlg;
  lstEventEffect = card.lstEventEffect;
  isLimitation = card.limitationFlg;
  isRuleParameter = !card.eventRuleList.empty();
  ruleEffectList = card.eventRuleList;
  iExpertLv = card.expertLv;
  baseCardMstRecord = card.GetCardMstDataOfBaseCard();
  specialAbilityDataList = card.specialAbilityDataList;
  cardDetailParamEntity = data;
}

// A null record leaves the icon showing what it had.
void CardIconBaseView::SetUI(const Shared<ClassCardCommonData>& data, bool isShowingLv) {
  if (!data) return;
  commonData = data;
  // Switched on before the picture is requested: the callback switches it off, and would be undone
  // if it ran first.
  objLoadingIcon->SetActive(!data->strCardPath.empty());
  ShowPicture(imageChara, data->strCardPath, Guard([this] { objLoadingIcon->SetActive(false); }));
  // The attribute step must come before the rarity step, which may hide the attribute frame again.
  // With attribute 3 and rarity -1 the frame is switched on here and off by SetUIRarity.
  SetUIAttribute();
  SetUIRarity();
  SetUIBg();
  SetActiveNew(data->isNew);
  SetActiveLock(data->isLock);
  SetActiveInDeck(data->isDeckUse);
  // A count wins over the level: iNum 3 shows ×3 whatever isShowingLv says. While the sort view is
  // on, ChangeView picks the text again on the next frame.
  data->iNum < 1 ? ShowLevel(isShowingLv && data->iLv != -1) : ShowCount();
  SetExpertLv(data->iExpertLv);
  // Event effects and rules share eventEffectGroupParts. This call hides the group when there are
  // no effects, so SetActiveRule must follow to show it again for a card that has only rules.
  SetActiveEventEffect(data->lstEventEffect);
  SetActiveLimitation(data->isLimitation);
  SetActiveRule(data->ruleEffectList);
  // The record says nothing of the campaign, so a reused icon drops the mark here, and a caller
  // that wants it must ask after SetUI.
  SetActiveCampaignPvp(false);
}

void CardIconBaseView::SetUIAttribute() {
  const int attribute = static_cast<int>(commonData->Attribute);
  const bool hasAttribute = (attribute >= 1 && attribute <= 10) || attribute == 99;
  imageAttributeFrame->SetActive(hasAttribute);
  if (!hasAttribute) return;
  imageAttribute->SetSprite(ViewEntity::Instance()->GetAttributeSprite(commonData->Attribute));
  // The advantage picture repeats the attribute's sprite, and OnFrame fades and scales it
  // separately.
  imageAttributeAdvantage->SetSprite(imageAttribute->GetSprite());
}

void CardIconBaseView::SetUIRarity() {
  const ViewEntity& shared = *ViewEntity::Instance();
  const int rarity = commonData->iRare;
  // Guards the direct index into spriteIconFrameRarity below; a rarity outside it hides both
  // frames.
  const bool isKnown = rarity >= 0 && rarity < seq::Size(shared.spriteIconFrameRarity);
  imageFrame->SetActive(isKnown);
  if (!isKnown) return imageAttributeFrame->SetActive(false);

  const bool isRaised = commonData->iRareBreak >= 1;
  // A record need not come from a detail entity, so a missing one counts as not super awakened.
  const bool isSuperAwakened =
      commonData->cardDetailParamEntity && commonData->cardDetailParamEntity->superEvolutionLevel > 0;
  imageFrame->SetSprite(isRaised ? shared.spriteIconFrameRareBreak : shared.spriteIconFrameRarity[rarity]);
  // Super awakening goes before a rarity break here, while the card frame above looks at the break
  // alone. A card with both gets the rare break frame and the super evolution attribute frame.
  imageAttributeFrame->SetSprite(isSuperAwakened ? shared.spriteIconSuperEvolutionAttributeFrame
                                 : isRaised      ? shared.spriteIconAttributeFrameRareBreak
                                                 : ViewEntity::Pick(shared.spriteIconAttributeFrame, rarity));
  // A card's rarity is its number of stars, from 1, as in the tables and every other view of a card.
  const Shared<Sprite> star = Art::RarityStar(rarity >= kBrightStarRarity);
  // Rarity 3 lights stars 0, 1 and 2. Rarity 5 lights five, all with the bright sprite.
  for (int i = 0; i < seq::Size(imageIconRare); ++i) {
    imageIconRare[i]->SetActive(i < rarity);
    imageIconRare[i]->SetSprite(star);
  }
}

void CardIconBaseView::SetUIBg() {
  const ViewEntity& shared = *ViewEntity::Instance();
  const ClassCardCommonData& card = *commonData;
  const auto character = static_cast<size_t>(card.charaType);
  // Only gear cards have a character background. The cast to size_t turns a negative id into a
  // huge one, so the single comparison rejects both ends.
  const bool isCharacter = card.type == CardType::gear && character < shared.classGearSprite.size();
  // The rarity background is set first as the fallback; the character's own replaces it at the end
  // if the card has a series.
  imageBg->SetSprite(ViewEntity::Pick(shared.spriteIconBgRarity, card.iRare));
  imageBgMask->SetActive(isCharacter && card.iEvolution == kHighestAwakening);
  if (!isCharacter) return;
  const ViewEntity::ClassGearSprite& own = shared.classGearSprite[character];
  imageBgMask->SetSprite(own.spriteBgMask);
  if (card.series == CharacterSeries::Nothing) return;
  // The base card's rarity picks the picture where it is known: with iRare 5 and a base rarity of
  // 4, entry 4 is used.
  imageBg->SetSprite(
      ViewEntity::Pick(own.spriteBg, card.baseCardMstRecord ? card.baseCardMstRecord->rarity : card.iRare));
}

void CardIconBaseView::ShowLevel(bool isShown) {
  SetActiveNum(false);
  SetActiveLv(isShown);
  textLv->SetText(Format("Lv.{0}", commonData->iLv));
  textLv->color = commonData->isLvMax ? kMaxLevelColor : Color::White();
}

// Below 1 the count is hidden too, so in NUM mode such a card shows neither number.
void CardIconBaseView::ShowCount() {
  SetActiveLv(false);
  SetActiveNum(commonData->iNum >= 1);
  textNum->SetText(Format("×{0}", commonData->iNum));
}

void CardIconBaseView::SetUISortMode(SortVisibleMode mode) {
  sortMode = mode;
  // Modes before COST keep the plain level, and NUM shows a steady count. CARD_BONUS passes the
  // test but has no SortedValue, so the level stands in both phases.
  SetActiveTextAnim(mode >= SortVisibleMode::COST && mode != SortVisibleMode::NUM);
  // Must follow SetActiveTextAnim, which can turn the text white; ShowLevel then gives a card at
  // its highest level its colour back.
  ChangeView();
}

// An empty result tells ChangeView to show the level. For HP 1000 with bonuses of 50 and 20 the
// text is 1070.
std::optional<std::string> CardIconBaseView::SortedValue() const {
  const ClassCardCommonData& card = *commonData;
  switch (sortMode) {
    case SortVisibleMode::COST:
      return ToText(card.iCost);
    case SortVisibleMode::EVOLUTION:
      return ToText(card.iEvolution);
    case SortVisibleMode::LIMIT_BREAK:
      return ToText(card.iLimitBreak);
    case SortVisibleMode::HP:
      return ToText(card.iHp + card.iHpBonus + card.iHpEventBonus);
    case SortVisibleMode::ATK:
      return ToText(card.iAtk + card.iAtkBonus + card.iAtkEventBonus);
    case SortVisibleMode::DEF:
      return ToText(card.iDef + card.iDefBonus + card.iDefEventBonus);
    case SortVisibleMode::SPD:
      return ToText(card.iSpd);
    case SortVisibleMode::CTR:
      return ToText(card.fCritical);
    case SortVisibleMode::CTD:
      return ToText(card.fCriticalDamage);
    default:
      return std::nullopt;
  }
}

void CardIconBaseView::ChangeView() {
  if (sortMode == SortVisibleMode::NUM) return ShowCount();
  const std::optional<std::string> value = isViewingLv ? SortedValue() : std::nullopt;
  if (!value) return ShowLevel(commonData->iLv != -1);
  // The value borrows the level's text object and leaves its visibility as it was.
  textLv->SetText(*value);
  textLv->color = Color::White();
}

void CardIconBaseView::OnFrame() {
  // Icons with nothing to animate leave at once, which matters in long lists.
  if ((!isChangeSortView && !isAdvantageAttrAnime) || !ViewEntity::HasInstance()) return;
  const ViewEntity& clock = *ViewEntity::Instance();
  if (isChangeSortView) {
    isViewingLv = clock.GetBaseCardTextViewing();
    ChangeView();
    // Comes after ChangeView, which assigns a whole colour, alpha included, and would wipe out the
    // fade.
    textLv->SetAlpha(clock.GetBaseCardTextAlpha());
  }
  if (isAdvantageAttrAnime) {
    imageAttributeAdvantage->SetAlpha(clock.GetBaseAdvantageAttrImageAlpha());
    imageAttributeAdvantage->Object()->SetLocalScale(clock.GetBaseAdvantageAttrImageScale());
  }
}

void CardIconBaseView::SetActiveAll(bool isActive) {
  SetActiveNew(isActive);
  SetActiveLock(isActive);
  SetActiveInDeck(isActive);
  SetActiveCover(isActive);
  isChangeIconFadeAnime = isActive;
}

// White is the uncovered state. isAllBlack counts only while isActive is true.
void CardIconBaseView::SetActiveCover(bool isActive, bool isAllBlack) {
  constexpr Color colorMask = Color::Gray();
  for (const Ref<UiImage>& image : imageMask)
    image->color = !isActive ? Color::White() : isAllBlack ? Color::Black() : colorMask;
}

// The level is kept even when its mark has not been built; ShowMark writes it into the text once
// that exists.
void CardIconBaseView::SetExpertLv(int level) {
  expertLv = level;
  if (textExpertLv) textExpertLv->SetText(ToText(expertLv));
}

void CardIconBaseView::ShowMark(Mark mark, bool isActive) {
  // A reference to the member itself. Building MarkLayout has to fill that member, since PlaceMark
  // searches the members for the new mark and SetActive below goes through it.
  Ref<SceneObject>& object = MarkObject(mark);
  if (!object && !isActive) return;
  if (!object) {
    PlaceMark(Instantiate(MarkLayout(mark), Object()));
    if (mark == Mark::ExpertLv) SetExpertLv(expertLv);
  }
  object->SetActive(isActive);
  // Either mark may be built or switched last, so both bring the spacing up to date.
  if (mark == Mark::New || mark == Mark::InDeck) KeepTopMarksApart();
}

// NEW stands at the top, between the attribute and 編成中, with no room for both: 編成中 steps down while NEW shows.
void CardIconBaseView::KeepTopMarksApart() {
  if (objInDeckBelowNew) objInDeckBelowNew->SetActive(objIconNew && objIconNew->IsActiveSelf());
}

Ref<SceneObject>& CardIconBaseView::MarkObject(Mark mark) {
  switch (mark) {
    case Mark::ExpertLv:
      return objExpertLv;
    case Mark::InDeck:
      return objIconDeckUse;
    case Mark::Campaign:
      return objIconCampaign;
    case Mark::Limitation:
      return objIconLimitation;
    case Mark::New:
      return objIconNew;
  }
  throw std::invalid_argument("No such mark");
}

// Right after the nearest one before it in the order that the layout once declared them all in.
void CardIconBaseView::PlaceMark(const Ref<SceneObject>& mark) {
  // Keep this in the drawing order. The lock and the event group are there from the start, the
  // rest may be null.
  const std::vector<Ref<SceneObject>> order = {
      objIconLock,     objExpertLv,       objIconDeckUse, eventEffectGroupParts->Object(),
      objIconCampaign, objIconLimitation, objIconNew};
  const auto own =
      std::ranges::find_if(order, [&](const Ref<SceneObject>& object) { return object.Get() == mark.Get(); });
  // Walks back from the mark's own place past those not yet built. For NEW with no campaign or
  // limitation mark it stops at the event group. The lock comes first and is no Mark, so the
  // search always finds something.
  const auto before = std::find_if(std::make_reverse_iterator(own), order.rend(),
                                   [](const Ref<SceneObject>& object) { return static_cast<bool>(object); });
  mark->SetSiblingIndex((*before)->SiblingIndex() + 1);
}

void CardIconBaseView::SetActiveEventEffect(const SharedList<EventSpecialEffectMstRecord>& lstEventEffect) {
  eventEffectGroupParts->SetActive(!lstEventEffect.empty());
  if (!lstEventEffect.empty()) eventEffectGroupParts->SetUI(lstEventEffect);
}

void CardIconBaseView::SetActiveRule(const SharedList<CardDetailParamEntity::EventRule>& eventRules) {
  // Returns without hiding the group, which may be showing event effects.
  if (eventRules.empty()) return;
  eventEffectGroupParts->SetActive(true);
  eventEffectGroupParts->SetUI(eventRules);
}

void CardIconBaseView::SetActiveTextAnim(bool isActive) {
  isChangeSortView = isActive;
  // The fade may stop halfway, so the text gets its full alpha back. The words stay until
  // ChangeView or ShowLevel writes them again.
  if (!isActive) textLv->color = Color::White();
}

void CardIconBaseView::SetActiveAdvantageAttrAnime(bool isActive) {
  isAdvantageAttrAnime = isActive;
  imageAttributeAdvantage->SetActive(isActive);
}

// Call it after SetUI, whose rarity step lights the stars again.
void CardIconBaseView::SetActiveRewardIcon() {
  for (const Ref<UiImage>& star : imageIconRare) star->SetActive(false);
}

}  // namespace Lumo
