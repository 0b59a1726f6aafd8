/*
 * Turns event effects, card rules and campaigns into typed texts and shows them as small marks on
 * a card. The SetUI overloads convert their input to EventEffectPartsData and end in the last one,
 * which fills one mark per entry. A single mark stays visible. Two or more take turns: OnFrame
 * copies the shared text alpha to the current mark, and OnTweenFinished moves on to the next at
 * the end of each cycle.
 */
#include "screen/effect/event_effect_parts.h"

#include "base/seq.h"
#include "core/constants/common_const.h"
#include "core/debug.h"
#include "data/master/records/event.h"
#include "data/player/records/arena_records.h"
#include "screen/show_picture.h"
#include "screen/view_entity.h"
#include "theme/theme.h"

namespace Lumo {
namespace {

using Type = EventEffectType;

// An unlisted number becomes None, which PartsOf refuses and SetUI logs.
Type TypeOfMaster(int effectType) {
  switch (effectType) {
    case CommonConst::EVENT_EFFECT_TYPE_ITEM:
      return Type::DropItemUp;
    case CommonConst::EVENT_EFFECT_TYPE_DMG:
      return Type::DamageUp;
    case CommonConst::EVENT_EFFECT_TYPE_HP:
      return Type::HpUp;
    case CommonConst::EVENT_EFFECT_TYPE_ATK:
      return Type::AtkUp;
    case CommonConst::EVENT_EFFECT_TYPE_DEF:
      return Type::DefUp;
    default:
      return Type::None;
  }
}

Type TypeOfRule(const std::string& ruleType) {
  if (ruleType == CommonConst::EVENT_EFFECT_TYPE_HP_STR_ID) return Type::HpUp;
  if (ruleType == CommonConst::EVENT_EFFECT_TYPE_ATK_STR_ID) return Type::AtkUp;
  if (ruleType == CommonConst::EVENT_EFFECT_TYPE_DEF_STR_ID) return Type::DefUp;
  if (ruleType == CommonConst::EVENT_EFFECT_TYPE_SPD_STR_ID) return Type::SpdUp;
  if (ruleType == CommonConst::EVENT_EFFECT_TYPE_CTR_STR_ID) return Type::CtrUp;
  if (ruleType == CommonConst::EVENT_EFFECT_TYPE_CTD_STR_ID) return Type::CtdUp;
  return Type::None;
}

// Adds a plus only above zero; a negative number brings its own minus.
std::string Percentage(double percent) { return Format("{0}{1}%", percent > 0 ? "+" : "", percent); }

// PartsOf relies on the child order here: the icon is child 0 and the number child 1.
ui::Node MarkOf(Type type) {
  // Indexed by the type's value minus 1, so the order must match EventEffectType from 1 to 8. None
  // must not get here, because at() would throw.
  static constexpr std::array kGlyphs = {Glyph::Gift,   Glyph::Flame, Glyph::Heart,  Glyph::Sword,
                                         Glyph::Shield, Glyph::Wing,  Glyph::Target, Glyph::Bolt};
  return ui::Row(
             {ui::Icon(kGlyphs.at(static_cast<int>(type) - 1), 20, Palette::White), ui::Number().FontSize(17).Grow()})
      .Gap(2)
      .Padding(7, 0)
      .Background(Art::Tag(Hue::Violet))
      .Opacity(0);
}

}  // namespace

EventEffectPartsData::EventEffectPartsData(const EventSpecialEffectMstRecord& effect)
    : EffectType(TypeOfMaster(effect.effectType)),
      EffectValue(effect.effectValue),
      EffectRate(effect.effectRate),
      EffectTargetItemMstId(effect.effectTargetItemMstId),
      ValueColor(ViewEntity::colorNormalValue) {
  // A fixed amount wins over a rate. If neither is above zero, no text is set here.
  if (EffectValue > 0) {
    ValueText = Format("{0}{1}", "+", EffectValue);
  } else if (EffectRate > 0) {
    // Scaled first: subtracting 1 from a factor such as 1.01 would show its rounding error.
    ValueText = Percentage(std::round(EffectRate * 1e8 - 1e8) / 1e6);
  }
}

EventEffectPartsData::EventEffectPartsData(const EventRule& rule)
    : EffectType(TypeOfRule(rule.ruleType)), ValueColor(ViewEntity::colorNormalValue) {
  // The type was just taken from this same rule, so Add accepts it and writes the text.
  Add(rule);
}

EventEffectPartsData& EventEffectPartsData::Add(const EventRule& rule) {
  if (TypeOfRule(rule.ruleType) != EffectType) return *this;
  // Here EffectRate is a sum in percent, not a factor as in a master record: rules of 5 and 10
  // give +15%.
  EffectRate += rule.value;
  ValueText = Percentage(EffectRate);
  return *this;
}

EventEffectPartsData EventEffectPartsData::OfCampaign(const CampaignEntity& campaign) {
  const char* ruleType = campaign.effectType == "ATK_UP"   ? CommonConst::EVENT_EFFECT_TYPE_ATK_STR_ID
                         : campaign.effectType == "DEF_UP" ? CommonConst::EVENT_EFFECT_TYPE_DEF_STR_ID
                                                           : "";
  // The campaign's value is a fraction and the rule's a whole percent. Rounding matters because a
  // product such as 0.29 * 100 can fall just under 29, which a plain cast would cut to 28.
  return EventEffectPartsData(
      EventRule{.ruleType = ruleType, .value = static_cast<int>(std::lround(campaign.effectValue * 100))});
}

// Narrow enough to leave a card icon's lock beside it.
ui::Node EventEffectGroupParts::Layout() { return ui::Stack().Size(80, 26); }

void EventEffectGroupParts::SetUI(const SharedList<EventSpecialEffectMstRecord>& effectMstRecordList) {
  SetUI(seq::Select(effectMstRecordList, [](const auto& effect) { return EventEffectPartsData(*effect); }));
}

void EventEffectGroupParts::SetUI(const SharedList<CardDetailParamEntity::EventRule>& eventRules) {
  SetUI(SumsOf(eventRules));
}

std::vector<EventEffectPartsData> EventEffectGroupParts::SumsOf(
    const SharedList<CardDetailParamEntity::EventRule>& eventRules) {
  std::vector<EventEffectPartsData> sums;
  for (const auto& [ruleType, rules] : seq::GroupBy(eventRules, [](const auto& rule) { return rule->ruleType; })) {
    sums.emplace_back(*rules.front());
    // Starts at 1 because the first rule is already counted by the constructor above.
    for (size_t i = 1; i < rules.size(); ++i) sums.back().Add(*rules[i]);
  }
  return sums;
}

void EventEffectGroupParts::SetUI(const std::vector<EventEffectPartsData>& effectDatas) {
  // Marks are hidden and kept for reuse; the loop below switches on the ones needed.
  for (const EventEffectParts& parts : effectPartsList) parts.canvasGroup->SetActive(false);
  activeEffectPartsList.clear();
  // The old index could lie beyond the end of the new, shorter list.
  currentIndex = 0;
  for (const EventEffectPartsData& data : effectDatas) {
    // Used only within this pass, since the next PartsOf call may add to the list.
    const EventEffectParts* parts = PartsOf(data.EffectType);
    if (!parts) {
      Debug::LogErrorFormat("特効タイプ表示用Partsが見つかりません Type = {0}", data.EffectType);
      continue;
    }
    parts->canvasGroup->SetActive(true);
    parts->canvasGroup->alpha = 0;
    parts->textValue->SetText(data.ValueText);
    parts->textValue->color = data.ValueColor;
    // Replaces the gift glyph with a picture of the item that drops more often.
    if (data.EffectType == Type::DropItemUp)
      ShowPicture(parts->imageIcon, CommonConst::GetThumbnailImagePath(data.EffectTargetItemMstId));
    activeEffectPartsList.push_back(parts->canvasGroup);
  }

  doSync = activeEffectPartsList.size() >= 2;
  Event<>& cycleEnd = ViewEntity::Instance()->OnTextAnimationEnd;
  // Removed first, so that repeated calls do not subscribe twice and a change to fewer than two
  // marks ends the subscription.
  cycleEnd.Remove(Method(this, &EventEffectGroupParts::OnTweenFinished));
  if (doSync) cycleEnd.Add(Method(this, &EventEffectGroupParts::OnTweenFinished));
  // OnFrame leaves a lone mark alone, so it has to be made visible here.
  if (activeEffectPartsList.size() == 1) activeEffectPartsList.front()->alpha = 1;
}

// Finds the mark for a type or creates it on first use, so each type has one mark in this group.
const EventEffectParts* EventEffectGroupParts::PartsOf(EventEffectType type) {
  if (type == Type::None) return nullptr;
  if (const auto made = std::ranges::find(effectPartsList, type, &EventEffectParts::effectType);
      made != effectPartsList.end())
    return &*made;
  const Ref<SceneObject> mark = Instantiate(MarkOf(type), Object());
  return &effectPartsList.emplace_back(type, mark->GetComponent<UiGroup>(), mark->Child(0)->GetComponent<UiImage>(),
                                       mark->Child(1)->GetComponent<UiText>());
}

void EventEffectGroupParts::OnFrame() {
  // doSync guarantees at least two entries, which keeps the index valid.
  if (doSync && ViewEntity::HasInstance())
    activeEffectPartsList.at(currentIndex)->alpha = ViewEntity::Instance()->GetBaseCardTextAlpha();
}

void EventEffectGroupParts::OnTweenFinished() {
  // The mark must be cleared before the step, as OnFrame only touches the current one. With three
  // marks the index runs 0, 1, 2 and back to 0.
  activeEffectPartsList.at(currentIndex)->alpha = 0;
  currentIndex = (currentIndex + 1) % activeEffectPartsList.size();
}

}  // namespace Lumo
