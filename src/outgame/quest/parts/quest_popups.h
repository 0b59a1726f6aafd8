// Two small popups of the quest screens, and the sway of their plants.
#pragma once

#include <string>

#include "engine/ui/node.h"

namespace Lumo {

// The conditions that a party must meet for a stage.
class PopupAttackConditionsView : public Component {
 public:
  struct ClassData {
    std::string conditionsString;
  };

  ui::Node Layout();
  // A stage without conditions says so, rather than showing an empty frame.
  void SetUI(const ClassData& data) {
    textConditions->SetText(data.conditionsString.empty() ? "出撃条件はありません。" : data.conditionsString);
  }

 private:
  Ref<UiText> textConditions;
};

// Asks whether to go to a quest.
class PopupSideQuest : public Component {
 public:
  ui::Node Layout();
  void SetUI(const std::string& imagePath, const std::string& name, bool isRemain, Callback<> action);
  void OnClickOk() { actionOk(); }

 private:
  Ref<UiImage> imageScene;
  Ref<UiText> textSceneName, textDescription;
  Callback<> actionOk;
};

// Moves the one wave by which all plants sway.
class PlantGlobalProperty : public Component {
 public:
  static inline Vec2 PlantWave;

  Vec2 waveSpeed = {0.5f, 0.25f};
  Vec2 waveStrength = {0.5f, 0.05f};
  Vec2 currentWave = {0.5f, 1};

 private:
  static constexpr float RepeatThreshold = 6.2831855f;

  void OnFrame() override;
};

}  // namespace Lumo
