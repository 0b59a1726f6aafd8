/*
 * Builds the reusable pieces of the interface as Node values by chaining setters on a few base
 * pieces: most texts start from Label, the padded plates from Plate, and Gauge and Slider from
 * Bar. A derived piece relies on a later setter replacing an earlier one, so the order within a
 * chain matters. Pieces with behaviour attach or configure a component in a callback, which looks
 * up its parts by the names given in the same tree; rename one and the lookup has to follow.
 */
#include "theme/theme.h"

#include "engine/animation/tweener.h"
#include "engine/render/particles.h"
#include "engine/ui/controls.h"
#include "engine/ui/ui_scroll.h"
#include "engine/ui/ui_text_field.h"

namespace Lumo::ui {
namespace {

// Grow lets the content take the room left inside the padding when the plate is made larger than
// it needs.
Node Plate(Shared<Sprite> sprite, Node content, float horizontal, float vertical) {
  return Column({content.Grow()}).Padding(horizontal, vertical).Background(std::move(sprite));
}

// The inset sits on a wrapping Stack, so the fill's span from 0 to 1 is measured inside the
// track's 2-unit rim. Gauge and Slider look the image up by the name "Fill".
Node Bar(Hue hue) {
  return Stack({Stack({Image(Art::GaugeFill(hue)).Named("Fill").Span({0, 0}, {1, 1})}).Inset(2)})
      .Background(Art::GaugeTrack());
}

}  // namespace

// A change here also reaches the texts built on it, among them Small, Title, Number and Tag. Hint
// and Ink start from Text and are not affected.
Node Label(std::string text) {
  return Text(std::move(text)).FontSize(TypeSize::Body).TextColor(Palette::Text).Outline(Palette::Outline);
}

Node Small(std::string text) { return Label(std::move(text)).FontSize(TypeSize::Small); }
Node Caption(std::string text) { return Small(std::move(text)).TextColor(Palette::Caption); }
Node Hint(std::string text) { return Text(std::move(text)).FontSize(TypeSize::Small).TextColor(Palette::Muted); }
Node Title(std::string text) { return Label(std::move(text)).FontSize(TypeSize::Title).Bold().Align(Anchor::Center); }
Node Number(std::string text) { return Label(std::move(text)).Bold().Align(Anchor::Right); }
Node Ink(std::string text) { return Text(std::move(text)).FontSize(TypeSize::Body).TextColor(Palette::Ink); }
Node Paragraph(std::string text) { return Label(std::move(text)).FontSize(22).Wrap().Align(Anchor::TopLeft); }
Node Message(std::string text) { return Label(std::move(text)).Wrap().Align(Anchor::Center); }

Node Heading(std::string text) {
  return Row({Label(std::move(text)).FontSize(22).Grow()}).Padding(16, 0).Height(36).Background(Art::Band());
}

Node Ribbon(std::string text) {
  return Row({Title(std::move(text)).FontSize(TypeSize::Large).Grow()})
      .Padding(52, 0)
      .Height(56)
      .Background(Art::Ribbon());
}

Node Panel(Node content) { return Plate(Art::Panel(), std::move(content), 20, 18); }
Node Cell(Node content) { return Plate(Art::Cell(), std::move(content), 14, 10); }
Node Well(Node content) { return Plate(Art::Well(), std::move(content), 14, 8); }
Node Parchment(Node content) { return Plate(Art::Parchment(), std::move(content), 22, 16); }
Node Divider() { return Image(Art::Rule()).Fitted(Fit::Stretch).Height(4); }
Node Centered(Node content) { return Column({Row({std::move(content)}).Align(Anchor::Center)}).Align(Anchor::Center); }

Node Icon(Glyph glyph, float size, Color color) { return Picture(Art::Icon(glyph), size, size).Tint(color); }
Node Picture(Shared<Sprite> sprite, float width, float height) { return Image(std::move(sprite)).Size(width, height); }
Node IconSlot(float size) { return Stack().Size(size, size); }

Node Stars(int count, float size, std::vector<Ref<UiImage>>* bind) {
  Node star = Picture(Art::RarityStar(), size, size).Named("Star");
  // Bound before the star is copied, so that each copy carries the binding and adds its own image
  // to the vector.
  if (bind) star.As(*bind);
  // A negative count would turn into a huge vector size, so it is raised to 0 and gives an empty
  // row. The negative gap makes neighbours overlap by a sixth: stars of 24 stand 20 apart.
  return Row(std::vector<Node>(std::max(count, 0), star)).Gap(-size / 6).Height(size);
}

Node Spinner(float size) {
  // A full turn ends where it began and the speed is constant, so the loop shows no seam; an eased
  // curve would make it falter once per turn. It ignores the time scale, so it keeps turning while
  // the game is slowed or paused.
  return Picture(Art::Spinner(), size, size)
      .Do(Turning(0, -360, 1.2f, {.curve = Ease::Linear, .style = TweenStyle::Loop, .ignoreTimeScale = true}));
}

Node Sparkles() {
  return Stack().With<Particles>([](Particles& particles) {
    // The end colour is the same gold at zero alpha, so the motes fade without darkening on the
    // way, as they would towards a transparent black.
    particles.style = {.rate = 6,
                       .loop = true,
                       .life = {2, 4},
                       .speed = {6, 24},
                       .direction = {60, 120},
                       .size = {6, 18},
                       .startColor = Palette::Gold,
                       .endColor = Palette::Gold.WithAlpha(0)};
  });
}

Node Tag(std::string text, Hue hue) {
  return Row({Small(std::move(text)).FontSize(18).Align(Anchor::Center).Grow()})
      .Padding(12, 0)
      .Height(28)
      .Background(Art::Tag(hue));
}

Node Badge(std::string text) {
  return Tag(std::move(text), Hue::Red).Named("Badge").Padding(10, 0).At(Anchor::TopRight, 6, 6);
}

Node NewMark() {
  return Tag("NEW", Hue::Red).Named("New").FontSize(TypeSize::Tiny).Padding(9, 0).At(Anchor::TopLeft, -4, 6);
}

// The negative inset makes the rim larger than its parent: 5 units on each side, so 110 around a
// parent of 100. PingPong runs the fade back again, which avoids a jump from 0.6 to 1.
Node Selection() {
  return Image(Art::Highlight())
      .Inset(-5)
      .Do(Fading(1, 0.6f, 0.7f, {.curve = Ease::InOutSine, .style = TweenStyle::PingPong}));
}

// The veil's alpha is lowered from 0.66 to 0.3, so that what is locked stays recognisable beneath
// it.
Node LockCover(std::string text) {
  return Column({Stack({Icon(Glyph::Lock, 28, Palette::Caption)}).Size(50, 50).Background(Art::RoundButton(Hue::Dark)),
                 Small(std::move(text)).At(Anchor::Bottom, 0, 4)})
      .Named("Lock")
      .Align(Anchor::Center)
      .Background(Art::Rounded(), Palette::Veil.WithAlpha(0.3f))
      .Inset(2);
}

Node Stat(std::string name, Node value) { return Stat(Caption(std::move(name)), std::move(value)); }

// The value gets the rest of the row, and its own alignment decides where it sits there: a Number
// ends up at the right.
Node Stat(Node name, Node value) {
  return Row({std::move(name), value.Grow()}).Gap(12).Padding(14, 0).Height(40).Background(Art::Well());
}

// Replaces Stat's gap of 12 and padding of 14: the picture sits 6 from the left end, while the
// amount keeps 12 at the right.
Node Amount(Shared<Sprite> picture, Node value) {
  return Stat(Picture(std::move(picture), 30, 30), std::move(value)).Gap(6).Padding(6, 0, 12, 0);
}

// Green replaces whatever text colour the caller gave the second value.
Node BeforeAfter(Node before, Node after) {
  return Row({std::move(before), Icon(Glyph::Arrow, 22, Palette::Gold), after.TextColor(Palette::Green)})
      .Gap(12)
      .Align(Anchor::Right);
}

Node Gauge(Hue hue, float value) {
  return Bar(hue).Height(16).With<UiSlider>([value](UiSlider& slider) {
    slider.interactable = false;
    // A slider that is not interactable takes the disabled tint; white leaves the gauge's colours
    // as they are.
    slider.disabledTint = Palette::White;
    // Lets a tap through to whatever the gauge lies on.
    slider.Object()->catchesPointer = false;
    slider.fill = slider.Object()->FindDescendant("Fill");
    // Sets the starting value without telling listeners of a change.
    slider.SetValueSilently(value);
  });
}

Node Slider() {
  // The handle needs half its width beyond each end of the bar.
  return Stack({Stack({Bar(Hue::Gold).Height(16),
                       Picture(Art::RoundButton(Hue::Blue), 40, 40).Named("Handle").At(Anchor::Center)})
                    .Inset(20, 0, 20, 0)})
      .Height(44)
      .With<UiSlider>([](UiSlider& slider) {
        // FindDescendant, because the fill and the handle lie several Stacks deep; TextField's
        // parts are direct children and are reached with Find.
        slider.fill = slider.Object()->FindDescendant("Fill");
        slider.handle = slider.Object()->FindDescendant("Handle");
      });
}

Node TextField(std::string placeholder, int characterLimit) {
  // The text and the placeholder share one inset, so typed letters begin where the hint stood.
  return Stack({Ink().Plain().Named("Text").Inset(18, 8, 18, 8), Ink(std::move(placeholder))
                                                                     .TextColor(Palette::Ink.WithAlpha(0.5f))
                                                                     .Named("Placeholder")
                                                                     .Inset(18, 8, 18, 8)})
      .Named("TextField")
      .Height(60)
      .Background(Art::Parchment())
      .With<UiTextField>([characterLimit](UiTextField& field) {
        field.label = field.Object()->Find("Text")->GetComponent<UiText>();
        field.placeholder = field.Object()->Find("Placeholder");
        field.characterLimit = characterLimit;
      });
}

Node Scroll(Node content) {
  // VerticalScroll brings its own UiScroll, so Set configures that one, where Gauge and Slider
  // attach theirs through With. The thumb is found by its path below the scroll's object.
  return VerticalScroll(std::move(content))
      .Add(Stack({Solid(Palette::Caption).Named("Thumb").Span({0, 0}, {1, 1})})
               .Named("ScrollBar")
               .Background(Palette::Veil)
               .Width(5)
               .Dock(Edge::Right))
      .Set<UiScroll>([](UiScroll& scroll) { scroll.thumb = scroll.Object()->Find("ScrollBar/Thumb"); });
}

}  // namespace Lumo::ui
