#include "engine/render/texture_store.h"

#include <SDL_error.h>
#include <SDL_render.h>

#include <algorithm>
#include <ranges>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/host.h"

namespace Lumo {
namespace {

SDL_Texture* MakeTexture(SDL_Renderer* renderer, int access, int width, int height) {
  SDL_Texture* texture =
      SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, static_cast<SDL_TextureAccess>(access), width, height);
  if (!texture) throw std::runtime_error(std::string("No texture: ") + SDL_GetError());
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  return texture;
}

}  // namespace

size_t TextureStore::BytesOf(SDL_Texture* texture) {
  int width = 0, height = 0;
  SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
  return PixelBytes(width, height);
}

// A form on a page counts its own pixels, without the border of its cell.
size_t TextureStore::BytesOf(const Texture::Uploads::Form& form) {
  if (!form.slot) return BytesOf(form.texture);
  return PixelBytes(form.slot->width - (2 * PicturePages::kBorder), form.slot->height - (2 * PicturePages::kBorder));
}

void Texture::Uploads::Drop() {
  if (store) store->Drop(*this);
  drawing.clear();
}

void TextureStore::Restart(bool keepSpares) {
  ++generation;
  keepsSpares = keepSpares;
  for (Texture::Uploads* uploads : std::exchange(cached, {})) uploads->bytes = 0;
  bytes = 0;
  spares.clear();
  spareTargets.clear();
  spareBytes = 0;
  pages.Clear();
  pageTextures.clear();
}

void TextureStore::Adopt(Texture::Uploads& uploads) {
  if (uploads.store && !Holds(uploads)) uploads.Drop();
  uploads.store = this;
  uploads.generation = generation;
}

SDL_Texture* TextureStore::Take(SDL_Renderer* renderer, int access, int width, int height, bool isCleared) {
  const bool isTarget = access == SDL_TEXTUREACCESS_TARGET;
  std::vector<Spare>& kept = isTarget ? spareTargets : spares;
  const auto spare = std::ranges::find_if(kept, [&](const Spare& each) {
    return (!isTarget || isCleared) && each.access == access && each.width == width && each.height == height;
  });
  if (spare == kept.end()) return MakeTexture(renderer, access, width, height);
  SDL_Texture* texture = spare->texture;
  if (!isTarget) spareBytes -= PixelBytes(width, height);
  kept.erase(spare);
  return texture;
}

Texture::Uploads::Form TextureStore::Keep(Texture::Uploads& uploads, int variant, Texture::Uploads::Form form) {
  const size_t size = BytesOf(form);
  uploads.byVariant[variant] = form;
  uploads.bytes += size;
  bytes += size;
  cached.insert(&uploads);
  if (bytes > budget) Trim();
  DropSpares(budget - std::min(budget, bytes));
  return form;
}

void TextureStore::Release(Texture::Uploads& uploads, const Texture::Uploads::Form& form) {
  const size_t size = std::min(uploads.bytes, BytesOf(form));
  uploads.bytes -= size;
  if (cached.contains(&uploads)) bytes -= size;
  LetGo(form);
}

std::optional<Texture::Uploads::Form> TextureStore::Place(SDL_Renderer* renderer, int width, int height, bool mayOpen,
                                                          bool& opened) {
  opened = false;
  if (!keepsSpares || width > kLargestOnPage || height > kLargestOnPage) return std::nullopt;
  const std::optional<PicturePages::Slot> slot = pages.Place(width, height, Time::FrameCount(), mayOpen, opened);
  if (!slot) return std::nullopt;
  if (opened) {
    pageTextures.resize(std::max(pageTextures.size(), static_cast<size_t>(slot->page) + 1));
    pageTextures[slot->page] = Take(renderer, SDL_TEXTUREACCESS_STATIC, kPageSize, kPageSize, false);
  }
  return Texture::Uploads::Form{pageTextures[slot->page], slot};
}

void TextureStore::LetGo(const Texture::Uploads::Form& form) {
  if (!form.slot) {
    LetGo(form.texture);
    return;
  }
  if (!pages.Free(*form.slot, Time::FrameCount())) return;
  LetGo(std::exchange(pageTextures[form.slot->page], nullptr));
}

void TextureStore::Drop(Texture::Uploads& uploads) {
  Forget(uploads);
  // Those of a renderer that was are freed with it.
  const bool isCurrent = Holds(uploads);
  for (const auto& [variant, form] : std::exchange(uploads.byVariant, {})) {
    if (isCurrent) LetGo(form);
  }
  for (const auto& [variant, form] : std::exchange(uploads.filling, {})) {
    if (isCurrent) LetGo(form.texture);
  }
}

void TextureStore::LetGo(SDL_Texture* texture) {
  if (!texture) return;  // a large picture's form that waited for its texture
  if (beforeLettingGo) beforeLettingGo(texture);
  Spare spare{.texture = texture};
  SDL_QueryTexture(texture, nullptr, &spare.access, &spare.width, &spare.height);
  if (keepsSpares && spare.access == SDL_TEXTUREACCESS_TARGET) {
    spareTargets.push_back(spare);
    if (spareTargets.size() > kMostSpareTargets) {
      SDL_DestroyTexture(spareTargets.front().texture);
      spareTargets.erase(spareTargets.begin());
    }
    return;
  }
  const size_t size = PixelBytes(spare.width, spare.height);
  if (!keepsSpares || size > budget / 4) {
    SDL_DestroyTexture(texture);
    return;
  }
  spares.push_back(spare);
  spareBytes += size;
  DropSpares(budget - std::min(budget, bytes));
}

void TextureStore::Forget(Texture::Uploads& uploads) {
  if (cached.erase(&uploads)) bytes -= uploads.bytes;
  uploads.bytes = 0;
}

// Down to three quarters of the budget, so that the next few uploads do not each sort the cache again. What this
// frame or the last has drawn stays, even over the budget.
void TextureStore::Trim() {
  std::vector<Texture::Uploads*> oldest(cached.begin(), cached.end());
  std::ranges::sort(oldest, {}, &Texture::Uploads::lastDrawn);
  // Pictures that may come back late leave first. Any that the last frame drew stays: the screen most likely draws it
  // again in this one, later than the upload that made the cache overflow. Dropped now, a picture that must be drawn
  // at once would be uploaded again in this very frame, and one that may come late would be missing from it, leaving
  // a frame of the HUD's texts without its panels. Glyph pages stay.
  std::ranges::stable_partition(oldest, &Texture::Uploads::mayArriveLate);
  const int64_t frame = Time::FrameCount();
  for (Texture::Uploads* uploads : oldest) {
    if (bytes <= budget / 4 * 3) break;
    if (uploads->staysOnDevice || uploads->lastDrawn >= frame - 1) continue;
    uploads->Drop();
  }
}

// The oldest spares go until they take no more than `keep` bytes, the largest aside.
void TextureStore::DropSpares(size_t keep) {
  if (spares.empty()) return;
  const auto bytesOf = [](const Spare& spare) { return PixelBytes(spare.width, spare.height); };
  const SDL_Texture* largest = std::ranges::max_element(spares | std::views::reverse, {}, bytesOf)->texture;
  std::vector<Spare> kept;
  for (const Spare& spare : spares) {
    if (spareBytes <= keep || spare.texture == largest) {
      kept.push_back(spare);
      continue;
    }
    spareBytes -= bytesOf(spare);
    SDL_DestroyTexture(spare.texture);
  }
  spares = std::move(kept);
}

}  // namespace Lumo
