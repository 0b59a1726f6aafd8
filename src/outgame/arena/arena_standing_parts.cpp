/*
 * Builds the node trees for the arena panels' shared pieces and hands their live widgets back
 * through the refs that each builder takes. A builder lays out static captions, binds the changing
 * texts, images and objects with As, and returns the node for its caller to place. None of them
 * sets a value or picks which of two stacked states shows, so the owner of the refs has to do both
 * after the tree is built.
 */
#include "outgame/arena/arena_standing_parts.h"

#include "engine/ui/controls.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "screen/header/user_symbol_utility.h"
#include "screen/widget/long_tap_view.h"
#include "screen/widgets.h"

namespace Lumo {

using namespace ui;

// The number's box is 0.42 of the icon and sits 0.06 of it above the bottom edge, so both follow
// the size: at 64 the number is 26.88 across and 3.84 up.
Node RankIcon(Ref<UiImage>& background, Ref<UiImage>& number, float size) {
  return Stack({Image().Fitted(Fit::Contain).As(background), Image()
                                                                 .Fitted(Fit::Contain)
                                                                 .Size(size * 0.42f, size * 0.42f)
                                                                 .At(Anchor::Bottom, 0, size * 0.06f)
                                                                 .As(number)})
      .Size(size, size);
}

Node ArenaStat(std::string name, Ref<UiText>& value) { return Stat(std::move(name), Number().As(value)).Grow(); }

Node ArenaRecord(Ref<UiText>& battles, Ref<UiText>& wins, Ref<UiText>& losses, Ref<UiText>& winRate) {
  return Row({ArenaStat("バトル数", battles), ArenaStat("勝利", wins), ArenaStat("敗北", losses),
              ArenaStat("勝率", winRate)})
      .Gap(8);
}

Node ArenaStreakBonus(Ref<UiText>& bonus, Ref<UiText>& winsNeeded, Ref<SceneObject>& bonusOn,
                      Ref<SceneObject>& bonusOff) {
  // Both states lie in the same stack and would overlap if shown together. The caller has to keep
  // one of bonusOn and bonusOff active.
  return Stack(
             {Column({Caption("連勝ボーナス"), Number().TextColor(Palette::Gold).As(bonus)}).Gap(2).As(bonusOn),
              Column({Caption("ボーナスまで"),
                      Row({Small("あと"), Number().As(winsNeeded).Width(40), Small("勝")}).Gap(4).Align(Anchor::Right)})
                  .Gap(2)
                  .As(bonusOff)})
      .Grow();
}

Node ArenaRewardButton(Ref<SceneObject>& rewardOn, Ref<SceneObject>& rewardOff, Node received, Callback<> onTap) {
  // The tap belongs to the whole stack, not to one of its states, so onTap has to cope with a tap
  // while the received state shows.
  return Pressable(
             Stack(
                 {Row({Icon(Glyph::Gift, 28, Palette::Gold), Label("報酬受け取り")}).Gap(6).Padding(14, 6).As(rewardOn),
                  Row({Icon(Glyph::Check, 24, Palette::Muted), std::move(received)}).Gap(6).As(rewardOff)}))
      .OnTap(std::move(onTap));
}

Node ArenaMedalShop(Ref<UiImage>& icon, Ref<UiText>& medals, Callback<> onTap) {
  return Pressable(
             Row({Image().Size(36, 36).As(icon), Number().As(medals).Width(64), Label("交換所")}).Gap(6).Padding(10, 4))
      .OnTap(std::move(onTap))
      .Named("MedalShop")
      .Height(48);
}

Node ArenaOpponentHead(Ref<UiImage>& icon, Ref<UiText>& ranking, Ref<UiText>& name, Ref<UserSymbolView>& symbol,
                       Ref<UiImage>& rankBackground, Ref<UiImage>& rankNumber, float size) {
  // The middle column needs 40 + 6 + 28 = 74 in height, which the row's size + 4 gives from a size
  // of 70 upwards.
  return Row({Image().Size(size, size).As(icon),
              Column({Row({Title().As(ranking).Width(110), Label().Bold().Plain().As(name).Grow()}).Gap(10).Height(40),
                      View<UserSymbolView>().As(symbol).Height(28)})
                  .Gap(6)
                  .Grow(),
              RankIcon(rankBackground, rankNumber, size)})
      .Gap(16)
      .Height(size + 4);
}

Node ArenaOpponentCard(Ref<SceneObject>& block, Ref<SceneObject>& cardIcon, Ref<LongTapView>& longTap) {
  // The empty stack is the holder for the card's icon. Its 0.8 scale matches the block's side of
  // 0.8 * kIconSize, so an icon drawn at kIconSize fills the block; change the two together.
  return LongTappable(Stack({Image(Art::Well()), Stack({}).Scale(0.8f).As(cardIcon)}))
      .As(longTap)
      .Size(kIconSize * 0.8f, kIconSize * 0.8f)
      .As(block);
}

// The parts are references, so the const struct still lets As fill the caller's refs, and those
// refs must outlive it.
Node ArenaRankRow(const ArenaRankRowParts& parts, Node points) {
  return Cell(Row({Title().Width(80).Named("Place").As(parts.ranking),
                   Stack({}).Size(kIconSize * 0.6f, kIconSize * 0.6f).Scale(0.6f).As(parts.leaderCard),
                   Image().Size(60, 60).As(parts.userIcon),
                   Column({Label().Bold().Plain().As(parts.name),
                           Row({Small().As(parts.level).Width(70), View<UserSymbolView>().As(parts.symbol)})
                               .Gap(8)
                               .Height(28)})
                       .Gap(4)
                       .Grow(),
                   std::move(points).Width(220), RankIcon(parts.rankBackground, parts.rankNumber, 64)})
                  .Gap(12)
                  .Padding(12, 4))
      .Height(84);
}

}  // namespace Lumo
