/*
 * Shows bonus amounts as badges and lets them blink by copying, on each frame, the opacity of one
 * shared pair of tweens.
 */
#include "outgame/quest/result/quest_result_point_fade_anime.h"

#include "base/format.h"
#include "engine/render/graphic.h"

namespace Lumo {

void QuestResultFadeAnimEntity::PlayAnim() {
  tweenAlphaAdd->Restart();
  tweenAlphaStay->Restart();
}

void QuestResultPointFadeAnime::SetUI(const QuestResultBonus& amounts) {
  const std::array values = {amounts.musicSkill, amounts.passiveSkill, amounts.bonus, amounts.campaign};
  for (size_t index = 0; index < values.size(); ++index) {
    badges.at(index)->SetActive(values[index] > 0);
    amountTexts.at(index)->SetText(Format("+{0:N0}", values[index]));
  }
  // Sets the opacity to hold until the clock takes over: staying badges are visible at once, the
  // others start invisible.
  canvasGroup->alpha = isModeAddStay ? 1 : 0;
}

void QuestResultPointFadeAnime::OnFrame() {
  if (!isCanvas || !QuestResultFadeAnimEntity::HasInstance()) return;
  const auto clock = QuestResultFadeAnimEntity::Instance();
  canvasGroup->alpha = isModeAddStay ? clock->fFadeAnimAlphaStay() : clock->fFadeAnimAlphaAdd();
}

}  // namespace Lumo
