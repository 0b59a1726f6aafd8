// The quads of a picture that wait to go to the driver, gathered into as few draws as their order allows.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <optional>
#include <span>
#include <vector>

struct SDL_Texture;

namespace Lumo {

// In pixels from the top left corner, as the driver takes it.
struct ClipRect {
  int x = 0, y = 0, width = 0, height = 0;
  bool operator==(const ClipRect&) const = default;
};

struct PixelBox {
  float left = 0, top = 0, right = 0, bottom = 0;

  // With a pixel to spare on each side, against rounding in the rasteriser.
  bool Overlaps(const PixelBox& other) const {
    return left < other.right + 1 && other.left < right + 1 && top < other.bottom + 1 && other.top < bottom + 1;
  }
  PixelBox With(const PixelBox& other) const {
    return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
            std::max(bottom, other.bottom)};
  }
};

// The batches keep the order in which they are to be drawn, each one the quads of one texture, blend and clip. A quad
// joins an earlier batch of its kind when it overlaps no quad queued after that batch: only pixels that two quads share
// depend on which of them is drawn first, so the picture stays the same while the driver gets far fewer draws (the
// frames of a list of icons, their labels and their badges each become one). A batch's quads are compared one by one
// rather than by their common bounds, since a batch spread over the screen would otherwise stop every later quad.
// Quads that lay one colour with the same blend, as letters from white pages and plain fills do, give the same pixels
// in either order, so such a quad also passes later quads of its colour: the letters of a line spread over two pages
// make two draws, where each letter that overlapped its neighbour on the other page used to make one. Each draw costs
// the window's driver about as much as a hundred quads.
// The batches and their buffers are kept from one frame to the next, so that queueing a frame allocates nothing.
// `Vertex` has a `position` with x and y.
template <class Vertex>
class DrawBatches {
 public:
  // Quads of one colour and blend, which may change places with each other; kMixed for any other.
  using Colour = uint64_t;
  static constexpr Colour kMixed = 0;

  struct Placed {
    PixelBox box;
    Colour colour = kMixed;
  };
  struct Batch {
    SDL_Texture* texture = nullptr;
    int blend = 0;
    std::optional<ClipRect> clip;
    PixelBox bounds;         // of its quads
    Colour colour = kMixed;  // of all its quads, if they have one
    std::vector<Placed> quads;
    std::vector<Vertex> vertices;
    std::vector<int> indices;
  };

  // How far back a quad looks for its batch. Beyond that, the search would cost more than the draw it saves.
  static constexpr size_t kLookBack = 64;

  // The corners go round the quad.
  void Add(SDL_Texture* texture, int blend, const std::optional<ClipRect>& clip, const Vertex (&quad)[4],
           Colour colour = kMixed) {
    static constexpr int kTriangles[] = {0, 1, 2, 0, 2, 3};
    const Placed placed{BoundsOf(quad), colour};
    Batch& batch = For(texture, blend, clip, placed);
    const int first = static_cast<int>(batch.vertices.size());
    if (batch.quads.empty()) batch.colour = colour;
    if (batch.colour != colour) batch.colour = kMixed;
    batch.quads.push_back(placed);
    batch.vertices.insert(batch.vertices.end(), std::begin(quad), std::end(quad));
    for (const int corner : kTriangles) batch.indices.push_back(first + corner);
  }

  bool Uses(const SDL_Texture* texture) const {
    return std::ranges::any_of(Queued(), [&](const Batch& batch) { return batch.texture == texture; });
  }

  // All of them, in order.
  std::span<const Batch> Queued() const { return std::span(batches).first(count); }
  // The queue is empty again, and keeps its buffers for the next.
  void Clear() { count = 0; }

 private:
  static PixelBox BoundsOf(const Vertex (&quad)[4]) {
    PixelBox box{quad[0].position.x, quad[0].position.y, quad[0].position.x, quad[0].position.y};
    for (const Vertex& corner : quad)
      box = box.With({corner.position.x, corner.position.y, corner.position.x, corner.position.y});
    return box;
  }

  static bool MayPass(Colour earlier, Colour later) { return later != kMixed && later == earlier; }

  // A batch of very many quads is judged by its bounds alone, which costs less than the draw it might save.
  static bool Covers(const Batch& batch, const Placed& quad) {
    return batch.bounds.Overlaps(quad.box) && !MayPass(batch.colour, quad.colour) &&
           (batch.quads.size() > kLookBack || std::ranges::any_of(batch.quads, [&](const Placed& queued) {
              return queued.box.Overlaps(quad.box) && !MayPass(queued.colour, quad.colour);
            }));
  }

  Batch& For(SDL_Texture* texture, int blend, const std::optional<ClipRect>& clip, const Placed& quad) {
    const PixelBox& bounds = quad.box;
    const size_t oldest = count > kLookBack ? count - kLookBack : 0;
    for (size_t index = count; index-- > oldest;) {
      Batch& batch = batches[index];
      if (batch.texture == texture && batch.blend == blend && batch.clip == clip) {
        batch.bounds = batch.bounds.With(bounds);
        return batch;
      }
      if (Covers(batch, quad)) break;
    }
    if (count == batches.size()) batches.emplace_back();
    Batch& batch = batches[count++];
    batch.texture = texture;
    batch.blend = blend;
    batch.clip = clip;
    batch.bounds = bounds;
    batch.quads.clear();
    batch.vertices.clear();
    batch.indices.clear();
    return batch;
  }

  std::vector<Batch> batches;  // the first `count` are queued
  size_t count = 0;
};

}  // namespace Lumo
