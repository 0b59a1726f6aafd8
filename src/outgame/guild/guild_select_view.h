// The four buttons of the guild hub: the quest board, raids, the world boss and the arena. A button shows its red
// badge and campaign marks; its lock cover comes from the menu locks.
#pragma once

#include <optional>

#include "screen/scene/base_controller.h"

namespace Lumo {

class UiImage;
class UiText;

class GuildSelectElementView : public Component {
 public:
  struct ViewData {
    ViewData(bool isBadge, bool isLock, bool isCampaign, Callback<> onSelect)
        : IsBadge(isBadge), IsLock(isLock), IsCampaign(isCampaign), OnSelect(std::move(onSelect)) {}
    bool IsBadge = false;
    bool IsLock = false;
    bool IsCampaign = false;
    Callback<> OnSelect;
  };

  ui::Node Layout();
  // The button's look: its title, the line below it and its picture.
  static ui::Node Of(std::string title, std::string explanation, std::string picture);
  void SetUI(ViewData viewData);
  void OnClick();

  Ref<SceneObject> objBadgeBlock, objApEventBlock, objCampaingBadge;
  std::optional<ViewData> data;

 private:
  Ref<UiImage> imageIcon;
  Ref<UiText> textTitle, textExplanation;
  std::string picturePath;
};

class GuildSelectView : public Component {
 public:
  struct ViewData {
    GuildSelectElementView::ViewData QuestData, RaidData, WorldBossData, ArenaData;
  };

  ui::Node Layout();
  // Sets the four buttons in the order quest, raid, world boss, arena. It ends in the frame it starts.
  Routine SetUI(ViewData viewData);

  Ref<GuildSelectElementView> elementQuest, elementRaid, elementWorldBoss, elementArena;
};

}  // namespace Lumo
