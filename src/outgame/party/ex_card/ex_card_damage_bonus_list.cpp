/*
 * Fills the bonus popup from the chosen cards. The controller works out the total expert level,
 * rebuilds both tables from the master repositories with the applying entries marked, and then
 * writes the total and the resulting rate. The rows receive their values and flags ready made, so
 * the decisions sit in the controller and the items only format and colour them.
 */
#include "outgame/party/ex_card/ex_card_damage_bonus_list.h"

#include "base/format.h"
#include "core/constants/ui_messages.h"
#include "data/entity/party/ex_card_damage_bonus_logic.h"
#include "data/master/pvp_repositories.h"
#include "data/master/records/pvp.h"
#include "engine/ui/ui_text.h"
#include "theme/palette.h"

namespace Lumo {

using Bonus = ExCardDamageBonusLogic;

void ExCardDamageBonusListItem::SetUI(const ViewData& viewData) {
  const auto show = [](const Ref<UiText>& text, ViewData::Element rate) {
    text->SetText(Format("+{0}%", rate.Value));
    text->color = rate.IsEmphasis ? Palette::Gold : Palette::Muted;
  };
  textCount->SetText(ToText(viewData.Count));
  show(textLevel70, viewData.Level70);
  show(textSameCharacter, viewData.SameCharacter);
  show(textSameSerial, viewData.SameSerial);
}

void ExCardDamageCorrectionListItem::SetUI(const ViewData& data) {
  textSummary->SetText(Format(data.IsLastElement
                                  ? ArenaUIMessage::ARENA_EX_CARD_BONUS_CORRECTION_ELEMENT_SUMMARY_LAST
                                  : ArenaUIMessage::ARENA_EX_CARD_BONUS_CORRECTION_ELEMENT_SUMMARY_NORMAL,
                              data.TotalExpertLevel, data.EffectRate));
  textSummary->color = data.IsActive ? Palette::Gold : Palette::Muted;
  activeSymbol->SetEnabled(data.IsActive);
}

void ExCardDamageBonusListController::SetUI(const SharedList<CardDataRecord>& cards) {
  const int totalExpertLevel = Bonus::GetTotalExpertLevel(Bonus::MastersOf(cards));
  ListBonuses(cards);
  ListCorrections(totalExpertLevel);
  textTotalExpertLevel->SetText(
      Format(ArenaUIMessage::ARENA_EX_CARD_BONUS_CORRECTION_TOTAL_EXPERT_LEVEL, totalExpertLevel));
  textRate->SetText(Format("{0}%", Bonus::GetEffectRate(cards)));
}

void ExCardDamageBonusListController::ListBonuses(const SharedList<CardDataRecord>& cards) {
  const auto masters = Bonus::MastersOf(cards);
  // Rows from an earlier opening go first, or the table would grow with each SetUI.
  bonusRows->DestroyChildren();
  for (const auto& row : PvpExDeckDamageBonusMstModelRepository::Instance()->allRecordList()) {
    // The row for 0 cards is not listed, so a count of 0 lights no cell in its column.
    if (row->count == 0) continue;
    // Each column is judged on its own, and only an exact count lights up: if GetLevel70Count
    // gives 3 and GetSameCharacterMstIdCount gives 2, Level70 is marked in row 3 and SameCharacter
    // in row 2.
    Instantiate<ExCardDamageBonusListItem>(ui::View<ExCardDamageBonusListItem>(), bonusRows)
        ->SetUI({row->count,
                 {row->level70EffectRate, row->count == Bonus::GetLevel70Count(cards)},
                 {row->sameCharacterMstIdEffectRate, row->count == Bonus::GetSameCharacterMstIdCount(masters)},
                 {row->sameSerialEffectRate, row->count == Bonus::GetSameSerialCount(masters)}});
  }
}

void ExCardDamageBonusListController::ListCorrections(int totalExpertLevel) {
  const auto& table = PvpExDeckDamageCorrectionMstModelRepository::Instance();
  const SharedList<PvpExDeckDamageCorrectionMstRecord> rows = table->allRecordList();
  correctionRows->DestroyChildren();
  for (const auto& row : rows) {
    // The row that GetByTotalExpertLevel returns is the active one, and the last row gets its own
    // wording. back() is valid here because the loop body runs only when there are rows.
    Instantiate<ExCardDamageCorrectionListItem>(ui::View<ExCardDamageCorrectionListItem>(), correctionRows)
        ->SetUI({row->totalExpertLevel, static_cast<float>(row->rate),
                 row == table->GetByTotalExpertLevel(totalExpertLevel), row == rows.back()});
  }
}

}  // namespace Lumo
