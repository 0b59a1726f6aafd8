// The graphics device: SDL's renderer of the window, or its software renderer when there is none. It takes pixel
// positions with y up.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <unordered_set>
#include <vector>

#include "engine/render/draw_batches.h"
#include "engine/render/graphic.h"
#include "engine/render/texture_store.h"

struct SDL_Rect;
struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;

namespace Lumo {

// What the window draws, through SDL's renderer: quads in batches, pictures uploaded when first drawn (those from files
// and SVG drawn on a worker in a window, and sent over several frames when large), and what a capture needs at once.
// Which textures stay on the device is its store's to say.
class Device {
 public:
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
  // In a window, such a picture not yet decoded nor drawn is decoded now on a worker, for a screen about to show it:
  // its first drawing then only scales it, a frame or two rather than the several that its decoding takes on a busy
  // machine. Until its pixels come it draws nothing, as it would have while decoded for that drawing.
  void DecodeAhead(const Shared<Texture>& texture) const;
  // While set, a picture still being decoded is decoded at once rather than left out of the window's frame.
  void SetCapturing(bool on) { capturing = on; }
  // Whether what is drawn now may leave out what is not ready yet, to show it in a later frame: in a window, unless
  // captured.
  bool ShowsLate() const { return window && !capturing; }
  // Null goes back to the software renderer. Textures are uploaded again as they are needed.
  void Use(SDL_Renderer* windowRenderer);
  TextureStore& Store() { return store; }
  // The bytes of the pictures on the device, camera targets aside.
  size_t TextureBytes() const { return store.Bytes(); }

  // Null is the window.
  void Begin(Texture* target, Color clear);
  void SetClip(Rect pixels);
  void Fill(Rect pixels, Color color);
  void Draw(const Brush& brush, const std::array<Vertex, 4>& quad);
  // The pictures drawn while one lives make one figure. In a window, while any of them that shows is still on its way
  // to the device, none of them is drawn and each counts as left out: a figure shows whole or not at all, never its
  // arms without its body. Without a window, or captured, every picture is there at once and is drawn as it comes.
  class Whole {
   public:
    explicit Whole(Device& device);
    ~Whole();
    Whole(const Whole&) = delete;
    Whole& operator=(const Whole&) = delete;

   private:
    Device& device;
  };
  // While one lives, a window draws only the forms of the pictures that a capture of the same drawing would take. One
  // that is not on the device yet is left out, and made on the workers as the window's own would be, so that the
  // capture, drawn once all are there, makes none of them in its frame. No frame's record of what it left out counts
  // them.
  class Readying {
   public:
    explicit Readying(Device& device);
    ~Readying();
    Readying(const Readying&) = delete;
    Readying& operator=(const Readying&) = delete;
    // Whether nothing drawn so far was left out.
    bool IsReady() const;

   private:
    Device& device;
  };
  // While one lives, the window shows a still cover, such as a loading screen, over what is drawn under it to have its
  // pictures ready: a frame then uploads several times its usual share, as a longer frame makes nothing stutter.
  class Covered {
   public:
    explicit Covered(Device& device);
    ~Covered();
    Covered(const Covered&) = delete;
    Covered& operator=(const Covered&) = delete;

   private:
    Device& device;
  };
  // Writes `piece` over the texture's pixels with its top left corner at `x`, `y`, and over those of its forms here,
  // so that a page of small pictures fills as they come without being uploaded whole again. Throws std::out_of_range
  // when the piece is not inside the pixels, or the texture keeps none.
  void Patch(Texture& texture, int x, int y, const Bitmap& piece);
  // Sends the picture to a window's device now, at its own size, as drawing it would: a page of glyphs opened for
  // letters drawn on the workers goes in the frame that fills it rather than in the one that first shows it.
  void Ready(Texture& texture);
  Bitmap ReadPixels();
  void Present();
  // Whether the window's last frame drew nothing of the picture, as no form of it was on the device. Checks of whole
  // figures read it.
  bool WasLeftOut(const Texture& texture) const;
  // Whether the window's frame now being drawn, or drawn last in this frame, has left out a picture still on its way
  // to the device, which a later frame will show.
  bool LeftOutComing() const;

