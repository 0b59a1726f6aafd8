/*
 * Applies the controller's data to the four buttons and passes a tap on to the callback stored
 * with that data.
 */
#include "outgame/guild/guild_select_view.h"

#include "screen/show_picture.h"

namespace Lumo {

void GuildSelectElementView::SetUI(ViewData viewData) {
  objBadgeBlock->SetActive(!viewData.IsLock && viewData.IsBadge);
  objApEventBlock->SetActive(viewData.IsCampaign);
  objCampaingBadge->SetActive(viewData.IsCampaign);
  // Moved only after the flags above have been read. Until this is set, OnClick finds no data and
  // ignores the tap.
  data = std::move(viewData);
  ShowPicture(imageIcon, picturePath);
}

// The button's own sound plays through its look.
void GuildSelectElementView::OnClick() {
  if (data) data->OnSelect();
}

Routine GuildSelectView::SetUI(ViewData viewData) {
  elementQuest->SetUI(std::move(viewData.QuestData));
  elementRaid->SetUI(std::move(viewData.RaidData));
  elementWorldBoss->SetUI(std::move(viewData.WorldBossData));
  elementArena->SetUI(std::move(viewData.ArenaData));
  co_return;
}

}  // namespace Lumo
