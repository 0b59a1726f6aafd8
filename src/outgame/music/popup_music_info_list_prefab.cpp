/*
 * Lays out one memory row and fills it, turning the level number into the text a player sees.
 */
#include "outgame/music/popup_music_info_list_prefab.h"

#include "base/format.h"
#include "screen/widgets.h"

namespace Lumo {

ui::Node PopupMusicInfoListPrefab::Layout() {
  using namespace ui;
  return Cell(Row({Caption("Lv."), Number().As(textLv).Width(56), Label().As(textName).Width(280),
                   Small().Wrap().As(textSkill).Grow()})
                  .Gap(14))
      .Height(68);
}

void PopupMusicInfoListPrefab::SetUI(const ClassData& data) {
  constexpr int kHighestLevel = 100;
  // Level 0 gives "--" and level 100 gives "MAX"; a level such as 57 is written as the number.
  textLv->SetText(data.iLv == 0 ? "--" : data.iLv == kHighestLevel ? "MAX" : ToText(data.iLv));
  if (data.iLv == kHighestLevel) textLv->color = Color::Hex(0xFFEB04);
  textName->SetText(data.strMusicName);
  textSkill->SetText(data.strMusicSkill);
}

}  // namespace Lumo
