// The graphics device: SDL's renderer of the window, or its software renderer when there is none. It takes pixel
// positions with y up.
#pragma once

#include <array>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <unordered_set>
#include <vector>

#include "engine/render/graphic.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace Lumo {

// The forms of a texture that are on the device, and those that a worker is still drawing for the window.
struct Texture::Uploads {
  struct Drawing {
    Bitmap bitmap;
    std::exception_ptr error;
    bool done = false;  // set on the main thread
  };

  // A form too large for one frame's share of uploads, sent a band of rows a frame and drawn once it is whole.
  struct Filling {
    SDL_Texture* texture = nullptr;
    Bitmap native;
    int rows = 0;  // those on the device, from the top
  };

  ~Uploads() { Drop(); }
  void Drop();

  std::map<int, SDL_Texture*> byVariant;
  std::map<int, std::shared_ptr<Drawing>> drawing;
  std::map<int, Filling> filling;
  int generation = 0;
  size_t bytes = 0;            // of byVariant, while the device's cache counts them
  int64_t lastDrawn = 0;       // the frame
  bool mayArriveLate = false;  // drawn on a worker in a window, and shown a few frames late when it comes back
  bool staysOnDevice = false;  // a page of glyphs: its atlas keeps only a few, and makes room among them itself
};

// Textures on the device are a cache with a budget: once it is over, those drawn longest ago leave it, and are
// uploaded again if they are drawn again. Camera targets stay. A window keeps a few textures that were let go, for the
// next one of the same size: its driver clears each texture it makes, which costs as much as copying a picture in.
class Device {
 public:
  // The bytes of pictures that the cache may hold. A window's driver keeps them in the process's own memory.
  size_t textureBudget = size_t{64} << 20;

  struct Vertex {
    Vec2 position;
    Vec2 source;
    Color color;
  };
  struct Brush {
    Texture* texture = nullptr;
    float texelScale = 1;  // Pixels per texel.
    Tone tone = Tone::Normal;
    bool silhouette = false;
    Blend blend = Blend::Normal;
  };

  static Device& Get();
  // A PNG or JPEG file that is decoded only when first drawn (in a window on a worker, and shown a few frames late),
  // so that a picture never drawn takes no pixels. Its size is read from the file's head at once. Throws FormatError
  // when the head is not a picture's; a body found damaged when drawn leaves the picture empty.
  static Shared<Texture> FromFile(std::string file);
  // While set, a picture still being decoded is decoded at once rather than left out of the window's frame.
  void SetCapturing(bool on) { capturing = on; }
  // Null goes back to the software renderer. Textures are uploaded again as they are needed.
  void Use(SDL_Renderer* windowRenderer);
  int Generation() const { return generation; }
  // The bytes of the pictures on the device, camera targets aside.
  size_t TextureBytes() const { return textureBytes; }

  // Null is the window.
  void Begin(Texture* target, Color clear);
  void SetClip(Rect pixels);
  void Fill(Rect pixels, Color color);
  void Draw(const Brush& brush, const std::array<Vertex, 4>& quad);
  // Writes `piece` over the texture's pixels with its top left corner at `x`, `y`, and over those of its forms here,
  // so that a page of small pictures fills as they come without being uploaded whole again. Throws std::out_of_range
  // when the piece is not inside the pixels, or the texture keeps none.
  void Patch(Texture& texture, int x, int y, const Bitmap& piece);
  Bitmap ReadPixels();
  void Present();

 private:
  friend struct Texture::Uploads;
  SDL_Renderer* Renderer();
  SDL_Texture* Upload(const Brush& brush);
  std::optional<Bitmap> DrawnOnWorker(const Brush& brush, int variant, std::function<Bitmap()> draw);
  void Flush();
  bool MayUploadLate();
  SDL_Texture* Fill(Texture::Uploads& uploads, int variant, Bitmap native);
  SDL_Texture* GoOnFilling(Texture::Uploads& uploads, int variant);
  SDL_Texture* Keep(Texture::Uploads& uploads, int variant, SDL_Texture* texture);
  SDL_Texture* Uploaded(SDL_Texture* texture);
  void Forget(Texture::Uploads& uploads);
  void Release(Texture::Uploads& uploads, SDL_Texture* texture);
  void Trim();
  SDL_Texture* NewTexture(int access, int width, int height);
  SDL_Texture* NewTexture(const Bitmap& native);
  void LetGo(SDL_Texture* texture);
  void DropSpares(size_t keep);

  // Textures let go of in a window, the oldest first. Those of pictures count in the budget, and leave it before any
  // picture. A character's camera makes a new target each time it is let go, so the last target is kept as well.
  struct Spare {
    SDL_Texture* texture = nullptr;
    int access = 0;
    int width = 0;
    int height = 0;
    size_t Bytes() const { return size_t{4} * width * height; }
  };

  SDL_Renderer* window = nullptr;
  SDL_Renderer* software = nullptr;
  bool capturing = false;
  int generation = 1;
  int width = 0;
  int height = 0;
  bool isHardware = false;  // the window's renderer is not SDL's software one
  std::unordered_set<Texture::Uploads*> cached;
  size_t textureBytes = 0;
  std::vector<Spare> spares;
  size_t spareBytes = 0;
  std::vector<Spare> spareTargets;
  static constexpr size_t kMostSpareTargets = 1;
  bool isBeginning = false;  // a target taken now is cleared at once, so a spare will do for it
  // The bytes uploaded in a frame before those drawn on workers wait for the next: a full screen of pixels. A picture
  // larger than what is left of them goes over several frames.
  static constexpr size_t kUploadsPerFrame = size_t{4} << 20;
  int64_t uploadFrame = -1;
  size_t uploadedThisFrame = 0;
};

}  // namespace Lumo
