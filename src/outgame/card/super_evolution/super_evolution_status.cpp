/*
 * Writes six stats into a column of labels and colours a stat by whether it gains. The column
 * blanks its labels, writes the values, then hands the same data and its own bonusColor to the
 * gain labels beside it, so both sides of a gain share one colour. In both classes initializeUI
 * has to run before setUI on reuse, because a gain label left over from earlier data is not
 * cleared by setUI.
 */
#include "outgame/card/super_evolution/super_evolution_status.h"

#include "base/format.h"
#include "engine/ui/ui_text.h"
#include "theme/palette.h"

namespace Lumo::Card::SuperEvolution {
namespace {

// Compares exactly with T{}, so one test serves int and double stats; a double gain of 0.001 still
// counts as a gain.
template <class T>
bool IsZero(T value) {
  return value == T{};
}

}  // namespace

void SuperEvolutionStatus::Initialize(const SuperEvolutionStatusClass& status) {
  initializeUI();
  setUI(status);
}

void SuperEvolutionStatus::initializeUI() {
  for (const Ref<UiText>& text : {hpText, atkText, defText, spdText, ctrText, ctdText}) text->SetText("");
}

template <class T>
void SuperEvolutionStatus::setText(const Ref<UiText>& text, const SuperEvolutionStatusData<T>& data) {
  text->SetText(Format("{0}", data.statusValue));
  setTextColor(text, data);
}

template <class T>
void SuperEvolutionStatus::setTextColor(const Ref<UiText>& text, const SuperEvolutionStatusData<T>& data) {
  text->color = IsZero(data.bonusStatusValue) ? Palette::White : bonusColor;
}

void SuperEvolutionStatus::setUI(const SuperEvolutionStatusClass& status) {
  setText(hpText, status.hp);
  setText(atkText, status.atk);
  setText(defText, status.def);
  setText(spdText, status.spd);
  setText(ctrText, status.ctr);
  setText(ctdText, status.ctd);
  // The group may be absent, so the flag must be true only where the reference is bound.
  if (!hasBonusGroup) return;
  superEvolutionBonusStatusGroup->initializeUI();
  superEvolutionBonusStatusGroup->setUI(status, bonusColor);
}

void SuperEvolutionBonusStatus::Initialize(const SuperEvolutionStatusClass& status, Color color) {
  initializeUI();
  setUI(status, color);
}

void SuperEvolutionBonusStatus::initializeUI() {
  for (const Ref<UiText>& text : {hpText, atkText, defText, spdText, ctrText, ctdText}) {
    text->SetText("");
    text->SetActive(false);
  }
}

template <class T>
void SuperEvolutionBonusStatus::setText(const Ref<UiText>& text, const SuperEvolutionStatusData<T>& data, Color color) {
  // A zero gain leaves the label as initializeUI left it, empty and hidden; a gain of 120 reads
  // "[+120]".
  if (IsZero(data.bonusStatusValue)) return;
  text->SetActive(true);
  text->SetText(Format("[+{0}]", data.bonusStatusValue));
  text->color = color;
}

void SuperEvolutionBonusStatus::setUI(const SuperEvolutionStatusClass& status, Color color) {
  setText(hpText, status.hp, color);
  setText(atkText, status.atk, color);
  setText(defText, status.def, color);
  setText(spdText, status.spd, color);
  setText(ctrText, status.ctr, color);
  setText(ctdText, status.ctd, color);
}

}  // namespace Lumo::Card::SuperEvolution
