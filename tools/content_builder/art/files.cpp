#include "files.h"

#include <zip.h>

#include <algorithm>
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

void WriteZip(const fs::path& path, const ZipMembers& members) {
  constexpr zip_uint16_t kFirstDay = (1 << 5) | 1;
  fs::create_directories(path.parent_path());
  int openError = 0;
  zip_t* zip = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &openError);
  if (!zip) {
    zip_error_t error;
    zip_error_init_with_code(&error, openError);
    const std::string reason = zip_error_strerror(&error);
    zip_error_fini(&error);
    throw std::runtime_error("cannot write " + path.string() + ": " + reason);
  }
  bool isGood = true;
  for (const auto& [name, bytes] : members) {
    zip_source_t* source = zip_source_buffer(zip, bytes.data(), bytes.size(), 0);
    const zip_int64_t index = zip_file_add(zip, name.c_str(), source, ZIP_FL_ENC_UTF_8);
    isGood = isGood && index >= 0 && zip_set_file_compression(zip, index, ZIP_CM_STORE, 0) == 0 &&
             zip_file_set_dostime(zip, index, 0, kFirstDay, 0) == 0;
  }
  if (isGood && zip_close(zip) == 0) return;
  const std::string reason = zip_strerror(zip);
  zip_discard(zip);
  throw std::runtime_error("cannot write " + path.string() + ": " + reason);
}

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
