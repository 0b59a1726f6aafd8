/*
 * Fills the two rule popups from plain data. Each popup hands its data to one limit block and to a
 * section for each bonus list, and each section rebuilds its rows from that list. A row turns six
 * percentages into coloured texts and icons, then shows the attribute, card or character they
 * apply to. PopupRuleView also picks which tabs to offer and opens the first of them, while the
 * limited arena's popup has no tabs and shows its sections together.
 */
#include "outgame/party/popups/rule_popups.h"

#include "base/format.h"
#include "base/seq.h"
#include "data/entity/card/card_utility.h"
#include "data/entity/card/charcter_type.h"
#include "data/master/records/card.h"
#include "screen/card/card_icon_base_view.h"
#include "screen/card/card_icon_generator.h"
#include "screen/view_entity.h"
#include "theme/palette.h"

namespace Lumo {

// A negative value brings its own minus sign, so only positive ones get a sign here: 15 gives
// "+15%", -10 gives "-10%" and 0 gives "--".
std::string PopupCardBonusPrefab::getParameterText(int value) {
  return value == 0 ? "--" : Format(value > 0 ? "+{0}%" : "{0}%", value);
}

void PopupCardBonusPrefab::SetUI(const ClassData& data) {
  constexpr int kMagicItemStats = 3;
  const bool isMagicItem = data.cardDetailParamEntity && data.cardDetailParamEntity->type == CardType::support;
  // The order is a contract: the same index picks the text, the icon and the sprite, and the first
  // three entries are the ones a support card keeps.
  const int values[] = {data.hp, data.atk, data.def, data.spd, data.ctr, data.crd};
  for (int i = 0; i < seq::Size(values); ++i) {
    valueTexts[i]->SetText(getParameterText(values[i]));
    valueTexts[i]->color = values[i] == 0 ? Palette::Disabled : ViewEntity::colorBaseValue;
    valueIcons[i]->SetSprite(ViewEntity::Pick(ViewEntity::Instance()->spriteIconParameterType, i));
    valueIcons[i]->color = values[i] == 0 ? Palette::Disabled : Palette::White;
    valueIcons[i]->SetActive(!isMagicItem || i < kMagicItemStats);
  }
  ShowSubject(data);
}

// The first positive id decides, in the order attribute, serial, character. A row with none of
// them leaves the pictures and the name as they were.
void PopupCardBonusPrefab::ShowSubject(const ClassData& data) {
  const Ref<ViewEntity> pictures = ViewEntity::Instance();
  if (data.attribute > 0) {
    objAttributeCover->SetSprite(pictures->GetAttributeSprite(static_cast<Attribute>(data.attribute)));
  } else if (data.serial > 0) {
    textName->SetText(CardUtility::GetCardFullName(data.cardDetailParamEntity));
    CardIconGenerator::GenerateCard(objThumbnailCover, ClassCardCommonData::Of(data.cardDetailParamEntity))
        ->GetComponent<CardIconBaseView>()
        ->SetActiveLv(false);
  } else if (data.characterMstId > 0) {
    textName->SetText(CardUtility::GetCharaTypeName(static_cast<CharcterType>(data.characterMstId)));
    objIconCover->SetSprite(ViewEntity::Pick(pictures->spriteCharaMiniIcon, data.characterMstId));
  }
}

void BonusSection::setCardBonusUI(const std::vector<CardBonusData>& rows) const {
  block->SetActive(!rows.empty());
  // The old rows go first, so a second call replaces the list instead of adding to it.
  grid->DestroyChildren();
  for (const CardBonusData& row : rows)
    Instantiate<PopupCardBonusPrefab>(ui::View<PopupCardBonusPrefab>(), grid)->SetUI(row);
}

void LimitSection::SetUI(const CupRuleData& data) const {
  objHeaderBlock->SetActive(data.cardLevel > 0 || data.maxCost > 0);
  objCardLevelRule->SetActive(data.cardLevel > 0);
  objCostRule->SetActive(data.maxCost > 0);
  textCardLevel->SetText(ToText(data.cardLevel));
  textCost->SetText(ToText(data.maxCost));
}

void PopupRuleView::SetUI(const ClassData& data) {
  limits.SetUI(data);
  attributeBonus.setCardBonusUI(data.attributeBonusList);
  characterBonus.setCardBonusUI(data.characterBonusList);
  gearBonus.setCardBonusUI(data.gearBonusList);
  materiaBonus.setCardBonusUI(data.materiaBonusList);
  // The flags follow the order of TabType and tabBlockList, because one index serves all three.
  // With no limits and a single gear bonus they are false, false, true, so the third tab opens.
  const bool isOffered[] = {data.cardLevel != 0 || data.maxCost != 0,
                            !data.attributeBonusList.empty() || !data.characterBonusList.empty(),
                            !data.gearBonusList.empty() || !data.materiaBonusList.empty()};
  for (size_t i = 0; i < tabBlockList.size(); ++i) tabBlockList[i].tabObject->SetActive(isOffered[i]);
  if (const int first = seq::IndexOf(isOffered, true); first >= 0) {
    tabBlockList.at(first).tabObject->SetOn(true);
    SetActiveTab(static_cast<TabType>(first));
  }
}

void PopupRuleView::SetActiveTab(TabType type) {
  // Tabs are compared by address, so exactly one content stays active.
  for (const TabBlock& tab : tabBlockList) tab.tabContent->SetActive(&tab == &GetTab(type));
}

void PopupLimitedArenaRuleView::SetUI(const ClassData& data) {
  limits.SetUI(data);
  attributeBonus.setCardBonusUI(data.attributeBonusList);
  characterBonus.setCardBonusUI(data.characterBonusList);
  gearBonus.setCardBonusUI(data.gearBonusList);
  materiaBonus.setCardBonusUI(data.materiaBonusList);
  attributeNegativeBonus.setCardBonusUI(data.attributeNegativeBonusList);
  characterNegativeBonus.setCardBonusUI(data.characterNegativeBonusList);
  gearNegativeBonus.setCardBonusUI(data.gearNegativeBonusList);
  materiaNegativeBonus.setCardBonusUI(data.materiaNegativeBonusList);
  labelLimitedArenaRule->SetText(data.limitedRule);
  labelGetPointCondition->SetText(data.pointGetCondition);
}

}  // namespace Lumo
