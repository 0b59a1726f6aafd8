/*
 * Collects the cues of the sound scripts into sheets and writes each sheet as zip archives of Ogg
 * files with a JSON table. ReadSheets gathers all scripts before any job is made, because cues
 * from several lines can land in one sheet. JobFor then decides which files a sheet needs, and
 * WriteSheet composes, encodes and zips when RunJobs runs the job. Sheets in Bgm/ are split in
 * two: the table goes into the .acb file and the audio into the .awb file.
 */
#include "sound_builder.h"

#include <algorithm>

#include "art/files.h"
#include "base/json_value.h"
#include "sound_composer.h"
#include "sound_encoder.h"

namespace Lumo {
namespace {

using namespace Synth;
namespace fs = std::filesystem;

struct Cue {
  std::string name;
  ScriptLine line;
  // Used only by voice cues, as the note to speak around when the line has no "note" option.
  std::string speakerNote;
};

struct Sheet {
  std::vector<Cue> cues;
  // A packaged sheet is written under "packaged" as well as under "served".
  bool isPackaged = false;
};

using Sheets = std::map<std::string, Sheet>;  // by folder and name, as in "Se/common"

// WriteSheet calls this even for a line with its own category, so a cue in any other folder fails
// either way.
std::string DefaultCategory(const ScriptLine& line, const std::string& sheet) {
  if (sheet.starts_with("Bgm/")) return "bgm_01";
  if (sheet.starts_with("Se/")) return "se_01";
  if (sheet.starts_with("Voice/")) return "cv_01";
  line.Fail("\"" + sheet + "\" does not lie in Bgm/, Se/ or Voice/");
}

// "Voice/cv_mina:A4" names a sheet and its speaker's note; "{}" in the cue's name stands for "mina".
void AddCue(Sheets& sheets, const std::string& target, std::string name, const ScriptLine& line) {
  const std::vector<std::string> parts = SplitAt(target, ':');
  // The part after the last underscore is the speaker. Without an underscore, rfind gives npos and
  // adding 1 wraps it to 0, so the whole sheet name is taken.
  if (const size_t gap = name.find("{}"); gap != std::string::npos)
    name.replace(gap, 2, parts.at(0).substr(parts.at(0).rfind('_') + 1));
  std::vector<Cue>& cues = sheets[parts.at(0)].cues;
  // Compares names after "{}" is replaced, since the name that ends up in the sheet must be
  // unique.
  if (std::ranges::count(cues, name, &Cue::name) > 0) line.Fail(parts[0] + " already has the cue " + name);
  cues.push_back({name, line, parts.size() > 1 ? parts[1] : "E4"});
}

Sheets ReadSheets(const fs::path& folder) {
  Sheets sheets;
  std::vector<std::string> targets;
  for (const ScriptLine& line : ReadScripts(folder, ".sounds")) {
    const std::string& first = line.Word(0);
    if (first == "sheet") {
      // These targets hold for the cue lines that follow, until the next "sheet" line replaces
      // them.
      targets.assign(line.words.begin() + 1, line.words.end());
      // "packaged" is a flag among the targets; erasing it keeps it from being taken for a sheet.
      if (std::erase(targets, "packaged") == 0) continue;
      for (const std::string& target : targets) sheets[SplitAt(target, ':').at(0)].isPackaged = true;
    } else if (first.find('/') != std::string::npos) {
      // A path as first word is a sheet with a cue of its own: "Bgm/theme" puts the cue "theme"
      // into the sheet "Bgm/theme". The current targets stay as they are.
      AddCue(sheets, first, fs::path(first).filename(), line);
    } else {
      if (targets.empty()) line.Fail("a \"sheet\" line must come before the first cue");
      for (const std::string& target : targets) AddCue(sheets, target, first, line);
    }
  }
  return sheets;
}

Samples Compose(const Cue& cue) {
  const std::string& kind = cue.line.Word(1);
  if (kind == "music") return ComposeMusic(cue.line);
  if (kind == "voice") return ComposeVoice(cue.line, cue.line.Word(2), cue.speakerNote);
  // Any other word is taken as the first instrument of an effect, so the notes start at word 1
  // itself.
  return ComposeEffect(cue.line, 1);
}

void WriteSheet(const std::string& name, const Sheet& sheet, const std::vector<fs::path>& outputs) {
  Json::Value table = Json::Value::Array();
  Art::ZipMembers cueData;
  Art::ZipMembers waveBank;
  for (const Cue& cue : sheet.cues) {
    const Samples sound = Compose(cue);
    const std::string file = cue.name + ".ogg";
    table.Push({{"name", cue.name},
                {"file", file},
                {"category", cue.line.Option("category", DefaultCategory(cue.line, name))},
                {"loop", cue.line.Word(1) == "music" || cue.line.Option("loop", "0") == "1"},
                {"lengthMs", sound.size() * 1000 / SampleRate}});
    (name.starts_with("Bgm/") ? waveBank : cueData).emplace_back(file, EncodeSound(sound));
  }
  cueData.emplace_back("sheet.json", Json::Value{{"cues", table}}.Dump());
  // Both archives are built once and written to each root, so the served and packaged copies hold
  // the same cues.
  for (const fs::path& output : outputs) Art::WriteZip(output, output.extension() == ".awb" ? waveBank : cueData);
}

BuildJob JobFor(const std::string& name, const Sheet& sheet, const fs::path& outDir) {
  BuildJob job;
  // The speaker's note stands on the "sheet" line and not in the cue's own text, so it is added
  // for a change of it to change the recipe.
  for (const Cue& cue : sheet.cues) job.recipe += cue.line.text + cue.speakerNote;
  for (const std::string root : {"served", "packaged"}) {
    if (root == "packaged" && !sheet.isPackaged) continue;
    const fs::path folder = outDir / root / "Common/Asset/Sound";
    job.outputs.push_back(folder / (name + ".acb"));
    if (name.starts_with("Bgm/")) job.outputs.push_back(folder / (name + ".awb"));
  }
  // Captures copies, because the map that holds the sheets is gone by the time BuildSounds runs
  // the jobs.
  job.build = [name, sheet, outputs = job.outputs] { WriteSheet(name, sheet, outputs); };
  return job;
}

}  // namespace

void BuildSounds(const fs::path& contentDir, const fs::path& outDir) {
  const std::string settings = Art::ReadWhole(contentDir / "sounds/LUMO.acf");
  const fs::path settingsFile = outDir / "packaged/Common/Asset/Sound/LUMO.acf";
  // This job refers to the locals above, so it must run before BuildSounds returns.
  std::vector<BuildJob> jobs{{settings, {settingsFile}, [&] { Art::WriteWhole(settingsFile, settings); }}};
  for (const auto& [name, sheet] : ReadSheets(contentDir / "sounds"))
    if (!sheet.cues.empty()) jobs.push_back(JobFor(name, sheet, outDir));
  RunJobs(jobs, outDir / "stamps/sounds");
}

}  // namespace Lumo
