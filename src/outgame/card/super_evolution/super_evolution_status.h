// The six battle stats of a card before and after super evolution: one column of values, and beside the new column
// the gain of each stat.
#pragma once

#include "engine/ui/node.h"

namespace Lumo::Card::SuperEvolution {

template <class T>
struct SuperEvolutionStatusData {
  T statusValue{};
  T bonusStatusValue{};  // 0 when there is no gain to mark
};

struct SuperEvolutionStatusClass {
  SuperEvolutionStatusData<int> hp, atk, def, spd;
  SuperEvolutionStatusData<double> ctr, ctd;
};

// The gain labels beside a column: "[+N]" in the column's colour, hidden for no gain.
class SuperEvolutionBonusStatus : public Component {
 public:
  ui::Node Layout();
  void Initialize(const SuperEvolutionStatusClass& status, Color color);
  void initializeUI();
  void setUI(const SuperEvolutionStatusClass& status, Color color);

  Ref<UiText> hpText, atkText, defText, spdText, ctrText, ctdText;

 private:
  template <class T>
  void setText(const Ref<UiText>& text, const SuperEvolutionStatusData<T>& data, Color color);
};

// One column: each value white, or in `bonusColor` when the stat gains.
class SuperEvolutionStatus : public Component {
 public:
  ui::Node Layout();
  void Initialize(const SuperEvolutionStatusClass& status);
  void initializeUI();
  void setUI(const SuperEvolutionStatusClass& status);

  Ref<UiText> hpText, atkText, defText, spdText, ctrText, ctdText;
  Ref<SuperEvolutionBonusStatus> superEvolutionBonusStatusGroup;  // may be absent
  Color bonusColor;
  bool hasBonusGroup = false;  // set by the template

 private:
  template <class T>
  void setText(const Ref<UiText>& text, const SuperEvolutionStatusData<T>& data);
  // White without a gain, else the column's colour.
  template <class T>
  void setTextColor(const Ref<UiText>& text, const SuperEvolutionStatusData<T>& data);
};

}  // namespace Lumo::Card::SuperEvolution
