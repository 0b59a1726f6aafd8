// The popup that lists the two tables behind the support members' bonus, and marks the rows that apply.
#pragma once

#include "engine/ui/node.h"

namespace Lumo {

struct CardDataRecord;

class ExCardDamageBonusListItem : public Component {
 public:
  struct ViewData {
    // One rate in percent, and whether it is the one in force.
    struct Element {
      int Value = 0;
      bool IsEmphasis = false;
    };

    // The number of cards this row stands for; the three rates below refer to it.
    int Count = 0;
    Element Level70, SameCharacter, SameSerial;
  };

  ui::Node Layout();
  void SetUI(const ViewData& viewData);

 private:
  Ref<UiText> textCount, textLevel70, textSameCharacter, textSameSerial;
};

class ExCardDamageCorrectionListItem : public Component {
 public:
  struct ViewData {
    int TotalExpertLevel = 0;
    float EffectRate = 0;
    bool IsActive = false;
    // Picks the wording kept for the table's last row.
    bool IsLastElement = false;
  };

  ui::Node Layout();
  void SetUI(const ViewData& data);

 private:
  Ref<UiText> textSummary;
  Ref<UiImage> activeSymbol;
};

// Takes the chosen cards and derives the marks in both tables, the total expert level and the
// final rate from them.
class ExCardDamageBonusListController : public Component {
 public:
  ui::Node Layout();
  void SetUI(const SharedList<CardDataRecord>& cards);

 private:
  void ListBonuses(const SharedList<CardDataRecord>& cards);
  void ListCorrections(int totalExpertLevel);

  // Containers whose children are destroyed and rebuilt on each SetUI.
  Ref<SceneObject> bonusRows, correctionRows;
  Ref<UiText> textTotalExpertLevel, textRate;
};

}  // namespace Lumo
