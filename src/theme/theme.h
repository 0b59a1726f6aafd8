// The pieces that layouts are made of. Those that answer to taps are in screen/widgets.h, which includes this.
// `.As(field)` on a piece binds the first fitting component in it, so Tag("").As(text) gives its UiText.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/node.h"
#include "theme/art.h"
#include "theme/palette.h"

namespace Lumo::ui {

// Sorting orders of the screen canvases, back to front.
namespace DrawOrder {
inline constexpr int kBackground = -1000, kScreen = 0, kHeader = 5000, kPopup = 10000, kTutorial = 15000,
                     kFilter = 20000, kOverFilter = 25000, kToast = 30000;
}  // namespace DrawOrder

inline constexpr float kHeaderHeight = 80;
inline constexpr float kFooterHeight = 52;
inline constexpr float kIconSize = 112;  // Of card and item icons.

// One line each, shrinking to fit. All but Hint and Ink are outlined, so they read on any picture.
Node Label(std::string text = "");
Node Small(std::string text = "");
Node Caption(std::string text = "");  // Small and golden: the name of a value.
Node Hint(std::string text = "");     // Small and muted.
Node Title(std::string text = "");    // Large, bold and centred.
Node Number(std::string text = "");   // Bold, to the right.
Node Ink(std::string text = "");      // Dark, for parchment.
// These wrap: from the top left, and centred.
Node Paragraph(std::string text = "");
Node Message(std::string text = "");
Node Heading(std::string text = "");  // Opens a section of a panel.
Node Ribbon(std::string text = "");   // A title on a red banner.

// Plates as large as their padded content, which fills them when they are larger.
Node Panel(Node content);
Node Cell(Node content);  // A row or tile of a list.
Node Well(Node content);  // A sunken field within a panel.
Node Parchment(Node content);
Node Divider();
// Centres its content, at the content's own size.
Node Centered(Node content);

Node Icon(Glyph glyph, float size = 32, Color color = Palette::Text);
Node Picture(Shared<Sprite> sprite, float width, float height);
// An empty square to make an icon in.
Node IconSlot(float size = kIconSize);
// A row of that many stars; add `.As(stars)` to each through `bind` to switch them later.
Node Stars(int count, float size = 22, std::vector<Ref<UiImage>>* bind = nullptr);
Node Spinner(float size = 72);
Node Sparkles();  // Motes of light that drift through its rectangle.

Node Tag(std::string text = "", Hue hue = Hue::Blue);
// These pin themselves to a corner of their parent.
Node Badge(std::string text = "!");
Node NewMark();
// These fill their parent: a glowing rim, and a dark veil with a padlock and an optional line.
Node Selection();
Node LockCover(std::string text = "");

// "Name ...... value" in a sunken line.
Node Stat(std::string name, Node value);
Node Stat(Node name, Node value);
// A currency's picture and its amount.
Node Amount(Shared<Sprite> picture, Node value);
Node BeforeAfter(Node before, Node after);
// A UiSlider that only shows. Hue::Dark is white, to be tinted.
Node Gauge(Hue hue = Hue::Green, float value = 0);
Node Slider();
// A UiTextField.
Node TextField(std::string placeholder = "", int characterLimit = 0);

// A vertical UiScroll with a scroll bar.
Node Scroll(Node content);

}  // namespace Lumo::ui
