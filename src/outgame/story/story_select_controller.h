// The scene "StorySelect": one tile for each kind of story.
#pragma once

#include "outgame/quest/select/quest_select_controller.h"

namespace Lumo {

// The tiles are those of the battle kinds.
using StorySelectMenu = QuestSelectPrefab;

class StorySelectView : public Component {
 public:
  Ref<StorySelectMenu> objMainQuest, objEventQuest, objSideQuest, objQvQuest;

  ui::Node Layout();
};

class StorySelectController : public BaseController {
 public:
  using MenuData = StorySelectMenu::QuestSelectData;

  ui::Node Layout();
  void Initialize(const Shared<BaseInitialData>& data) override;
  // For a list with nothing to show: comes back here and says why.
  static void ReturnHere();
  // Loads this screen's background and character while the screen that leads here is still up.
  static void LoadBackgroundsAhead();

 private:
  using Kind = QuestCommonConst::QuestType;
  static constexpr const char* kBackground = "bg_room";
  static constexpr SceneCode kFeatured = SceneCode::Story;

  MenuData MakeSelectData(Kind kind) const;
  void OnClickQuestSelect(const MenuData& data);
  void ExplainLock(Kind kind) const;

  Ref<StorySelectView> selectView;
  Ref<TutorialController> tutorial;
  Ref<MenuRestrictionController> menuRestriction;
  bool IsRemain = false;
};

}  // namespace Lumo
