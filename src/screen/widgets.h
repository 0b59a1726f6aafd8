// The one include of a layout: the theme, and the pieces that press, sound, scroll and open.
#pragma once

#include <string>
#include <vector>

#include "engine/animation/tweener.h"
#include "engine/ui/controls.h"
#include "screen/ui_sound.h"
#include "theme/theme.h"

namespace Lumo::ui {

// Makes any look a UiButton with the game's press feedback (ButtonExt) and a sound.
Node Pressable(Node look, UiSound::Cue cue = UiSound::Cue::Confirm);
// 60 high and as wide as the text, but at least 120. Blue is ordinary, gold the main action, red a destructive one.
Node Button(std::string text, Hue hue = Hue::Blue);
Node Button(Node content, Hue hue = Hue::Blue);
Node Button(Glyph glyph, std::string text, Hue hue = Hue::Blue);
Node SmallButton(std::string text, Hue hue = Hue::Blue);  // 44 high
Node PrimaryButton(std::string text);                     // 240 wide, like the next
Node CancelButton(std::string text = "キャンセル");
// Round. Its object is named after the argument, for scripts to tap.
Node IconButton(std::string name, Glyph glyph, Hue hue = Hue::Blue, float size = 56);
// A large entry of a menu, 104 high.
Node MenuButton(Glyph glyph, std::string title, std::string explanation = "", Hue hue = Hue::Blue);
// With a picture for the mark, such as a currency's own icon.
Node MenuButton(Shared<Sprite> picture, std::string title, std::string explanation = "", Hue hue = Hue::Blue);
// Adds a LongTapView, whose click and long tap the view's code sets.
Node LongTappable(Node look);

// UiToggles. Put them in ToggleGroup(...) for a single choice; Tabs does that, and shares its width among them.
// A tap plays the cue; Cue::None leaves the sound to a handler whose rule decides it.
Node Tab(std::string text, UiSound::Cue cue = UiSound::Cue::Confirm);
Node Tabs(std::vector<Node> tabs);
// A button that stays lit: sort and filter choices.
Node Chip(std::string text, UiSound::Cue cue = UiSound::Cue::Confirm);
Node Chip(Node content, UiSound::Cue cue = UiSound::Cue::Confirm);
Node CheckBox(std::string text = "");
Node Radio(std::string text = "");
Node DropDown(std::vector<std::string> options = {});

// The content of a popup, with its PopupInner and a row of buttons below. Height 0 fits the content. The frame adds
// the title and the close button around it; 1180x580 is the most that fits.
Node PopupBody(float width, float height, Node content, std::vector<Node> buttons = {});
// A button that closes the popup it is in, after running its own OnTap handlers.
Node Closing(Node button);
inline Node CloseButton(std::string text = "閉じる") { return Closing(CancelButton(std::move(text))); }
// A small pulsing line that says what a tap anywhere on the screen does, such as "タップで閉じる". Place it.
Node BlinkingHint(std::string text);

// Parts of a page that slide in as the screen opens and out as it closes, one after another. Size the result.
Node FromLeft(Node part);
Node FromRight(Node part);
Node PopIn(Node part);

// Recycling lists (ListScrollViewLoop, to bind with As). A row of LoopList needs a Height.
Node LoopList(float gap = 8);
Node LoopGrid(int columns, Vec2 cellSize, float gap = 8);
// A snapping scroller (CenterOnChild). `content` is a Row or a Column of pages with a Width or a Height.
Node Carousel(Node row);
Node VerticalCarousel(Node column);
// A Pager.
Node PageDots();
// A Ticker around a label: text too long for it scrolls by.
Node Marquee(Node label = Label());
// A picture of the content network, shown once it has arrived.
Node RemoteImage(std::string path);

}  // namespace Lumo::ui
