#include <gtest/gtest.h>

#include "base/strings.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/font.h"
#include "engine/render/renderer.h"
#include "engine/ui/controls.h"
#include "engine/ui/node.h"
#include "engine/ui/text_layout.h"
#include "engine/ui/ui_image.h"
#include "tests/support/frames.h"
#include "tests/support/software_window.h"

namespace Lumo {
namespace {

using namespace ui;

TEST(Layout, RowsShareTheRoomAndFollowChanges) {
  std::vector<Ref<SceneObject>> cells;
  Instantiate(Row({Stack().Size(100, 20).As(cells), Stack().Grow().As(cells), Stack().Grow(3).As(cells)})
                  .Gap(10)
                  .Padding(20)
                  .Size(560, 100));
  EXPECT_EQ(cells[0]->WorldRect(), (Rect{-260, -10, 100, 20}));
  EXPECT_EQ(cells[2]->WorldRect(), (Rect{-40, -30, 300, 60}));
  cells[1]->SetActive(false);
  EXPECT_EQ(cells[2]->Size().x, 410);
}

TEST(Layout, LinesBreakByJapaneseRules) {
  const TextStyle style{.size = 10};
  const auto firstLine = [&](const char* text) {
    return TextLayout(ReadRichText(text, style), style, 40).lines[0].end;
  };
  EXPECT_EQ(firstLine("あいうえお"), 4u);
  EXPECT_EQ(firstLine("あいうえ。"), 3u);
  EXPECT_EQ(firstLine("あいう「え」"), 3u);
  EXPECT_EQ(firstLine("あ<b>い</B>abcdef"), 2u);
}

class TextPainting : public testing::Test {
 protected:
  void TearDown() override { Host::Shutdown(); }