 private:
  Device();
  SDL_Renderer* Renderer();
  static int SizeStepOf(const Texture& texture, const Brush& brush);
  // Which of the texture's forms the brush draws.
  static int FormOf(const Texture& texture, const Brush& brush);
  using Form = Texture::Uploads::Form;
  Form Upload(const Brush& brush);
  Form UploadForm(const Brush& brush);
  static void PatchSmaller(const Texture& texture, SDL_Texture* form, int halvings, const Brush& filter,
                           const SDL_Rect& patch);
  static const Form* LargerForm(const Texture::Uploads& uploads, int variant, int steps);
  void NoteLeftOut(const Texture& texture);
  void DrawWith(const Form& form, const Brush& brush, const std::array<Vertex, 4>& quad);
  using Batches = DrawBatches<SDL_Vertex>;
  static Batches::Colour OneColour(const Brush& brush, const SDL_Vertex (&quad)[4]);
  static bool IsOnItsWay(const Texture& texture);
  static bool IsSeen(const std::array<Vertex, 4>& quad);
  static bool LeavesNoMark(const Brush& brush, const std::array<Vertex, 4>& quad);
  std::optional<Bitmap> DrawnOnWorker(const Brush& brush, int variant, std::function<Bitmap()> draw);
  void Flush();
  bool MayUploadLate();
  Form Fill(Texture::Uploads& uploads, int variant, Bitmap native);
  Form GoOnFilling(Texture::Uploads& uploads, int variant);
  std::optional<Form> OnPage(Texture::Uploads& uploads, int variant, const Bitmap& native);
  SDL_Texture* Uploaded(SDL_Texture* texture);
  SDL_Texture* NewTexture(int access, int width, int height);
  SDL_Texture* NewTexture(const Bitmap& native);

  SDL_Renderer* window = nullptr;
  SDL_Renderer* software = nullptr;
  bool capturing = false;
  int width = 0;
  int height = 0;
  bool isHardware = false;  // the window's renderer is not SDL's software one
  TextureStore store;
  bool isBeginning = false;  // a target taken now is cleared at once, so a spare will do for it
  // The bytes uploaded in a frame before those drawn on workers wait for the next, new textures' clearing counted: a
  // quarter of a screen of pixels, which the window's software driver copies in about 1 ms, so that the pictures of a
  // new screen add a little to many frames rather than 3 ms to a few. A picture larger than what is left of them goes
  // over several frames.
  static constexpr size_t kUploadsPerFrame = size_t{1} << 20;
  // And the milliseconds of a frame spent uploading before those wait: a slow machine copies fewer bytes a frame.
  static constexpr double kUploadTimePerFrame = 1.5;
  // Under a cover, a third of a frame of thirty a second.
  static constexpr int kCoveredShares = 8;
  int coveredDepth = 0;
  size_t UploadsPerFrame() const { return coveredDepth > 0 ? kUploadsPerFrame * kCoveredShares : kUploadsPerFrame; }
  class Uploading;
  int64_t uploadFrame = -1;
  size_t uploadedThisFrame = 0;
  double uploadTimeThisFrame = 0;
  int uploadDepth = 0;                         // of Uploading scopes
  std::unordered_set<const Texture*> leftOut;  // in the window's frame of leftOutFrame
  bool leftOutComing = false;                  // some of them are still on their way
  int64_t leftOutFrame = -1;
  // The draws of a figure being drawn whole, held until it ends, and whether a picture of it that shows was missing.
  struct Held {
    Form form;
    Brush brush;
    std::array<Vertex, 4> quad;
  };
  int wholeDepth = 0;
  bool isWholeShort = false;
  bool readying = false;
  bool isReadyShort = false;  // a picture drawn while readying was not on the device
  std::vector<Held> held;
};

}  // namespace Lumo
