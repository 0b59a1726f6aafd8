/*
 * Builds the node trees of the compact party views and binds their nodes to the members that the
 * SetUI methods fill later. Where a member is a list, the order of the nodes here fixes the
 * indexes used there: card image 0 is the large one, and stat 0 is HP. The two popups share one
 * sheet, which stays hidden until their SetUI activates it.
 */
#include "engine/ui/ui_text.h"
#include "outgame/music/music_logic.h"
#include "outgame/party/detail/battle_detail_view.h"
#include "screen/widgets.h"

namespace Lumo {

using namespace ui;

namespace {

// A panel over the dimmed screen.
Node Sheet(Node content, Callback<> onClose) {
  return Stack({Solid(Palette::Veil).Blocking(),
                Panel(Column({content.Grow(),
                              Row({CancelButton("閉じる").OnTap(std::move(onClose))}).Align(Anchor::Center)})
                          .Gap(12))
                    .Size(1120, 600)})
      .Hidden();
}

}  // namespace

Node BattleDetailView::Layout() {
  // One column of six numbers. The list is taken by reference so that the member itself collects
  // them, from HP at index 0 to critical damage at index 5.
  const auto figures = [](const char* heading, std::vector<Ref<UiText>>& texts, Color color) {
    return Column({Hint(heading).Align(Anchor::Right).Height(26)}).Add(Repeat(6, [&](int) {
      return Number().FontSize(20).TextColor(color).Height(32).As(texts);
    }));
  };
  const auto picture = [this](float width) {
    return Well(Image().As(cardImages)).Padding(4).Size(width, width * 1.4f);
  };
  // The empty stack is 26 high like the heading in figures, so each 32-high name lines up with its
  // number.
  Node names = Column({Stack().Height(26)});
  for (const char* name : {"HP", "ATK", "DEF", "SPD", "CTR", "CRD"}) names.Add(Caption(name).Height(32));
  // The two bonus columns share one stack, with the memories' column hidden at first;
  // SetChangeView swaps them.
  return Cell(Column({Tag().As(gearCardLabelImage).As(gearCardLabelText),
                      Row({picture(100), picture(58), picture(58)}).Gap(4).Align(Anchor::Bottom),
                      Row({names.Width(50), figures("", statTexts, Palette::Text).Width(80),
                           Stack({figures("魔道具", bonusTexts, Palette::Green).As(SupportText),
                                  figures("記憶", musicBonusTexts, Palette::Pink).As(SongText).Hidden()})
                               .Grow()})})
                  .Gap(8))
      .Width(258);
}

Node BattleDetailPopupView::Layout() {
  return Sheet(Row().Gap(8).Align(Anchor::Center).As(contentsObj), Method(this, &BattleDetailPopupView::SetClose));
}

Node DeckView::Place::Layout(float size) {
  return LongTappable(Stack({Image().Fitted(Fit::Stretch).As(bgImage), Image().Inset(4).As(cardImage)}))
      .Size(size, size * 1.4f)
      .As(longTapView);
}

Node DeckView::Layout() {
  return Column({Caption().Align(Anchor::Center).As(cardTypeText),
                 places[0].Layout(160).Add(Image().Size(40, 40).At(Anchor::TopLeft).As(attributeImage)),
                 Label().Align(Anchor::Center).As(changeViewText),
                 Row({places[1].Layout(76), places[2].Layout(76)}).Gap(8)})
      .Gap(6)
      .Width(160);
}

Node MusicEffectListView::Layout() {
  return Cell(Row({Caption().As(levelText).Width(80), Label().As(skillNameText).Width(280),
                   Icon(Glyph::Right, 22, Palette::Gold), Small().Wrap().As(effectNoteText).Grow()})
                  .Gap(12)
                  .Align(Anchor::Left))
      .Height(68);
}

Node MusicEffectView::Layout() {
  const auto tab = [this](int idx) {
    // Tabs count from 0 but effect types from 1, so tab 0 carries the name of type 1.
    return Tab(MusicLogic::GetMusicEffectTypeText(idx + 1))
        .On(idx == 0)
        .As(selectTab)
        .OnToggle(Guard([this, idx](bool isOn) {
          // A toggle also reports being turned off; only the one turned on may fill the list.
          if (isOn) SelectedTabUI(idx);
        }));
  };
  return Sheet(Column({Tabs(Repeat(3, tab)), Well(LoopList().As(scrolLoop)).Grow()}),
               Method(this, &MusicEffectView::SetClose));
}

}  // namespace Lumo
