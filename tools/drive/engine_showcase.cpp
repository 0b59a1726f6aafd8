// A scene of the engine's own pieces, for the journeys that test the engine without the game.
#include <cmath>

#include "base/format.h"
#include "engine/render/camera.h"
#include "engine/render/particles.h"
#include "engine/scene/catalogue.h"
#include "engine/scene/host.h"
#include "engine/ui/ui_text_field.h"

namespace Lumo {
namespace {

using namespace ui;

constexpr Color kInk = Color::Hex(0x3A2E4A);
constexpr Color kAccent = Color::Hex(0xE8853A);

Shared<Sprite> Rounded() {
  // The insets of 18 reach past the end of the corner arcs, at 1.5 + 14 = 15.5, so the arcs stay
  // out of the middle 12 of the 48 units.
  return Sprite::FromSvg(R"(<svg xmlns="http://www.w3.org/2000/svg" width="48" height="48">
    <rect x="1.5" y="1.5" width="45" height="45" rx="14" fill="#fff" stroke="#c9a86a" stroke-width="3"/></svg>)",
                         Insets::All(18));
}

Shared<Sprite> Star() {
  return Sprite::FromSvg(R"(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="200">
    <path d="M100 10 127 70 192 76 143 120 157 184 100 151 43 184 57 120 8 76 73 70Z" fill="#ffd24a" stroke="#b5651d"
          stroke-width="6" stroke-linejoin="round"/></svg>)");
}

Node Label(const std::string& text) { return Text(text).TextColor(kInk); }

class Spinner : public Component {
  // The angles come from the clock and are not added up frame by frame, so the frame rate does not
  // change the motion: y swings between -50 and 50 while z grows by 20 a second.
  void OnFrame() override { Object()->SetLocalRotation({0, 50 * std::sin(Time::Now()), 20 * Time::Now()}); }
};

// Lays out one screen of controls that report through the single status text, where a journey can
// read what a tap did. The As calls in the layout tie nodes to the references at the end of the
// class, and the callbacks use those later.
class EngineShowcase : public Component {
 public:
  Node Layout() {
    return Stack({Row({Column({Prose(), Tabs(), Field(), Buttons(), Label("ようこそ").As(status)})
                           .Gap(16)
                           .Padding(24)
                           .Background(Rounded())
                           .Width(520),
                       Spacer(), List().Width(280)})
                      .Padding(24),
                  Solid(Color::Hex(0, 0.6f)).Add(Text("覆い").Align(Anchor::Center)).Blocking().Hidden().As(cover)})
        .OnScreen(0);
  }

 private:
  static Node Prose() {
    // One paragraph mixes bold, a hex and a named colour, an upper-case tag, a size change and
    // full-width brackets, and has to wrap as well.
    return Label(
               "<b>星灯り</b>の旅団は、<color=#D03030>赤い</color>灯と<COLOR=blue>青い</COLOR>灯を<size=36>高く</"
               "size>掲げて、"
               "「つぎの町」へ向かいます。★【Lumo】")
        .Wrap();
  }

  Node Tabs() {
    const auto tab = [this](int index) {
      return Switch({Stack().Background(Rounded(), kAccent).WhenToggled(true),
                     Label(Format("タブ{0}", index)).Align(Anchor::Center)})
          .Background(Rounded())
          .On(index == 0)
          .Grow()
          .OnToggle(Guard([this, index](bool on) {
            // On adds to the status and off replaces it, so the text tells the order of the
            // callbacks. Going from tab 0 to tab 2 gives "off0 on2" if off comes first; the other
            // way round, only "off0" is left.
            Say(on ? status->Text() + Format(" on{0}", index) : Format("off{0}", index));
          }));
    };
    return ToggleGroup(Row(Repeat(3, tab)).Gap(8).Height(56));
  }

  Node Field() {
    return Stack({Label("").As(typed), Text("名前を入力").TextColor(Color::Gray()).As(placeholder)})
        .Padding(16, 0)
        .Height(56)
        .Background(Rounded())
        .With<UiTextField>([this](UiTextField& field) {
          // The field works on the two texts laid out just above, so their references must be
          // filled before this runs.
          field.label = typed;
          field.placeholder = placeholder;
          field.characterLimit = 5;
          field.onEndEdit.Add(Guard([this](const std::string& name) { Say("こんにちは、" + name + "さん"); }));
        });
  }

  Node Buttons() {
    const auto button = [](const std::string& text) {
      return Tappable({Text(text).Bold().Outline(kInk).Align(Anchor::Center)}).Background(Rounded(), kAccent).Grow();
    };
    // Nothing in this class hides the cover again once it is shown. The second button lets an
    // exception out of its tap callback, and needs no Guard as it captures nothing.
    return Row({button("覆う").OnTap(Guard([this] { cover->SetActive(true); })),
                button("投げる").OnTap([] { throw std::runtime_error("thrown by a tap"); })})
        .Gap(8)
        .Height(64);
  }

  Node List() {
    const auto row = [this](int index) {
      // The label pads the number to two digits and the status does not: row 7 reads "行 07" and
      // reports "7番を選択".
      return Row({Image(Star()).Size(44, 44), Label(Format("行 {0:D2}", index)).Grow()})
          .Gap(12)
          .Padding(12, 0)
          .Height(64)
          .Background(Rounded())
          .OnTap(Guard([this, index] { Say(Format("{0}番を選択", index)); }));
    };
    // Thirty rows of 64 with 29 gaps of 6 make 2094 units, enough to give the list something to
    // scroll.
    return VerticalScroll(Column(Repeat(30, row)).Gap(6));
  }

  void Say(const std::string& text) { status->SetText(text); }

  Ref<UiText> status, typed;
  Ref<SceneObject> placeholder, cover;
};

const CatalogueSection kShowcase([](Catalogue& catalogue) {
  // The camera stands 800 in front of the star and is not orthographic, so the star's swing about
  // y shows as depth.
  const Node camera = Stack().Position({0, 0, -800}).With<Camera>([](Camera& eye) {
    eye.orthographic = false;
    eye.depth = -1;
    eye.background = Color::Hex(0x24305E);
  });
  const Node sparks = Stack().Position({150, 0, 0}).With<Particles>([](Particles& particles) {
    particles.style = {.rate = 40, .loop = true, .speed = {200, 320}, .startColor = kAccent};
  });
  catalogue.AddScene(
      "EngineShowcase",
      {camera, sparks, Image(Star()).Position({150, 0, 0}).Scale(1.5f).With<Spinner>(), View<EngineShowcase>()},
      LoadedDirectly());  // the tool's own, started with the engine alone
});

}  // namespace
}  // namespace Lumo
