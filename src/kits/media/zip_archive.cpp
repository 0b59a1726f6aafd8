#include "kits/media/zip_archive.h"

#include <zip.h>

#include <memory>
#include <stdexcept>

namespace Lumo {
namespace {

constexpr zip_uint64_t MaxUnpackedBytes = 256 << 20;

std::string ReadMember(zip_t* archive, const zip_stat_t& member) {
  const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(archive, member.index, 0), zip_fclose);
  std::string bytes(member.size, '\0');
  char beyond = 0;
  // The checksum is verified by the read that reaches the end.
  if (!file || zip_fread(file.get(), bytes.data(), bytes.size()) != static_cast<zip_int64_t>(bytes.size()) ||
      zip_fread(file.get(), &beyond, 1) != 0)
    throw std::runtime_error(std::string("damaged member ") + member.name);
  return bytes;
}

}  // namespace

ZipContents Unzip(const std::string& bytes) {
  zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr);
  const std::unique_ptr<zip_t, decltype(&zip_discard)> archive(zip_open_from_source(source, ZIP_RDONLY, nullptr),
                                                               zip_discard);
  if (!archive) {
    zip_source_free(source);
    throw std::runtime_error("not an archive");
  }
  ZipContents contents;
  zip_uint64_t room = MaxUnpackedBytes;
  for (zip_int64_t index = 0; index < zip_get_num_entries(archive.get(), 0); ++index) {
    zip_stat_t member;
    if (zip_stat_index(archive.get(), static_cast<zip_uint64_t>(index), 0, &member) != 0 || member.size > room)
      throw std::runtime_error("damaged archive");
    room -= member.size;
    contents[member.name] = ReadMember(archive.get(), member);
  }
  return contents;
}

}  // namespace Lumo
