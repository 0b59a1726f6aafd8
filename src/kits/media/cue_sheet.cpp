#include "kits/media/cue_sheet.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "base/engine_log.h"
#include "base/files.h"
#include "kits/media/zip_archive.h"

namespace Lumo {
namespace {

std::vector<Cue> ReadCues(const std::string& acbFile, const std::string& awbFile) {
  const auto cueData = ReadFile(acbFile);
  if (!cueData) throw std::runtime_error("no such file");
  ZipContents members = Unzip(*cueData);
  if (const auto waveBank = awbFile.empty() ? std::nullopt : ReadFile(awbFile)) members.merge(Unzip(*waveBank));

  std::vector<Cue> cues;
  const auto table = nlohmann::json::parse(members["sheet.json"]);
  for (const auto& row : table.at("cues")) {
    const auto wave = members.find(row.at("file"));
    cues.push_back({row.at("name"),
                    row.value("category", ""),
                    row.value("loop", false),
                    row.value("lengthMs", 0),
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

Cue* CueSheet::Find(const std::string& cueName) {
  const auto found = std::ranges::find(cues, cueName, &Cue::name);
  return found == cues.end() ? nullptr : &*found;
}

}  // namespace Lumo
