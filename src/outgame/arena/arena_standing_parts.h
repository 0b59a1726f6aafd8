// The pieces of a standing panel that the regular arena's screen and the cup's and limited arena's share: a rank
// icon, a named figure, the battle record, the streak bonus, the reward button, the medal shop, an
// opponent's head and cards, and a ranking's row.
#pragma once

#include <string>

#include "engine/ui/node.h"

namespace Lumo {

class LongTapView;
class UiImage;
class UiText;
class UserSymbolView;

// A rank's background with its number at the foot, `size` across.
ui::Node RankIcon(Ref<UiImage>& background, Ref<UiImage>& number, float size);
ui::Node ArenaStat(std::string name, Ref<UiText>& value);
ui::Node ArenaRecord(Ref<UiText>& battles, Ref<UiText>& wins, Ref<UiText>& losses, Ref<UiText>& winRate);
// The bonus that the streak earns, or the wins still needed for one.
ui::Node ArenaStreakBonus(Ref<UiText>& bonus, Ref<UiText>& winsNeeded, Ref<SceneObject>& bonusOn,
                          Ref<SceneObject>& bonusOff);
// "報酬受け取り" while a reward waits, and `received` in its place once it is taken.
ui::Node ArenaRewardButton(Ref<SceneObject>& rewardOn, Ref<SceneObject>& rewardOff, ui::Node received,
                           Callback<> onTap);
ui::Node ArenaMedalShop(Ref<UiImage>& icon, Ref<UiText>& medals, Callback<> onTap);

// The head of an opponent's popup: the player's icon, ranking, name and title, and the rank icon, `size` high.
ui::Node ArenaOpponentHead(Ref<UiImage>& icon, Ref<UiText>& ranking, Ref<UiText>& name, Ref<UserSymbolView>& symbol,
                           Ref<UiImage>& rankBackground, Ref<UiImage>& rankNumber, float size);
// One card of an opponent's party, which a long tap details.
ui::Node ArenaOpponentCard(Ref<SceneObject>& block, Ref<SceneObject>& cardIcon, Ref<LongTapView>& longTap);

// The parts of a player's row in an arena ranking, and the row that holds them.
struct ArenaRankRowParts {
  Ref<UiText>& ranking;
  Ref<SceneObject>& leaderCard;
  Ref<UiImage>& userIcon;
  Ref<UiText>& name;
  Ref<UiText>& level;
  Ref<UserSymbolView>& symbol;
  Ref<UiImage>& rankBackground;
  Ref<UiImage>& rankNumber;
};
ui::Node ArenaRankRow(const ArenaRankRowParts& parts, ui::Node points);

}  // namespace Lumo
