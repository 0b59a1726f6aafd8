#include "files.h"

#include <zip.h>

#include <algorithm>
#include <mutex>
#include <stdexcept>

#include "base/bytes.h"
#include "base/crypto.h"
#include "base/files.h"

namespace Lumo::Art {
namespace fs = std::filesystem;

std::string ReadWhole(const fs::path& path) {
  std::optional<std::string> bytes = ReadFile(path);
  if (!bytes) throw std::runtime_error("cannot read " + path.string());
  return std::move(*bytes);
}

void WriteWhole(const fs::path& path, std::string_view bytes) { WriteFileAtomically(path, bytes); }

namespace {

[[noreturn]] void FailToWrite(const fs::path& path, const std::string& reason) {
  throw std::runtime_error("cannot write " + path.string() + ": " + reason);
}

// The zip library works out what a source must support for reading and for writing on its first open, in statics it
// sets without a lock: two threads opening their first archives at once can find a writable source read-only.
zip_t* OpenOneAtATime(zip_source_t* source, zip_error_t* error) {
  static std::mutex opening;
  const std::lock_guard lock(opening);
  return zip_open_from_source(source, ZIP_TRUNCATE, error);
}

// The archive's bytes, put together in memory, so that the file itself is written as every other output is.
std::string ZipBytes(const fs::path& path, const ZipMembers& members) {
  constexpr zip_uint16_t kFirstDay = (1 << 5) | 1;
  zip_error_t error;
  zip_error_init(&error);
  zip_source_t* buffer = zip_source_buffer_create(nullptr, 0, 0, &error);
  zip_t* zip = buffer ? OpenOneAtATime(buffer, &error) : nullptr;
  const std::string openReason = zip ? "" : zip_error_strerror(&error);
  zip_error_fini(&error);
  if (!zip) {
    if (buffer) zip_source_free(buffer);
    FailToWrite(path, openReason);
  }
  zip_source_keep(buffer);  // closing the archive lets go of it, and its bytes are read after that
  bool isGood = true;
  for (const auto& [name, bytes] : members) {
    zip_source_t* source = zip_source_buffer(zip, bytes.data(), bytes.size(), 0);
    const zip_int64_t index = zip_file_add(zip, name.c_str(), source, ZIP_FL_ENC_UTF_8);
    isGood = isGood && index >= 0 && zip_set_file_compression(zip, index, ZIP_CM_STORE, 0) == 0 &&
             zip_file_set_dostime(zip, index, 0, kFirstDay, 0) == 0;
  }
  if (!isGood || zip_close(zip) != 0) {
    const std::string reason = zip_strerror(zip);
    zip_discard(zip);
    zip_source_free(buffer);
    FailToWrite(path, reason);
  }
  std::string bytes;
  zip_stat_t stat;
  if (zip_source_stat(buffer, &stat) == 0 && zip_source_open(buffer) == 0) {
    bytes.resize(stat.size);
    if (zip_source_read(buffer, bytes.data(), bytes.size()) != static_cast<zip_int64_t>(stat.size)) bytes.clear();
    zip_source_close(buffer);
  }
  zip_source_free(buffer);
  if (bytes.empty()) FailToWrite(path, "the archive could not be read back from memory");
  return bytes;
}

}  // namespace

void WriteZip(const fs::path& path, const ZipMembers& members) { WriteFileAtomically(path, ZipBytes(path, members)); }

std::vector<fs::path> FilesUnder(const fs::path& folder, std::string_view extension) {
  std::vector<fs::path> files;
  if (!fs::is_directory(folder)) return files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file() && (extension.empty() || entry.path().extension() == extension)) files.push_back(entry);
  }
  std::ranges::sort(files);
  return files;
}

std::string Sha1Hex(std::string_view bytes) { return ToHex(AsBytes(Sha1(bytes))); }

}  // namespace Lumo::Art
