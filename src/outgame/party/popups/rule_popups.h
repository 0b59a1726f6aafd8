// The popups that tell the party rules of the challenge cup and the limited arena.
// The six percentages of an attribute, a character or a card.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/ui/controls.h"
#include "engine/ui/node.h"
#include "outgame/party/popups/party_popup_data.h"

namespace Lumo {

class PopupCardBonusPrefab : public Component {
 public:
  using ClassData = CardBonusData;

  ui::Node Layout();
  void SetUI(const ClassData& data);
  static std::string getParameterText(int value);

 private:
  void ShowSubject(const ClassData& data);

  Ref<SceneObject> objThumbnailCover;
  Ref<UiImage> objIconCover, objAttributeCover;
  Ref<UiText> textName;
  std::vector<Ref<UiText>> valueTexts;
  std::vector<Ref<UiImage>> valueIcons;
};

// A heading over a list of those rows. It hides while it has none.
struct BonusSection {
  ui::Node Layout(const std::string& heading);
  void setCardBonusUI(const std::vector<CardBonusData>& rows) const;

  Ref<SceneObject> block, grid;
};

// The level and cost limits, each shown when there is one.
struct LimitSection {
  ui::Node Layout();
  void SetUI(const CupRuleData& data) const;

  Ref<SceneObject> objHeaderBlock, objCardLevelRule, objCostRule;
  Ref<UiText> textCardLevel, textCost;
};

class PopupRuleView : public Component {
 public:
  using ClassData = CupRuleData;
  enum class TabType { LimitedRule, AttributeAndCharacterBonus, CardSerialBonus };

  ui::Node Layout();
  // Only the tabs with something to tell are offered.
  void SetUI(const ClassData& data);
  void SetActiveTab(TabType type);

 private:
  struct TabBlock {
    Ref<UiToggle> tabObject;
    Ref<SceneObject> tabContent;
  };

  TabBlock& GetTab(TabType type) { return tabBlockList.at(static_cast<size_t>(type)); }

  LimitSection limits;
  BonusSection attributeBonus, characterBonus, gearBonus, materiaBonus;
  std::array<TabBlock, 3> tabBlockList;
};

class PopupLimitedArenaRuleView : public Component {
 public:
  using ClassData = LimitedArenaRuleData;

  ui::Node Layout();
  void SetUI(const ClassData& data);

 private:
  LimitSection limits;
  BonusSection attributeBonus, characterBonus, gearBonus, materiaBonus;
  BonusSection attributeNegativeBonus, characterNegativeBonus, gearNegativeBonus, materiaNegativeBonus;
  Ref<UiText> labelLimitedArenaRule, labelGetPointCondition;
};

}  // namespace Lumo
