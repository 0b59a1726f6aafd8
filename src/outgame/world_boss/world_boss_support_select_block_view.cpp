/*
 * Fills the support bonus block from one WorldBossSupportData: the old icons and percentages are
 * wiped, then each card is drawn with the attack it adds, and the sum goes below. The cover
 * holders and the percentage texts are parallel lists, so one index stands for one card in both.
 */
#include "outgame/world_boss/world_boss_support_select_block_view.h"

#include "base/format.h"
#include "engine/ui/ui_text.h"
#include "outgame/party/rules/party_world_boss_logic.h"
#include "outgame/quest/quest_screen.h"
#include "screen/card/card_icon_base_view.h"
#include "screen/card/card_icon_generator.h"

namespace Lumo {

void WorldBossSupportSelectBlockView::SetUI(const ClassData& data) {
  classData = data;
  for (const auto& holder : objCover) {
    for (const auto& child : holder->Children()) child->DestroyNow();
  }
  // Places without a card keep these dashes, because the loop below writes only the places that
  // have one.
  for (const auto& text : textAtk) text->SetText("--");
  double total = 0;
  // A card beyond the last holder is neither drawn nor added to the total.
  for (size_t index = 0; index < data.supportCard.size() && index < objCover.size(); ++index) {
    const auto& support = data.supportCard[index];
    const auto icon = CardIconGenerator::GenerateCard(objCover[index], ClassCardCommonData::Of(support.supportCard))
                          ->GetComponent<CardIconBaseView>();
    const int attribute = static_cast<int>(support.supportCard->attribute);
    if (icon) {
      icon->SetActiveNew(false);
      icon->SetActiveInDeck(false);
      icon->SetActiveEventEffect({});
      icon->SetActiveLock(false);
      icon->SetActiveCover(false);
      icon->SetActiveAdvantageAttrAnime(PartyWorldBossLogic::GetIsAdvantage(data.advantageAttributeList, attribute));
    }
    // An attackValue of 10 with an advantage value of 5 counts as 15, both in the card's own text
    // and in the total.
    const double value =
        support.attackValue + PartyWorldBossLogic::GetAdvantageAttributeValue(data.advantageAttributeList, attribute);
    if (index < textAtk.size()) textAtk[index]->SetText(Format("+{0}%", value));
    total += value;
  }
  if (textTotalAtk) textTotalAtk->SetText(Format("+{0}%", total));
}

void WorldBossSupportSelectBlockView::PlayConformSE() { QuestScreen::PlaySe("se_confirm"); }

}  // namespace Lumo
