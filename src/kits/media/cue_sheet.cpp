/*
 * Builds a sheet by unpacking the cue data and the wave bank into one set of members, then pairing
 * each row of the table with the wave it names. Load turns a failure on the way into a log entry
 * and an empty sheet, so a caller sees no difference between a failed sheet and one without cues.
 */
#include "kits/media/cue_sheet.h"

#include <algorithm>

#include "base/engine_log.h"
#include "base/error.h"
#include "base/files.h"
#include "base/json.h"
#include "kits/media/zip_archive.h"

namespace Lumo {
namespace {

// A row of sheet.json, read through the record tables rather than a JSON library's templates in this file.
struct CueRow {
  std::string name;
  std::string file;
  std::string category;
  bool loop = false;
  int lengthMs = 0;
};
LUMO_RECORD(CueRow, void, name, file, category, loop, lengthMs);
LUMO_RECORD_TYPE(CueRow);

struct CueTable {
  std::vector<CueRow> cues;
};
LUMO_RECORD(CueTable, void, cues);
LUMO_RECORD_TYPE(CueTable);

std::vector<Cue> ReadCues(const std::string& acbFile, const std::string& awbFile) {
  const auto cueData = ReadFile(acbFile);
  if (!cueData) throw std::runtime_error("no such file");
  ZipContents members = Unzip(*cueData);
  // merge keeps the member already there when both archives have one of the same name, so the cue
  // data wins over the wave bank.
  if (const auto waveBank = awbFile.empty() ? std::nullopt : ReadFile(awbFile)) members.merge(Unzip(*waveBank));

  std::vector<Cue> cues;
  for (const CueRow& row : Json::Read<CueTable>(members.at("sheet.json")).cues) {
    // One such row gives up the whole sheet, whereas a row whose wave is not found is kept with a
    // null wave.
    if (row.name.empty() || row.file.empty()) throw FormatError("a cue without its name or file");
    const auto wave = members.find(row.file);
    cues.push_back({row.name,
                    row.category,
                    row.loop,
                    row.lengthMs,
                    wave == members.end() ? nullptr : std::make_shared<const std::string>(wave->second),
                    {}});
  }
  return cues;
}

}  // namespace

CueSheet CueSheet::Load(const std::string& name, const std::string& acbFile, const std::string& awbFile) {
  try {
    return {name, ReadCues(acbFile, awbFile)};
  } catch (const std::exception& error) {
    EngineLog::Error("[CueSheet] Cannot read " + acbFile + ": " + error.what());
    return {name, {}};
  }
}

// The pointer leads into cues, so it holds only until that vector is changed or destroyed. Names
// must match exactly, and the first of equal names wins.
Cue* CueSheet::Find(const std::string& cueName) {
  const auto found = std::ranges::find(cues, cueName, &Cue::name);
  return found == cues.end() ? nullptr : &*found;
}

}  // namespace Lumo
