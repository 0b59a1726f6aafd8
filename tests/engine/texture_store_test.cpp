#include "engine/render/texture_store.h"

#include <SDL_render.h>
#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/host.h"
#include "tests/support/software_window.h"

namespace Lumo {
namespace {

constexpr int kPicture = SDL_TEXTUREACCESS_STATIC;
constexpr int kTarget = SDL_TEXTUREACCESS_TARGET;

// A texture that is let go of while the spare it would be is still kept cannot share its address with a new one, so
// that the same address means the spare served.
TEST(TextureStore, InAWindowAPictureLetGoOfServesTheNextOfItsSizeAndUseAndNoOther) {
  const SoftwareWindow window;
  TextureStore store;
  store.Restart(true);
  SDL_Texture* picture = store.Take(window.renderer, kPicture, 8, 8, false);
  store.LetGo(picture);
  EXPECT_EQ(store.SpareBytes(), PixelBytes(8, 8));
  EXPECT_NE(store.Take(window.renderer, kPicture, 4, 8, false), picture);
  EXPECT_NE(store.Take(window.renderer, kTarget, 8, 8, true), picture);
  EXPECT_EQ(store.Take(window.renderer, kPicture, 8, 8, false), picture);
  EXPECT_EQ(store.SpareBytes(), 0u);

  // The renderer that was frees its textures with itself: none is kept for the next.
  store.LetGo(picture);
  store.Restart(true);
  EXPECT_EQ(store.SpareBytes(), 0u);
  // Without a window, a texture let go of is destroyed: its driver does not clear a new one.
  store.Restart(false);
  store.LetGo(store.Take(window.renderer, kPicture, 8, 8, false));
  EXPECT_EQ(store.SpareBytes(), 0u);
}

// A target holds the last picture drawn into it, so a spare one serves only a target cleared as it is taken. It is
// kept outside the budget, and only the last two let go of.
TEST(TextureStore, ASpareTargetServesOnlyOneClearedAtOnceAndOnlyTheLastTwoAreKept) {
  const SoftwareWindow window;
  TextureStore store;
  store.Restart(true);
  store.SetBudget(0);
  SDL_Texture* first = store.Take(window.renderer, kTarget, 8, 8, true);
  store.LetGo(first);
  SDL_Texture* drawnInto = store.Take(window.renderer, kTarget, 8, 8, false);
  EXPECT_NE(drawnInto, first);
  EXPECT_EQ(store.Take(window.renderer, kTarget, 8, 8, true), first);
  // Three go; were the first still kept, it would serve before the later ones.
  SDL_Texture* last = store.Take(window.renderer, kTarget, 8, 8, true);
  for (SDL_Texture* target : {first, drawnInto, last}) store.LetGo(target);
  EXPECT_EQ(store.Take(window.renderer, kTarget, 8, 8, true), drawnInto);
  EXPECT_EQ(store.Take(window.renderer, kTarget, 8, 8, true), last);
  EXPECT_EQ(store.SpareBytes(), 0u);
}

// Spare pictures count in the budget with the pictures kept, and leave before any of them, the oldest first. One
// larger than a quarter of the budget is not kept.
TEST(TextureStore, SparePicturesLeaveTheBudgetFirstAndTheOldestOfThemFirst) {
  const SoftwareWindow window;
  TextureStore store;
  store.Restart(true);
  store.SetBudget(4 * PixelBytes(8, 8));
  store.LetGo(store.Take(window.renderer, kPicture, 16, 16, false));
  EXPECT_EQ(store.SpareBytes(), 0u) << "larger than a quarter of the budget";
  std::vector<SDL_Texture*> spares;
  for (int i = 0; i < 4; ++i) spares.push_back(store.Take(window.renderer, kPicture, 8, 8, false));
  for (SDL_Texture* spare : spares) store.LetGo(spare);
  EXPECT_EQ(store.SpareBytes(), store.Budget());

  Texture::Uploads picture;
  store.Adopt(picture);
  store.Keep(picture, 0, {store.Take(window.renderer, kPicture, 4, 4, false)});
  EXPECT_EQ(store.Bytes(), PixelBytes(4, 4));
  EXPECT_EQ(store.SpareBytes(), 3 * PixelBytes(8, 8)) << "the oldest spare made room";
  EXPECT_EQ(store.Take(window.renderer, kPicture, 8, 8, false), spares[1]);

  // A picture that leaves the cache leaves its texture as a spare.
  picture.Drop();
  EXPECT_EQ(store.Bytes(), 0u);
  EXPECT_EQ(store.SpareBytes(), 2 * PixelBytes(8, 8) + PixelBytes(4, 4));
  EXPECT_TRUE(picture.byVariant.empty());
}

// The largest spare stays when the budget is full, so that the next picture of its size takes it rather than a new
// texture that the driver clears; smaller ones leave first.
TEST(TextureStore, TheLargestSparePictureStaysWhenTheBudgetIsFull) {
  const SoftwareWindow window;
  TextureStore store;
  store.Restart(true);
  store.SetBudget(4 * PixelBytes(8, 8));
  SDL_Texture* large = store.Take(window.renderer, kPicture, 8, 8, false);
  std::vector<SDL_Texture*> small;
  for (int i = 0; i < 2; ++i) small.push_back(store.Take(window.renderer, kPicture, 4, 4, false));
  store.LetGo(large);
  for (SDL_Texture* spare : small) store.LetGo(spare);
  std::vector<Texture::Uploads> pictures(4);
  for (Texture::Uploads& picture : pictures) {
    store.Adopt(picture);
    store.Keep(picture, 0, {store.Take(window.renderer, kPicture, 16, 4, false)});
  }
  EXPECT_EQ(store.Bytes(), store.Budget());
  EXPECT_EQ(store.SpareBytes(), PixelBytes(8, 8)) << "the smaller spares left, though older";
  EXPECT_EQ(store.Take(window.renderer, kPicture, 8, 8, false), large);
}

// A large picture uploaded in a frame overflows the budget before the HUD's panels are drawn again. A panel that the
// last frame drew must stay: in a window it would come back from a worker only frames later, and the frame would show
// the HUD's texts, whose glyph pages stay, without their panels. Only what no recent frame drew makes room.
TEST(TextureStore, APictureThatTheLastFrameDrewStaysWhenALargerOneOverflowsTheBudget) {
  const SoftwareWindow window;
  TextureStore store;
  store.Restart(true);
  store.SetBudget(4 * PixelBytes(8, 8));
  const int64_t frame = Time::FrameCount();
  const auto kept = [&](Texture::Uploads& uploads, int size, int64_t lastDrawn) {
    store.Adopt(uploads);
    uploads.mayArriveLate = true;
    uploads.lastDrawn = lastDrawn;
    store.Keep(uploads, 0, {store.Take(window.renderer, kPicture, size, size, false)});
  };
  Texture::Uploads panel, forgotten, pillar;
  kept(forgotten, 8, frame - 5);
  kept(panel, 8, frame - 1);
  kept(pillar, 12, frame);
  EXPECT_TRUE(forgotten.byVariant.empty()) << "what no recent frame drew made room";
  EXPECT_EQ(panel.byVariant.size(), 1u) << "the HUD's panel was dropped in the middle of a frame";
  EXPECT_EQ(pillar.byVariant.size(), 1u);
}

// In a window small pictures share a page, each counting its own pixels, and the page is a spare once its last picture
// leaves. A larger picture, or any without a window, gets no cell.
TEST(TextureStore, InAWindowSmallPicturesShareAPageThatGoesWithTheLastOfThem) {
  const SoftwareWindow window;
  TextureStore store;
  store.Restart(true);
  bool opened = false;
  std::vector<Texture::Uploads> pictures(2);
  std::vector<Texture::Uploads::Form> forms;
  for (Texture::Uploads& picture : pictures) {
    store.Adopt(picture);
    const auto form = store.Place(window.renderer, 4, 6, true, opened);
    ASSERT_TRUE(form && form->slot);
    EXPECT_EQ(opened, forms.empty());
    forms.push_back(store.Keep(picture, 0, *form));
  }
  EXPECT_EQ(forms[0].texture, forms[1].texture);
  EXPECT_NE(forms[0].slot->x, forms[1].slot->x);
  EXPECT_EQ(store.Bytes(), 2 * PixelBytes(4, 6));
  EXPECT_FALSE(store.Place(window.renderer, TextureStore::kLargestOnPage + 1, 4, true, opened));

  pictures[0].Drop();
  EXPECT_EQ(store.SpareBytes(), 0u) << "the page holds another";
  pictures[1].Drop();
  EXPECT_EQ(store.Bytes(), 0u);
  EXPECT_EQ(store.SpareBytes(), PixelBytes(TextureStore::kPageSize, TextureStore::kPageSize));
  store.Restart(false);
  EXPECT_FALSE(store.Place(window.renderer, 4, 6, true, opened));
}

}  // namespace
}  // namespace Lumo
