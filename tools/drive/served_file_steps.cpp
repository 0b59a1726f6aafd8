// The step that pads a file the server serves to a given length, as a new version for the device to download.
#include <optional>
#include <string>

#include "base/format.h"
#include "kits/media/zip_archive.h"
#include "server/frame/game_data.h"
#include "tools/drive/supervisor.h"

namespace Lumo::Drive {
namespace {

uint32_t Crc32(std::string_view bytes) {
  uint32_t crc = ~0u;
  for (const unsigned char byte : bytes) {
    crc ^= byte;
    for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1)));
  }
  return ~crc;
}

void Put(std::string& out, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out += static_cast<char>(value >> (8 * i) & 0xff);
}

// An archive whose members are stored as they are, as the content builder writes them.
std::string StoredZip(const ZipContents& members) {
  std::string body, directory;
  for (const auto& [name, bytes] : members) {
    const uint32_t crc = Crc32(bytes), size = static_cast<uint32_t>(bytes.size());
    const uint32_t offset = static_cast<uint32_t>(body.size());
    const auto header = [&](std::string& out, bool isCentral) {
      Put(out, isCentral ? 0x02014b50 : 0x04034b50, 4);
      if (isCentral) Put(out, 20, 2);
      for (const uint32_t value : {10u, 0u, 0u, 0u, 0x21u}) Put(out, value, 2);
      for (const uint32_t value : {crc, size, size}) Put(out, value, 4);
      Put(out, static_cast<uint32_t>(name.size()), 2);
      Put(out, 0, 2);
      if (isCentral) {
        for (int field = 0; field < 3; ++field) Put(out, 0, 2);
        Put(out, 0, 4);
        Put(out, offset, 4);
      }
      out += name;
    };
    header(body, false);
    body += bytes;
    header(directory, true);
  }
  std::string end;
  Put(end, 0x06054b50, 4);
  Put(end, 0, 4);
  Put(end, static_cast<uint32_t>(members.size()), 2);
  Put(end, static_cast<uint32_t>(members.size()), 2);
  Put(end, static_cast<uint32_t>(directory.size()), 4);
  Put(end, static_cast<uint32_t>(body.size()), 4);
  Put(end, 0, 2);
  return body + directory + end;
}

// server grow file PATH BYTES: the served archive gets a member of padding, so that it is that long and new.
void GrowFile(Supervisor& supervisor, Arguments& arguments) {
  const std::string path = arguments.Word();
  const int64_t wanted = arguments.Integer();
  supervisor.Server().EditData([&](Server::GameData& data) {
    const std::optional<std::string> file = data.ServedFile(path);
    if (!file) throw Failure("The server has no file " + path);
    ZipContents members = Unzip(*file);
    members["padding"] = "";
    const int64_t bare = static_cast<int64_t>(StoredZip(members).size());
    if (wanted < bare) throw Failure(Format("The file cannot be shorter than {0} bytes", bare));
    members["padding"].assign(wanted - bare, '\0');
    data.ReplaceFile(path, StoredZip(members));
  });
}

const Step<Supervisor> kSteps[] = {
    {"server grow file", "PATH BYTES: pads a served archive to that size, so that the next start downloads it",
     GrowFile}};

}  // namespace
}  // namespace Lumo::Drive
