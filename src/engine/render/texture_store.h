// The textures on the graphics device: the forms of pictures, a cache with a budget, the pages that small pictures
// share in a window, and the textures let go of in a window, kept for the next of their size. The device decides what
// to upload and when; this decides what stays.
#pragma once

#include <exception>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <unordered_set>
#include <vector>

#include "engine/render/picture_pages.h"
#include "engine/render/sprite.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace Lumo {

class TextureStore;

// The forms of a texture that are on the device, and those that a worker is still drawing for the window.
struct Texture::Uploads {
  struct Drawing {
    Bitmap bitmap;
    std::exception_ptr error;
    bool done = false;  // set on the main thread
  };

  // A form too large for one frame's share of uploads, sent a band of rows a frame and drawn once it is whole.
  struct Filling {
    SDL_Texture* texture = nullptr;  // made by a frame that had uploaded nothing else
    Bitmap native;
    int rows = 0;  // those on the device, from the top
  };

  // A form on the device: a texture of its own, or a cell of a page that it shares with other small pictures.
  struct Form {
    SDL_Texture* texture = nullptr;
    std::optional<PicturePages::Slot> slot;
    // The rows from the top that hold the picture, of a page of glyphs sent only as far as its glyphs reach: below
    // them the texture holds whatever the driver made it with, until a glyph there sends them.
    int rowsSent = std::numeric_limits<int>::max();
  };

  ~Uploads() { Drop(); }
  // The forms leave the device, and what the workers draw for them is no longer waited for.
  void Drop();

  std::map<int, Form> byVariant;
  std::map<int, std::shared_ptr<Drawing>> drawing;
  std::map<int, Filling> filling;
  TextureStore* store = nullptr;  // whose textures the forms are, once one is made
  int generation = 0;             // of that store's renderer
  size_t bytes = 0;               // of byVariant, while the store's cache counts them
  int64_t lastDrawn = 0;          // the frame
  bool mayArriveLate = false;     // drawn on a worker in a window, and shown a few frames late when it comes back
  // How far down patches have reached: a picture patched in may end in clear rows, a letter's below its ink, which
  // are the picture's too.
  int rowsPatched = 0;
  bool staysOnDevice = false;  // a page of glyphs: its atlas keeps only a few, and makes room among them itself
};

// Pictures on the device are a cache with a budget: once it is over, those drawn longest ago leave it, and are
// uploaded again if they are drawn again. Camera targets stay. A window keeps a few textures that were let go, for the
// next one of the same size: its driver clears each texture it makes, which costs as much as copying a picture in.
class TextureStore {
 public:
  // `beforeLettingGo` is called before a texture leaves a form, so that what is still queued to be drawn from it is
  // drawn first.
  explicit TextureStore(std::function<void(SDL_Texture*)> beforeLettingGo = {})
      : beforeLettingGo(std::move(beforeLettingGo)) {}

  // The bytes of pictures that the cache may hold, spares but the largest included. A window's driver keeps them in the
  // process's own memory. A new budget holds from the next picture kept or let go of.
  size_t Budget() const { return budget; }
  void SetBudget(size_t bytes) { budget = bytes; }

  // Starts over with the textures of another renderer, which frees those of the one that was with itself. Only a
  // window's keep spares.
  void Restart(bool keepSpares);
  int Generation() const { return generation; }
  // Whether the forms are this store's, of its renderer now.
  bool Holds(const Texture::Uploads& uploads) const {
    return uploads.store == this && uploads.generation == generation;
  }
  // Makes the forms this store's, of its renderer now; those of another renderer leave first.
  void Adopt(Texture::Uploads& uploads);
  // The bytes of the pictures in the cache, camera targets and spares aside.
  size_t Bytes() const { return bytes; }
  size_t SpareBytes() const { return spareBytes; }
  static size_t BytesOf(SDL_Texture* texture);

  // A spare of that size and use if there is one, else a new texture of the renderer. A spare camera target holds the
  // last picture drawn into it, so it serves only one that is cleared at once.
  SDL_Texture* Take(SDL_Renderer* renderer, int access, int width, int height, bool isCleared);
  // Counts a picture's form in the cache, which then leaves what it must to keep within the budget.
  Texture::Uploads::Form Keep(Texture::Uploads& uploads, int variant, Texture::Uploads::Form form);
  // A form leaves the cache; the caller takes it from the picture.
  void Release(Texture::Uploads& uploads, const Texture::Uploads::Form& form);

  // In a window, pictures no larger than this on either side share pages of this size.
  static constexpr int kPageSize = 1024;
  static constexpr int kLargestOnPage = 256;
  // A cell for a small picture's form on a page that has room for it, else on a new page while `mayOpen`: the driver
  // clears each texture it makes, and a page costs a frame as much as copying in its 4 MB. Nothing without a window,
  // for a larger picture, or when no page has room and none may open. `opened` tells whether a page was made for it.
  std::optional<Texture::Uploads::Form> Place(SDL_Renderer* renderer, int width, int height, bool mayOpen,
                                              bool& opened);
  void Drop(Texture::Uploads& uploads);
  // A picture's texture is kept as a spare while the budget has room for it; one larger than a quarter of the budget
  // would push pictures out. The largest spare, the newest of those as large, stays even when the budget is full: a
  // large picture, such as the next battle's background, would otherwise cost a frame the clearing of its texture. A
  // camera's target is kept outside the budget, the last two only.
  void LetGo(SDL_Texture* texture);

 private:
  struct Spare {
    SDL_Texture* texture = nullptr;
    int access = 0;
    int width = 0;
    int height = 0;
  };

  void Forget(Texture::Uploads& uploads);
  static size_t BytesOf(const Texture::Uploads::Form& form);
  // The form's texture goes, or its cell, and with the last of a page's cells the page.
  void LetGo(const Texture::Uploads::Form& form);
  void Trim();
  void DropSpares(size_t keep);

  const std::function<void(SDL_Texture*)> beforeLettingGo;
  size_t budget = size_t{64} << 20;
  int generation = 1;
  bool keepsSpares = false;
  std::unordered_set<Texture::Uploads*> cached;
  size_t bytes = 0;
  // Textures let go of, the oldest first. Those of pictures count in the budget, and leave it before any picture. A
  // character's camera makes a new target each time it is let go, so the last two targets are kept as well: a screen
  // that shows two characters after one that showed two then clears no new one.
  std::vector<Spare> spares;
  size_t spareBytes = 0;
  std::vector<Spare> spareTargets;
  static constexpr size_t kMostSpareTargets = 2;
  PicturePages pages{kPageSize};
  std::vector<SDL_Texture*> pageTextures;  // of the pages open, by number
};

}  // namespace Lumo
