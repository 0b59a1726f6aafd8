/*
 * Composes the game's controls from layout nodes: a look is built first, then passed through steps
 * that add a component, a sound or a tween and hand the node on. Buttons and toggles alike end in
 * WithFeedback, which needs the UiButton or UiToggle to be on the object already. Callbacks given
 * to With, Set and Do work on real scene objects, so looking up a component belongs there and not
 * in the builder's own body. Node setters change the node in place, which is why some results are
 * simply dropped, and a later Padding or Height replaces an earlier one.
 */
#include "screen/widgets.h"

#include "engine/ui/ui_scroll.h"
#include "engine/ui/ui_text_field.h"
#include "screen/popup/popup_inner.h"
#include "screen/scene/scene_change_animation_view.h"
#include "screen/scroll/center_on_child.h"
#include "screen/scroll/list_scroll_view_loop.h"
#include "screen/show_picture.h"
#include "screen/widget/button_ext.h"
#include "screen/widget/eventers.h"
#include "screen/widget/long_tap_view.h"
#include "screen/widget/pager.h"
#include "screen/widget/ticker.h"

namespace Lumo::ui {
namespace {

// FromLeft uses it negated and FromRight as it stands, so both parts travel equally far.
constexpr float kSlideDistance = 120;
constexpr float kListMargin = 8;  // Room for badges and rims, and on the right for the scroll bar.

// Expects a UiToggle or a UiButton on the control. The toggle is tried first; without one the
// button is used unchecked, so that component has to be added in an earlier step.
Node WithFeedback(Node control, UiSound::Cue cue) {
  return control.With<ButtonExt>([cue](ButtonExt& feedback) {
    SceneObject& object = *feedback.Object();
    object.GetComponent<UiControl>()->targetGraphic = object.GetComponentInChildren<UiImage>(true);
    // Added after the handlers, so that a sound they choose comes first.
    const Ref<UiToggle> toggle = object.GetComponent<UiToggle>();
    (toggle ? toggle->onClick : object.GetComponent<UiButton>()->onClick).Add(Unowned([cue] { UiSound::Play(cue); }));
  });
}

// Wide things would jump too far at the ordinary press scale.
Node Large(Node control) {
  // Set reaches the ButtonExt that WithFeedback has added, so Large goes around WithFeedback or
  // Pressable, never inside them.
  return control.Set<ButtonExt>([](ButtonExt& feedback) { feedback.enumButtonType = ButtonExt::EnumButtonType::Big; });
}

// Bold would clog the smaller kanji.
Node Legend(std::string text, float size = TypeSize::Body) {
  // The comparison includes Body itself, so a legend of the default size is bold.
  return Label(std::move(text)).FontSize(size).Bold(size >= TypeSize::Body).Align(Anchor::Center);
}

// The empty Stack is 80 wide and takes no height; it is there to hold the column open. With the
// padding of 20 on both sides a short text still gives a button 80 + 40 = 120 wide.
Node ButtonLook(Node content, Hue hue) {
  return Column({content.Grow(), Stack().Size(80, 0)})
      .Named("Button")
      .Padding(20, 5)
      .Height(60)
      .Background(Art::Button(hue));
}

// The unlit sprite is the background and stays; the lit one lies over it and shows only while the
// toggle is on. The content comes after the lit image so that it is drawn on top in both states.
Node Lit(Node content, Shared<Sprite> off, Shared<Sprite> on, float height, UiSound::Cue cue) {
  Node toggle = Switch({Image(std::move(on)).Inset().WhenToggled(true), content.Inset(16, 4, 16, 4)});
  return Large(WithFeedback(toggle.Height(height).Background(std::move(off)), cue));
}

// The whole row is the switch, so a tap on the text counts as much as one on the box. Only the
// mark inside the box depends on the state.
Node Marked(std::string text, Shared<Sprite> box, Node mark) {
  Node look =
      Row({Stack({mark.WhenToggled(true)}).Size(36, 36).Background(std::move(box)), Label(std::move(text)).Grow()})
          .Gap(10);
  return Large(WithFeedback(Switch({look}).Height(44), UiSound::Cue::Confirm));
}

// The tween and its SceneChangePart share the inner object, and the kind has to match the movement
// the tween makes.
Node ChangePart(Node part, SceneChangePart::Kind kind, Node::Step tween) {
  // The outer object stands still for the row or column around it.
  return Stack({Stack({std::move(part)}).Do(std::move(tween)).With<SceneChangePart>([kind](SceneChangePart& marker) {
    marker.kind = kind;
  })});
}

// The right side gets 2 * 8 = 16 of padding, the others 8. The list component sits on the same
// object as the scroll and finds its grid there, so it can only be added once Scroll has made that
// object.
Node Loop(Node content, float gap) {
  return Scroll(content.Gap(gap)
                    .Padding(kListMargin, kListMargin, 2 * kListMargin, kListMargin)
                    .Align(Anchor::Top)
                    .Height(1))
      .Named("List")
      .With<ListScrollViewLoop>(
          [](ListScrollViewLoop& list) { list.rectGrid = list.GetComponent<UiScroll>()->content; });
}

// A horizontal scroller has its content anchored from bottom centre to top centre: fixed to the
// middle across, stretched in height. A vertical one runs from left to right at mid height
// instead. The movement is unrestricted so that the first and last pages can also rest in the
// middle.
Node Snapping(Node scroll) {
  return scroll.Named("Carousel").With<CenterOnChild>([](CenterOnChild& center) {
    UiScroll& view = *(center.scrollRect = center.GetComponent<UiScroll>());
    view.movement = UiScroll::Movement::Unrestricted;
    // The content starts at the middle of the viewport.
    view.content->SetAnchors(view.horizontal ? Anchor::Bottom : Anchor::Left,
                             view.horizontal ? Anchor::Top : Anchor::Right);
  });
}

class RemotePicture : public Component {
 public:
  // RemoteImage sets this while the object is being made. It is read on the first frame, so a
  // change after that loads nothing.
  std::string path;

