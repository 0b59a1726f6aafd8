/*
 * Checks how queued quads are gathered into draws, with as few draws as the order on the screen
 * allows. Quads of the same texture, blend and clip share a draw, and one may join an earlier draw
 * only if it does not slip beneath something it overlaps. The first test compares the draws of
 * small layouts with a table. The second queues crowded random quads and looks at each pair, for
 * which every corner carries its quad's place through the queue.
 */
#include "engine/render/draw_batches.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "base/random.h"

namespace Lumo {
namespace {

// A corner, and the place in line of the quad that it belongs to.
struct Corner {
  struct {
    float x, y;
  } position;
  // Comes out of the queue with the corner, which is how the second test learns where each quad
  // ended up.
  int quad = 0;
};

// The batches never look inside a texture, so any address names one.
SDL_Texture* TextureNamed(uintptr_t name) { return reinterpret_cast<SDL_Texture*>(name * 16); }

using Colour = DrawBatches<Corner>::Colour;
// Gives a quad no leave to pass others: where it overlaps another, the two stay in order.
constexpr Colour kMixed = DrawBatches<Corner>::kMixed;

// A quad as the cases write it: a small number for the texture, the box as left, top, right and
// bottom, and by default the same blend, no clip and a colour that lets nothing pass.
struct Quad {
  uintptr_t texture;
  PixelBox at;
  int blend = 1;
  std::optional<ClipRect> clip;
  Colour colour = kMixed;
};

// The corners go from the bottom left over the top to the bottom right. All four carry the same
// place, so any one of them tells which quad it is.
void Add(DrawBatches<Corner>& batches, const Quad& quad, int place = 0) {
  const auto [left, top, right, bottom] = quad.at;
  const Corner corners[4] = {
      {{left, bottom}, place}, {{left, top}, place}, {{right, top}, place}, {{right, bottom}, place}};
  batches.Add(TextureNamed(quad.texture), quad.blend, quad.clip, corners, quad.colour);
}

TEST(DrawBatches, QuadsSideBySideShareADrawAndOverlappingOnesKeepTheirOrder) {
  // Wide enough to hold the quad that uses it whole, so the separate draw comes from the clip
  // being different and not from anything being cut.
  const ClipRect list = {0, 0, 300, 100};
  struct Case {
    const char* what;
    std::vector<Quad> quads;
    // In the order of drawing. A texture appears twice where its quads could not be joined.
    std::vector<std::pair<uintptr_t, size_t>> drawn;  // each draw's texture and quads
  };
  // For the two buttons, the second panel starts at 50, below the first label's end at 30, so it
  // joins the first panel, and the second label joins the first: two draws of two. With a picture
  // over a frame over a picture, the last box overlaps the frame and must stay above it, so the
  // same texture is drawn twice.
  const std::vector<Case> cases = {
      {"two icons: the frames join, each picture is its own draw",
       {{1, {0, 0, 50, 50}}, {2, {5, 5, 45, 45}}, {1, {100, 0, 150, 50}}, {3, {105, 5, 145, 45}}},
       {{1, 2}, {2, 1}, {3, 1}}},
      {"two buttons: the panels join, and so do the labels on them",
       {{1, {0, 0, 100, 40}}, {2, {10, 10, 90, 30}}, {1, {0, 50, 100, 90}}, {2, {10, 60, 90, 80}}},
       {{1, 2}, {2, 2}}},
      {"a picture over a frame over a picture of the same texture",
       {{1, {0, 0, 50, 50}}, {2, {10, 10, 60, 60}}, {1, {20, 20, 70, 70}}},
       {{1, 1}, {2, 1}, {1, 1}}},
      {"labels far apart on one row leave room for a frame between them",
       {{1, {0, 0, 50, 50}}, {2, {10, 10, 40, 40}}, {2, {210, 10, 240, 40}}, {1, {100, 0, 150, 50}}},
       {{1, 2}, {2, 2}}},
      {"less than a pixel apart counts as overlapping",
       {{1, {0, 0, 50, 50}}, {2, {50.5f, 0, 100, 50}}, {1, {100.5f, 0, 150, 50}}},
       {{1, 1}, {2, 1}, {1, 1}}},
      {"another blend is another draw",
       {{1, {0, 0, 50, 50}}, {1, {100, 0, 150, 50}, 2}, {1, {200, 0, 250, 50}}},
       {{1, 2}, {1, 1}}},
      {"another clip is another draw",
       {{1, {0, 0, 50, 50}}, {1, {100, 0, 150, 50}, 1, list}, {1, {200, 0, 250, 50}}},
       {{1, 2}, {1, 1}}},
      {"a list's rows, each a panel, an icon of its own and a label, make one draw of panels and one of labels",
       {{1, {0, 0, 300, 40}},
        {11, {5, 5, 35, 35}},
        {2, {40, 10, 200, 30}},
        {1, {0, 50, 300, 90}},
        {12, {5, 55, 35, 85}},
        {2, {40, 60, 200, 80}},
        {1, {0, 100, 300, 140}},
        {13, {5, 105, 35, 135}},
        {2, {40, 110, 200, 130}}},
       {{1, 3}, {11, 1}, {2, 3}, {12, 1}, {13, 1}}},
      {"letters of one colour from two pages make a draw for each page, however closely they sit",
       {{1, {0, 0, 20, 20}, 1, {}, 5},
        {2, {18, 0, 38, 20}, 1, {}, 5},
        {1, {36, 0, 56, 20}, 1, {}, 5},
        {2, {54, 0, 74, 20}, 1, {}, 5}},
       {{1, 2}, {2, 2}}},
      {"letters do not pass those of another colour, nor a picture",
       {{1, {0, 0, 20, 20}, 1, {}, 5},
        {2, {18, 0, 38, 20}, 1, {}, 6},
        {1, {36, 0, 56, 20}, 1, {}, 5},
        {3, {54, 0, 74, 20}},
        {1, {72, 0, 92, 20}, 1, {}, 5}},
       {{1, 1}, {2, 1}, {1, 1}, {3, 1}, {1, 1}}},
  };
  for (const Case& test : cases) {
    DrawBatches<Corner> batches;
    for (const Quad& quad : test.quads) Add(batches, quad);
    std::vector<std::pair<uintptr_t, size_t>> drawn;
    // Four corners make a quad, so a batch's corners divided by four are its quads, and dividing
    // the address by 16 gives back the texture's number.
    for (const auto& batch : batches.Queued())
      drawn.emplace_back(reinterpret_cast<uintptr_t>(batch.texture) / 16, batch.vertices.size() / 4);
    EXPECT_EQ(drawn, test.drawn) << test.what;
    batches.Clear();
    EXPECT_TRUE(batches.Queued().empty()) << test.what;
  }
}

// Whatever the quads, two that overlap are drawn in the order in which they came, unless both lay the same colour.
TEST(DrawBatches, NeverSwapTwoQuadsThatOverlap) {
  // A fixed seed, so that a failure comes back with the same quads.
  Random random(7);
  // One queue for every round, as the device keeps it from frame to frame.
  DrawBatches<Corner> batches;
  for (int round = 0; round < 50; ++round) {
    std::vector<Quad> quads;
    for (int place = 0; place < 120; ++place) {
      const float left = random.Range(0.f, 600.f), top = random.Range(0.f, 300.f);
      // Few textures and colours for many quads, so that joining and passing are both tried often.
      const Quad quad{static_cast<uintptr_t>(random.Range(1, 4)),
                      {left, top, left + random.Range(1.f, 80.f), top + random.Range(1.f, 80.f)},
                      1,
                      {},
                      static_cast<Colour>(random.Range(0, 2))};
      quads.push_back(quad);
      Add(batches, quad, place);
    }
    // The places of the quads in the order in which they would be drawn, read from the first
    // corner of every four.
    std::vector<int> order;
    for (const auto& batch : batches.Queued()) {
      for (size_t corner = 0; corner < batch.vertices.size(); corner += 4) order.push_back(batch.vertices[corner].quad);
    }
    batches.Clear();
    // No quad may be lost or drawn twice. It is asserted because the places are used as indexes
    // into the quads below.
    ASSERT_EQ(order.size(), quads.size());
    for (size_t later = 0; later < order.size(); ++later) {
      for (size_t earlier = 0; earlier < later; ++earlier) {
        const PixelBox &a = quads[order[earlier]].at, &b = quads[order[later]].at;
        // Boxes that only touch do not overlap here. The batches are stricter and count even a gap
        // of less than a pixel, so they keep every order that this asks for.
        const bool overlap = a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
        const Colour colour = quads[order[earlier]].colour;
        // Two quads of one plain colour look the same in either order, so only they may change
        // places.
        const bool mayPass = colour != kMixed && colour == quads[order[later]].colour;
        // Of the pair, the one drawn first must also have come first, so its place has to be the
        // smaller.
        EXPECT_FALSE(overlap && !mayPass && order[earlier] > order[later])
            << "quads " << order[earlier] << " and " << order[later];
      }
    }
  }
}

}  // namespace
}  // namespace Lumo
