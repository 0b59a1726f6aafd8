/*
 * Shows what each card's character gained in bond and super awakening, and plays the rows one
 * after another. QuestResultKiwamiView creates the rows and starts the first; each finished row
 * calls EndAnimKiwami, which starts the next until onEnded is due. Within a row the two gauges
 * count side by side, and the row ends when both counts and a possible bonus mark are done.
 * SkipAnim puts the final values in place of all this.
 */
#include "outgame/quest/result/quest_result_kiwami_view.h"

#include <cmath>

#include "base/format.h"
#include "data/master/card_growth_repositories.h"
#include "data/master/card_repositories.h"
#include "data/master/evolution_repositories.h"
#include "data/player/records/card_records.h"
#include "engine/scene/host.h"
#include "engine/ui/controls.h"
#include "outgame/quest/quest_screen.h"
#include "outgame/quest/result/quest_result_kiwami_level_element.h"
#include "outgame/quest/result/quest_result_point_fade_anime.h"
#include "resource/sound/mdw_sound_mng.h"
#include "screen/card/card_parts.h"
#include "screen/view_entity.h"

namespace Lumo {

namespace {

// A level that needs nothing more shows as full.
float Share(float exp, int expMax) { return expMax > 0 ? exp / static_cast<float>(expMax) : 1; }

}  // namespace

void QuestResultCardListPrefab::SetUI(const ClassCardData& data) {
  cardData = data;
  iMaxLvKiwami = ExpertLevelMstModelRepository::Instance()->GetMaxLevel(
      CardMstModelRepository::Instance()->GetBaseRarityBySerial(data.cardMstRecord->serial));
  objCover->SetUI(CardDetailParamEntity(data.cardDataRecord).cardClipImageName);
  unitLevelText->SetText(ToText(data.cardDataRecord->level));
  pointFadeAnime->SetUI(data.expertBonus);
  KiwamiImageSetting(data.expert.iLvNow);
  // At the top level Play leaves out CountExp, so the whole gain is written at once.
  SetUIExp(IsMaxKiwami() ? data.expert.iExpAdd : 0);
  kiwamiPulse->SetEnabled(IsMaxKiwami());
  SetUISuperEvo();
}

void QuestResultCardListPrefab::SetUISuperEvo() {
  iMaxLvSuperEvo = SuperEvolutionLevelMstModelRepository::Instance()->GetMaxLevel();
  // The test for a maximum above 0 keeps a card at level 0 from passing as capped when there are
  // no levels at all.
  const bool isAtCap = iMaxLvSuperEvo > 0 && cardData.cardDataRecord->superEvolutionLevel >= iMaxLvSuperEvo;
  objSuperEvoGauge->SetActive(cardData.isGetSuperEvoExp || isAtCap);
  textExpAddSuperEvo->SetActive(cardData.isGetSuperEvoExp);
  // A gain comes first, even if it led to the cap: the gauge then starts from the values before
  // the battle, for the count to raise. A capped card without a gain just shows full.
  if (cardData.isGetSuperEvoExp) {
    textSuperEvolutionLevel->SetText(Format("{0}/{1}", cardData.superEvo.iLvNow, iMaxLvSuperEvo));
    rectSuperEvoGuage->SetValue(Share(cardData.superEvo.iExpNow, cardData.superEvo.iExpNowMax));
  } else if (isAtCap) {
    SuperEvoTextColorSetting(iMaxLvSuperEvo);
    rectSuperEvoGuage->SetValue(1);
  }
}

void QuestResultCardListPrefab::PlayAnim(Callback<> onEnded) { StartRoutine(Play(), std::move(onEnded)); }

Routine QuestResultCardListPrefab::Play() {
  // Started without waiting, so that it runs beside the bond count. The last line of this routine
  // waits for it, which keeps the next row from starting too early.
  const RoutineHandle superEvo = StartRoutine(CountExpSuperEvo());
  if (!IsMaxKiwami()) co_await CountExp();
  if (ShowBonusMark()) co_await Until([this] { return isMarkEnded; });
  co_await superEvo;
}

Routine QuestResultCardListPrefab::CountExp() {
  QuestScreen::PlaySe("se_countup");
  const float total = cardData.expert.iExpAdd;
  // The step grows with the total, so a gain of 30 takes as long as one of 300. The loop ends
  // short of the total, and the call after it writes the exact figure.
  for (float count = 0; count < total; count += total / fAnimDuration * Time::Delta()) {
    SetUIExp(ToInt(count));
    co_await NextFrame();
  }
  SetUIExp(cardData.expert.iExpAdd);
}

// Past a level the gauge holds everything counted so far against the new level's need.
void QuestResultCardListPrefab::SetUIExp(int iExpCount) {
  const QuestResultGrowth& bond = cardData.expert;
  // With 80 of 100 before the battle, the level is passed once 20 has been counted.
  const bool hasPassed = bond.IsLevelUp() && bond.iExpNow + iExpCount >= bond.iExpNowMax;
  // Runs again on each later frame of the count, which does no harm as it sets the same values
  // every time.
  if (hasPassed) ShowLevelUp();
  rectKiwamiGuage->SetValue(hasPassed ? Share(iExpCount, bond.iExpNextMax)
                                      : Share(bond.iExpNow + iExpCount, bond.iExpNowMax));
  textExpAdd->SetText("+" + ToText(iExpCount));
}

void QuestResultCardListPrefab::ShowLevelUp() {
  objMusicLvUp->SetActive(true);
  KiwamiImageSetting(cardData.expert.iLvNext);
  kiwamiPulse->SetEnabled(cardData.expert.iLvNext >= iMaxLvKiwami);
}

bool QuestResultCardListPrefab::ShowBonusMark() {
  objBounusVoice->SetActive(cardData.isNewVoice);
  objBounusKiwami->SetActive(cardData.isKiwamiBonus);
  return cardData.isNewVoice || cardData.isKiwamiBonus;
}

void QuestResultCardListPrefab::EndAnimKiwamiBounus() {
  // Play waits for this flag after showing a mark, so the row cannot end before it is set.
  isMarkEnded = true;
  MdwSoundMng::Instance()->StopSe(0.5f);
}

void QuestResultCardListPrefab::KiwamiImageSetting(int nowLv) {
  // Level 3 lights pips 0 to 2 and turns the others off, so the call works for any earlier state.
  for (int pip = 0; pip < seq::Size(kiwamiLevelElements); ++pip) kiwamiLevelElements[pip]->SetActive(pip < nowLv);
}

// This count goes by frames, 60 to the second.
Routine QuestResultCardListPrefab::CountExpSuperEvo() {
  if (!cardData.isGetSuperEvoExp) co_return;
  const float total = cardData.superEvo.iExpAdd;
  const float step = total / (fAnimDuration * 60);
  int level = cardData.superEvo.iLvNow;
  int expMax = cardData.superEvo.iExpNowMax;
  float exp = cardData.superEvo.iExpNow;
  QuestScreen::PlaySe("se_countup");
  // Also ends at the highest level or where nothing more is needed, so the lookup below does not
  // go past the maximum.
  for (float count = step; count < total && level < iMaxLvSuperEvo && expMax > 0; count += step) {
    exp += step;
    // Rounding makes up for small errors from adding fractions: 99.6 already fills a need of 100.
    // What goes beyond the need is dropped at the reset to 0, and the exact values are set at the
    // end.
    if (std::nearbyint(exp) >= expMax) {
      exp = 0;
      expMax = SuperEvolutionLevelMstModelRepository::Instance()->GetSingleMstByLevel(++level)->nextLevelExp;
      SuperEvoTextColorSetting(level);
      objSuperEvoLvUp->SetActive(true);
    }
    rectSuperEvoGuage->SetValue(Share(exp, expMax));
    textExpAddSuperEvo->SetText(ToText(ToInt(count)));
    co_await NextFrame();
  }
  FinishAnimSuperEvolution();
}

// Sets the end state from the stored growth alone, so it gives the same result after a full count,
// a broken one or none.
void QuestResultCardListPrefab::FinishAnimSuperEvolution() {
  const QuestResultGrowth& growth = cardData.superEvo;
  rectSuperEvoGuage->SetValue(Share(growth.iExpNext, growth.iExpNextMax));
  textExpAddSuperEvo->SetText(ToText(growth.iExpAdd));
  objSuperEvoLvUp->SetActive(growth.IsLevelUp());
  if (growth.IsLevelUp()) SuperEvoTextColorSetting(growth.iLvNext);
}

void QuestResultCardListPrefab::SuperEvoTextColorSetting(int nowLv) {
  textSuperEvolutionLevel->SetText(Format("{0}/{1}", nowLv, iMaxLvSuperEvo));
  textSuperEvolutionLevel->color = ViewEntity::colorUpValue;
}

void QuestResultCardListPrefab::SkipAnim() {
  // Comes first, as a count still running would write its own values over the final ones on the
  // next frame.
  StopAllRoutines();
  SetUIExp(cardData.expert.iExpAdd);
  ShowBonusMark();
  if (cardData.isGetSuperEvoExp) FinishAnimSuperEvolution();
}

void QuestResultCardListPrefab::PlayFadeAnim() { pointFadeAnime->PlayStart(); }

void QuestResultKiwamiView::SetUI(const ClassMusicData& data) {
  for (const auto& card : data.listCardData) {
    listCard.push_back(Instantiate<QuestResultCardListPrefab>(ui::View<QuestResultCardListPrefab>(), transGrid));
    listCard.back()->SetUI(card);
  }
  // The notice for a fixed deck only takes the place of missing rows; if any card has a row, it
  // stays hidden.
  objFixedDeckText->SetActive(data.isFixedDeck && listCard.empty());
}

void QuestResultKiwamiView::PLayAnimKiwami() {
  // Reached after the last row, and at once when there are no rows, so the sequence goes on in
  // both cases.
  if (iPlayingCardAnim >= listCard.size()) return onEnded();
  listCard[iPlayingCardAnim]->PlayAnim(Method(this, &QuestResultKiwamiView::EndAnimKiwami));
}

void QuestResultKiwamiView::EndAnimKiwami() {
  ++iPlayingCardAnim;
  PLayAnimKiwami();
}

void QuestResultKiwamiView::SkipAnim() {
  // Covers the rows that have not had their turn as well, since each can jump to its end without
  // having played.
  for (const auto& row : listCard) row->SkipAnim();
}

void QuestResultKiwamiView::PlatFadeAnim() {
  for (const auto& row : listCard) row->PlayFadeAnim();
}

}  // namespace Lumo