  // The laid-out width of a text, and the first and last column of each run of inked columns when it is painted.
  struct Painted {
    float width;
    std::vector<std::pair<int, int>> runs;
  };
  static Painted Paint(const std::string& text) {
    Ref<UiText> label;
    const auto screen = Instantiate(Stack({Solid(Color::Black()), Text(text).FontSize(120).As(label)}).OnScreen(0));
    Host::RunFrame();
    const Bitmap shot = Renderer::Capture();
    Painted painted{label->PreferredSize(-1).x, {}};
    bool inRun = false;
    for (int x = 0; x < shot.width; ++x) {
      bool inked = false;
      for (int y = 0; y < shot.height && !inked; ++y) {
        inked = shot.pixels.at(size_t{4} * (size_t{1} * y * shot.width + x)) > 128;
      }
      if (inked && !inRun) painted.runs.emplace_back(x, x);
      if (inked) painted.runs.back().second = x;
      inRun = inked;
    }
    screen->Destroy();
    Host::RunFrame();
    return painted;
  }
};

// A digit group's comma and a decimal point are narrow, and their ink sits in the middle of the room the layout gives.
TEST_F(TextPainting, NarrowMarksArePaintedInTheRoomTheyAreLaidOutIn) {
  const Painted digits = Paint("88");
  ASSERT_EQ(digits.runs.size(), 2u);
  const float digitLaidOut = digits.width / 2;
  const int digitPainted = digits.runs[1].first - digits.runs[0].first;
  for (const std::string mark : {",", "."}) {
    SCOPED_TRACE(mark);
    const Painted marked = Paint("8" + mark + "8");
    ASSERT_EQ(marked.runs.size(), 3u);
    const float markLaidOut = marked.width - digits.width;
    EXPECT_LT(markLaidOut, 0.6f * digitLaidOut);
    // The second digit moves on by the mark's laid-out advance, in the screen's pixels.
    const int markPainted = marked.runs[2].first - marked.runs[0].first - digitPainted;
    EXPECT_NEAR(markPainted, markLaidOut / digitLaidOut * digitPainted, 1.5f);
    const auto [first, ink, last] = std::tuple(marked.runs[0], marked.runs[1], marked.runs[2]);
    EXPECT_NEAR(ink.first - first.second, last.first - ink.second, 2);
  }
}

// A banner that shrinks, or a number that pops up, draws its letters from glyphs already drawn at a near size rather
// than from new ones each frame, yet at its own size in every frame; once it rests, it is drawn from glyphs of that
// size.
TEST_F(TextPainting, AShrinkingTextDrawsFewGlyphSizesAndShowsEachFrameAtItsOwnSize) {
  struct Case {
    char32_t letter;
    int from, to, step;
  };
  for (const auto [letter, from, to, step] : {Case{U'鯨', 240, 104, 8}, Case{U'鯱', 60, 30, 2}}) {
    SCOPED_TRACE(testing::Message() << from << " to " << to);
    const auto inkWidth = [] {
      const Bitmap shot = Renderer::Capture();
      int first = shot.width, last = -1;
      for (int y = 0; y < shot.height; ++y) {
        for (int x = 0; x < shot.width; ++x) {
          if (shot.pixels.at(size_t{4} * (size_t{1} * y * shot.width + x)) > 128) {
            first = std::min(first, x);
            last = std::max(last, x);
          }
        }
      }
      return static_cast<float>(last - first + 1);
    };
    Ref<UiText> label;
    const std::string text = str::FromCodePoints(std::u32string(1, letter));
    const auto screen = Instantiate(
        Stack({Solid(Color::Black()), Text(text).FontSize(static_cast<float>(from)).As(label)}).OnScreen(0));
    Host::RunFrame();
    const float perSize = inkWidth() / static_cast<float>(from);
    // A few hundredths of the width, and a pixel and a half at the edges of a small one.
    const auto inkSlack = [&](int size) { return std::max(1.5f, 0.03f * perSize * static_cast<float>(size)); };
    for (int size = from - step; size >= to; size -= step) {
      SCOPED_TRACE(size);
      label->SetFontSize(static_cast<float>(size));
      Host::RunFrame();
      EXPECT_NEAR(inkWidth(), perSize * static_cast<float>(size), inkSlack(size));
    }
    int drawnSizes = 0;
    for (int size = to - 1; size <= from; ++size) drawnSizes += Font::IsDrawn({letter, size, 0}) ? 1 : 0;
    EXPECT_LE(drawnSizes, 3) << "the first, and one or two near the end of the shrinking";
    EXPECT_FALSE(Font::IsDrawn({letter, to, 0}));
    Host::RunFrame();
    EXPECT_NEAR(inkWidth(), perSize * static_cast<float>(to), inkSlack(to));
    EXPECT_TRUE(Font::IsDrawn({letter, to, 0})) << "at rest";
    screen->Destroy();
    Host::RunFrame();
  }
}

// In a window a text first shown waits, unseen, while the workers draw its letters, and shows once they are all there;
// a letter that a shown text gains is drawn at once, so that it does not blink out as it types out. A capture, and a
// frame without a window, draw a new text's letters at once.
TEST(Text, InAWindowANewTextWaitsForItsLettersAndAShownOneDrawsNewOnesAtOnce) {
  constexpr int kSize = 47;
  const auto isDrawn = [](std::u32string_view letters) {
    return std::ranges::all_of(letters, [](char32_t letter) { return Font::IsDrawn({letter, kSize, 0}); });
  };
  Ref<UiText> label;
  const auto shown = [&](const std::string& text) {
    return Instantiate(Stack({Text(text).FontSize(kSize).As(label)}).OnScreen(0));
  };
  {
    const SoftwareWindow window;
    const auto first = shown("鰯鰹");
    Host::RunFrame();
    Renderer::Present();
    EXPECT_FALSE(isDrawn(U"鰯鰹")) << "the frame drew none of them";
    EXPECT_TRUE(Font::IsComing({U'鰯', kSize, 0}) && Font::IsComing({U'鰹', kSize, 0}));
    ASSERT_TRUE(RunUntil(
        [&] {
          Renderer::Present();
          return isDrawn(U"鰯鰹");
        },
        5));
    EXPECT_FALSE(Font::IsComing({U'鰯', kSize, 0}));
    Renderer::Present();
    label->SetText("鰯鰹鱈");
    Host::RunFrame();
    Renderer::Present();
    EXPECT_TRUE(isDrawn(U"鱈")) << "a shown text's new letter";

    const auto captured = shown("鯖鮪");
    Host::RunFrame();
    Renderer::Capture();
    EXPECT_TRUE(isDrawn(U"鯖鮪"));
    first->Destroy();
    captured->Destroy();
  }
  const auto headless = shown("鰆鰈");
  Host::RunFrame();
  Renderer::Present();
  EXPECT_TRUE(isDrawn(U"鰆鰈"));
  headless->Destroy();
  Host::RunFrame();
}

// The window's frame is whole once every picture and letter that it shows has come: until then the frame that drew them
// left some out. Without a window every frame is.
TEST(Renderer, InAWindowAFrameIsWholeOnceThePicturesAndLettersItShowsHaveCome) {
  const Shared<Texture> picture = Texture::FromDecodedFile({64, 64, Bytes(size_t{4} * 64 * 64, 255)});
  const auto shown = [&] {
    return Instantiate(Stack({Image(Sprite::Of(picture)).Size(64, 64), Text("鱒鰤").FontSize(45)}).OnScreen(0));
  };
  {
    const SoftwareWindow window;
    const auto screen = shown();
    Host::RunFrame();
    const int64_t from = Time::FrameCount();
    Renderer::Present();
    EXPECT_FALSE(Renderer::DrewWholeSince(from));
    EXPECT_TRUE(RunUntil(
        [&] {
          Renderer::Present();
          return Renderer::DrewWholeSince(from);
        },
        5));
    EXPECT_FALSE(Renderer::DrewWholeSince(Time::FrameCount() + 1)) << "no frame drawn since";
    screen->Destroy();
  }
  EXPECT_TRUE(Renderer::DrewWholeSince(Time::FrameCount() + 1));
  Host::RunFrame();
}

// Each worker draws with a face of its own, set to each glyph's size and rim in turn.
TEST(Font, GlyphsDrawnTogetherHaveEachTheirOwnSizeAndRim) {
  std::vector<Font::GlyphKey> glyphs;
  for (const int outline : {0, 2, 4}) {
    for (const int size : {12, 24, 36, 48, 60}) {
      for (const char32_t letter : {U'M', U'あ', U'語'}) glyphs.push_back({letter, size, outline});
    }
  }
  Font::Prepare(glyphs);
  const auto width = [](const Font::GlyphKey& glyph) {
    return Font::Glyph(glyph.letter, glyph.pixelSize, glyph.outline)->Size().x;
  };
  for (const Font::GlyphKey& glyph : glyphs) {
    SCOPED_TRACE(testing::Message() << glyph.pixelSize << " " << glyph.outline);
    const Shared<Sprite> sprite = Font::Glyph(glyph.letter, glyph.pixelSize, glyph.outline);
    EXPECT_EQ(sprite->Size().y, glyph.pixelSize + glyph.pixelSize / 7 + 2 * glyph.outline);
    if (glyph.pixelSize < 60) EXPECT_LT(width(glyph), width({glyph.letter, glyph.pixelSize + 12, glyph.outline}));
    if (glyph.outline < 4) EXPECT_LT(width(glyph), width({glyph.letter, glyph.pixelSize, glyph.outline + 2}));
  }
  Host::Shutdown();
}

// Large letters drawn on the workers, as a banner's, go into the cache a page's worth of texels a frame, so that no
// frame takes in, and sends, them all.
TEST(Font, LettersDrawnOnTheWorkersArriveAPagesWorthAFrame) {
  const SoftwareWindow window;
  std::vector<Font::GlyphKey> glyphs;
  for (const char32_t letter : std::u32string_view(U"壱弐参肆伍陸漆捌玖拾")) glyphs.push_back({letter, 200, 6});
  Font::DrawLater(glyphs);
  Host::WaitUntilIdle(30);
  const auto arrived = [&] { return std::ranges::count_if(glyphs, Font::IsDrawn); };
  EXPECT_EQ(arrived(), 0);
  int frames = 0;
  for (; frames < 20 && arrived() < std::ssize(glyphs); ++frames) {
    const auto before = arrived();
    Font::TakeArrived();
    EXPECT_GT(arrived(), before) << "at least one a frame";
  }
  EXPECT_EQ(arrived(), std::ssize(glyphs));
  EXPECT_GE(frames, 3) << "a page that they open ends the frame's share";
  EXPECT_FALSE(Font::IsComing(glyphs.front()));
  Host::Shutdown();
}

struct Card : Component {
  Node Layout() { return Stack({Text("first").As(label)}); }
  Ref<UiText> label;
};

TEST(Node, ACopyHasItsOwnFieldsAndTheLiveState) {
  Ref<Card> card;
  Instantiate(Stack({View<Card>().As(card)}));
  const Ref<Card> original = card;
  card->label->SetText("changed");
  const Ref<Card> copy = card->Object()->Copy()->GetComponent<Card>();
  EXPECT_EQ(card, original);
  EXPECT_NE(copy->label, card->label);
  EXPECT_EQ(copy->label->Text(), "changed");
}

TEST(Pointer, ReachesOnlyWhatCanBeSeen) {
  Ref<SceneObject> button;
  const Ref<SceneObject> root =
      Instantiate(Stack({Stack({Tappable().Size(400, 100).As(button)}).Size(100, 100).Clip()}).OnScreen(0));
  const auto hit = [](float x) { return Pointer::HitTest(Screen::FromUnits({x, 0})); };
  EXPECT_EQ(hit(40), button);
  EXPECT_FALSE(hit(60));
  button->SetLocalScale({-1, 1, 1});
  EXPECT_EQ(hit(40), button);
  button->SetLocalScale({0, 1, 1});
  EXPECT_FALSE(hit(0));
}

// A screen's parts slide in as it opens: a tap on a button of theirs, pressed and released at the one point, is the
// button's though it has slid aside by the release. A finger that moved away still takes the tap back, and a button
// hidden meanwhile takes none.
TEST(Pointer, ATapOfAStillFingerStaysWithAButtonThatSlidAside) {
  static int taps = 0;
  Ref<SceneObject> button;
  Instantiate(
      Stack(
          {Stack({Tappable().Size(40, 40).As(button).OnTap([] { ++taps; })}).Size(120, 120).Background(Color::White())})
          .OnScreen(0));
  RunFrames();
  const auto tap = [&](Vec2 slide, Vec2 release, bool isHidden = false) {
    taps = 0;
    button->SetLocalPosition({});
    button->SetActive(true);
    RunFrames();
    Pointer::Press(Screen::FromUnits({}));
    RunFrames();
    button->SetLocalPosition(Vec3::From(slide));
    button->SetActive(!isHidden);
    RunFrames();
    Pointer::Release(Screen::FromUnits(release));
    RunFrames();
    return taps;
  };
  EXPECT_EQ(tap({}, {}), 1);
  EXPECT_EQ(tap({41, 0}, {}), 1);
  EXPECT_EQ(tap({200, 0}, {}), 1);
  EXPECT_EQ(tap({}, {50, 0}), 0);
  EXPECT_EQ(tap({}, {}, true), 0);
}

TEST(DrawList, GoesBySortingOrderAndKeepsTheTreeOrderOfEqualOnes) {
  const std::vector<int> orders = {2, 0, 1, 0, 2, 1, 0, 3, 1};
  std::vector<Ref<SceneObject>> roots;
  for (size_t index = 0; index < orders.size(); ++index) {
    roots.push_back(Instantiate(Stack({Solid(Color::White()).Named(std::to_string(index))}).OnScreen(orders[index])));
  }
  std::string drawn;
  for (const DrawItem& item : CollectDrawList()) {
    if (item.object && item.object->name.size() == 1) drawn += item.object->name;
  }
  EXPECT_EQ(drawn, "136258047");
  for (const Ref<SceneObject>& root : roots) root->DestroyNow();
}

TEST(Camera, ConvertsBetweenWorldAndViewport) {
  const Ref<Camera> camera = Instantiate<Camera>(View<Camera>().Position({0, 0, -800}));
  camera->orthographic = false;
  EXPECT_NEAR(camera->WorldToViewport({0, 461.88f, 0}).y, 1, 1e-4);
  EXPECT_NEAR(camera->ViewportToWorld({1, 0.5f, 800}).x, 821.5, 0.1);
}

// A mirror above a camera moves it, as it moves everything under it, but does not turn the picture round: what lies to
// the right in the world is seen on the right.
TEST(Camera, UnderAMirroredObjectSeesTheWorldTheRightWayRound) {
  const Ref<SceneObject> mirror =
      Instantiate(Stack({View<Camera>().Named("Eye").Position({-100, 0, -800})}).Scale({-1, 1, 1}));
  const Camera& camera = *mirror->Find("Eye")->GetComponent<Camera>();
  EXPECT_NEAR(camera.WorldToViewport({100, 0, 0}).x, 0.5f, 1e-4);
  EXPECT_GT(camera.WorldToViewport({200, 0, 0}).x, 0.5f);
  EXPECT_NEAR(camera.ViewportToWorld(camera.WorldToViewport({250, 40, 0})).x, 250, 0.1);
  mirror->DestroyNow();
}

// Draws nothing, and counts the times it is asked to.
struct Counted : Graphic {
  mutable int paints = 0;
  void Paint(Painter& painter, Rect rect) const override { ++paints; }
};

// A camera whose target only images read draws it in the frames that draw such an image, and one that others may read
// in every frame.
TEST(Camera, ThatDrawsOnlyWhileShownDrawsItsTargetInTheFramesThatShowIt) {
  Ref<Camera> camera;
  Ref<Counted> world;
  const Ref<SceneObject> seen = Instantiate(Stack({View<Camera>().As(camera), View<Counted>().As(world).Size(10, 10)}));
  camera->target = Texture::Target(8, 8);
  camera->drawsOnlyWhileShown = true;
  world->color = Color::White();
  Ref<UiImage> image;
  const Ref<SceneObject> screen = Instantiate(Stack({Image(Sprite::Of(camera->target)).As(image)}).OnScreen(0));
  const auto paintsInAFrame = [&] {
    const int before = world->paints;
    Renderer::Capture();
    return world->paints - before;
  };
  EXPECT_EQ(paintsInAFrame(), 1);
  image->Object()->SetActive(false);
  EXPECT_EQ(paintsInAFrame(), 0);
  camera->drawsOnlyWhileShown = false;
  EXPECT_EQ(paintsInAFrame(), 1);
  camera->drawsOnlyWhileShown = true;
  image->Object()->SetActive(true);
  EXPECT_EQ(paintsInAFrame(), 1);
  screen->DestroyNow();
  seen->DestroyNow();
}

}  // namespace
}  // namespace Lumo
