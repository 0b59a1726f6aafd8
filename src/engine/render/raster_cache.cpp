#include "engine/render/raster_cache.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <utility>
#include <vector>

#include "base/crypto.h"
#include "base/engine_log.h"
#include "base/files.h"
#include "base/format.h"
#include "engine/storage/folders.h"

namespace Lumo::RasterCache {
namespace {

namespace fs = std::filesystem;

constexpr size_t kHeadSize = 8;  // the width and the height, 32 bits each

std::atomic<int64_t> drawn = 0;
std::mutex trimming;

fs::path Folder() { return Folders::Cache() / "pictures"; }

fs::path FileOf(const std::string& svg, float scale) {
  return Folder() / Format("{0}-{1}.rgba", ToHex(AsBytes(Sha256(svg))), RoundToInt(scale * 1000));
}

// Straight into the bitmap's pixels, so that a large picture is not held twice while it is read.
std::optional<Bitmap> Read(const fs::path& file) {
  std::ifstream in(file, std::ios::binary | std::ios::ate);
  if (!in) return std::nullopt;  // drawn again, and written anew
  const std::streamoff fileSize = in.tellg();
  int32_t size[2] = {};
  if (fileSize < static_cast<std::streamoff>(kHeadSize) || !in.seekg(0) ||
      !in.read(reinterpret_cast<char*>(size), kHeadSize)) {
    return std::nullopt;
  }
  const bool whole =
      size[0] > 0 && size[1] > 0 && static_cast<uintmax_t>(fileSize) == kHeadSize + PixelBytes(size[0], size[1]);
  if (!whole) return std::nullopt;
  Bitmap bitmap{size[0], size[1], Bytes(static_cast<size_t>(fileSize) - kHeadSize)};
  if (!in.read(reinterpret_cast<char*>(bitmap.pixels.data()), static_cast<std::streamsize>(bitmap.pixels.size()))) {
    return std::nullopt;
  }
  return bitmap;
}

// The oldest first, until the rest fits the budget.
void Trim() {
  const std::lock_guard lock(trimming);
  std::error_code error;
  // Each time is read once: other workers write files meanwhile, and a sort whose order changes under it reads past
  // the end of the list.
  std::vector<std::pair<fs::file_time_type, fs::directory_entry>> files;
  for (const auto& entry : fs::directory_iterator(Folder(), error)) {
    std::error_code gone;
    files.emplace_back(entry.last_write_time(gone), entry);
  }
  std::ranges::sort(files, std::greater(), [](const auto& file) { return file.first; });
  uintmax_t total = 0;
  for (const auto& [time, entry] : files) {
    total += entry.file_size(error);
    if (total > kBudget) fs::remove(entry.path(), error);
  }
}

void Write(const fs::path& file, const Bitmap& bitmap) {
  const int32_t size[2] = {bitmap.width, bitmap.height};
  try {
    WriteFileAtomically(file,
                        {std::string_view(reinterpret_cast<const char*>(size), kHeadSize), AsText(bitmap.pixels)});
  } catch (const std::exception& error) {
    EngineLog::Warning(std::string("Cannot keep a drawn picture: ") + error.what());  // drawn again next time
    return;
  }
  Trim();
}

}  // namespace

Bitmap Rasterise(const std::string& svg, float scale) {
  const fs::path file = FileOf(svg, scale);
  if (std::optional<Bitmap> kept = Read(file)) return std::move(*kept);
  ++drawn;
  Bitmap bitmap = Bitmap::FromSvg(svg, scale);
  Write(file, bitmap);
  return bitmap;
}

int64_t DrawnCount() { return drawn; }

}  // namespace Lumo::RasterCache