 protected:
  // Not at creation: the arrival of a scene cancels the loads that are under way.
  void OnFirstFrame() override { ShowPicture(GetComponent<UiImage>(), path); }
};

}  // namespace

// The button is added before WithFeedback looks for it. A look that already has a UiButton keeps
// that one, handlers included.
Node Pressable(Node look, UiSound::Cue cue) {
  return WithFeedback(look.Do([](SceneObject& object) { object.GetOrAddComponent<UiButton>(); }), cue);
}

Node Button(Node content, Hue hue) { return Pressable(ButtonLook(std::move(content), hue)); }

Node Button(std::string text, Hue hue) { return Button(Legend(std::move(text)), hue); }

Node Button(Glyph glyph, std::string text, Hue hue) {
  return Button(Row({Icon(glyph, 28), Legend(std::move(text))}).Gap(8).Align(Anchor::Center), hue);
}

// Replaces the padding and height of the ordinary button; the least width becomes 80 + 2 * 14 =
// 108.
Node SmallButton(std::string text, Hue hue) {
  return Button(Legend(std::move(text), TypeSize::Small), hue).Padding(14, 4).Height(44);
}

Node PrimaryButton(std::string text) { return Button(std::move(text), Hue::Gold).Width(240); }

// Built from ButtonLook directly, because Button would attach the Confirm sound.
Node CancelButton(std::string text) {
  return Pressable(ButtonLook(Legend(std::move(text)), Hue::Dark), UiSound::Cue::Cancel).Width(240);
}

Node IconButton(std::string name, Glyph glyph, Hue hue, float size) {
  const bool leaves = glyph == Glyph::Back || glyph == Glyph::Close;
  return Pressable(Stack({Icon(glyph, size * 0.54f)}).Background(Art::RoundButton(hue)),
                   leaves ? UiSound::Cue::Cancel : UiSound::Cue::Confirm)
      .Named(std::move(name))
      .Size(size, size);
}

namespace {

Node MenuButtonWith(Node mark, std::string title, std::string explanation, Hue hue) {
  Node texts = Column({Label(std::move(title)).FontSize(TypeSize::Large).Bold()}).Gap(2).Align(Anchor::Left).Grow();
  // An empty explanation adds no caption at all, so no gap is left under the title. It is added
  // before the row takes the column.
  if (!explanation.empty()) texts.Add(Caption(std::move(explanation)));
  Node medal = Stack({std::move(mark)}).Size(76, 76).Background(Art::RoundButton(hue));
  return Large(Pressable(Row({medal, texts, Icon(Glyph::Right, 24, Palette::Caption)})
                             .Gap(16)
                             .Padding(18, 8)
                             .Height(104)
                             .Background(Art::Panel())));
}

}  // namespace

Node MenuButton(Glyph glyph, std::string title, std::string explanation, Hue hue) {
  return MenuButtonWith(Icon(glyph, 42), std::move(title), std::move(explanation), hue);
}

Node MenuButton(Shared<Sprite> picture, std::string title, std::string explanation, Hue hue) {
  return MenuButtonWith(Picture(std::move(picture), 48, 48), std::move(title), std::move(explanation), hue);
}

Node LongTappable(Node look) { return look.With<LongTapView>(); }

Node Tab(std::string text, UiSound::Cue cue) {
  return Lit(Legend(std::move(text), 22), Art::Tab(false), Art::Tab(true), 52, cue);
}

Node Tabs(std::vector<Node> tabs) {
  for (Node& tab : tabs) tab.Grow();
  return ToggleGroup(Row(std::move(tabs)).Gap(4).Padding(14, 0).Height(52));
}

Node Chip(Node content, UiSound::Cue cue) {
  return Lit(std::move(content), Art::Button(Hue::Dark), Art::Button(Hue::Gold), 48, cue);
}

Node Chip(std::string text, UiSound::Cue cue) { return Chip(Legend(std::move(text), TypeSize::Small), cue); }

Node CheckBox(std::string text) { return Marked(std::move(text), Art::Cell(), Icon(Glyph::Check, 28, Palette::Gold)); }

Node Radio(std::string text) {
  return Marked(std::move(text), Art::RoundButton(Hue::Dark), Picture(Art::Disc(), 18, 18).Tint(Palette::Gold));
}

// The list and row templates are only described here. SetOptions comes last, when the caption and
// both templates are in place.
Node DropDown(std::vector<std::string> options) {
  return Row({Label().FontSize(22).Grow(), Icon(Glyph::Down, 22, Palette::Caption)})
      .Named("DropDown")
      .Gap(8)
      .Padding(18, 0)
      .Height(52)
      .Background(Art::Button(Hue::Dark))
      .With<UiDropDown>([options](UiDropDown& dropDown) {
        dropDown.caption = dropDown.Object()->GetComponentInChildren<UiText>(true);
        // With rows 48 high, gaps of 4 and a padding of 6, the sixth row starts at 6 + 5 * 52 =
        // 266. A height of 292 therefore shows five rows and the top of a sixth.
        dropDown.listTemplate =
            Scroll(Column().Gap(4).Padding(6)).Height(292).Background(Art::Cell()).With<DropDownSE>();
        dropDown.rowTemplate =
            Tappable({Label().FontSize(22).Inset(14, 0, 14, 0)}).Height(48).Background(Art::Well()).With<DropDownSE>();
        dropDown.SetOptions(options);
      });
}

// The content grows into the space left over, which keeps the buttons at the foot of a body with a
// fixed height. Without buttons no row is added, and so no gap for one.
Node PopupBody(float width, float height, Node content, std::vector<Node> buttons) {
  Node body = Column({content.Grow()}).Gap(16).Padding(24, 18).Width(width).At(Anchor::Center).With<PopupInner>();
  if (height > 0) body.Height(height);
  if (!buttons.empty()) body.Add(Row(std::move(buttons)).Named("Buttons").Gap(32).Align(Anchor::Center));
  return body;
}

// The popup is looked up at the tap, since the button need not be inside it yet when this step
// runs. There must be a PopupInner above the button by then.
Node Closing(Node button) {
  return button.Set<UiButton>([](UiButton& control) {
    control.onClick.Add(
        control.Guard([object = control.Object()] { object->GetComponentInParent<PopupInner>()->ClosePopup(); }));
  });
}

Node BlinkingHint(std::string text) {
  return Row({Small(std::move(text))})
      .Padding(18, 6)
      .Background(Art::Rounded(), Palette::Veil)
      .Do(Fading(0.5f, 1, 0.7f, {.style = TweenStyle::PingPong}));
}

Node FromLeft(Node part) {
  return ChangePart(std::move(part), SceneChangePart::Kind::Left,
                    Moving({-kSlideDistance, 0}, {}, 0, {.manual = true}));
}

Node FromRight(Node part) {
  return ChangePart(std::move(part), SceneChangePart::Kind::Right,
                    Moving({kSlideDistance, 0}, {}, 0, {.manual = true}));
}

Node PopIn(Node part) {
  return ChangePart(std::move(part), SceneChangePart::Kind::Scale, Scaling(0, 1, 0, {.manual = true}));
}

Node LoopList(float gap) { return Loop(Column(), gap); }

Node LoopGrid(int columns, Vec2 cellSize, float gap) { return Loop(Grid(columns, cellSize), gap); }

Node Carousel(Node row) { return Snapping(HorizontalScroll(std::move(row))); }

Node VerticalCarousel(Node column) { return Snapping(VerticalScroll(std::move(column))); }

Node PageDots() { return View<Pager>(); }

// The Stack clips whatever part of the label is wider than itself. The label starts at the left
// edge, and the Ticker is given the first text found beneath it.
Node Marquee(Node label) {
  return Stack({label.At(Anchor::Left)}).Clip().Height(34).With<Ticker>([](Ticker& ticker) {
    ticker.Attach(ticker.Object()->GetComponentInChildren<UiText>(true));
  });
}

Node RemoteImage(std::string path) {
  return Image().With<RemotePicture>([path](RemotePicture& picture) { picture.path = path; });
}

}  // namespace Lumo::ui
