// lumo-content SOURCE_DIR OUT_DIR: builds the sample game's files from their text sources.
#include <fmt/format.h>

#include <exception>
#include <filesystem>

#include "art/art_builder.h"
#include "movie_builder.h"
#include "sound_builder.h"
#include "tables.h"

namespace {

void Build(const std::filesystem::path& contentDir, const std::filesystem::path& outDir) {
  // The tables come first and hand back the files they mention, each with the place that names it.
  // The check below can run only once the builders have written their output.
  const auto needed = Lumo::BuildTables(contentDir / "tables", outDir);
  Lumo::Art::BuildArt(contentDir, outDir);
  Lumo::BuildSounds(contentDir, outDir);
  Lumo::BuildMovies(contentDir, outDir);
  // Without an overwrite option the copy fails on a file that already exists, and a page removed
  // from the sources would otherwise stay in the output.
  std::filesystem::remove_all(outDir / "web");
  std::filesystem::copy(contentDir / "web", outDir / "web", std::filesystem::copy_options::recursive);
  for (const auto& file : needed) {
    if (!Lumo::Art::IsBuilt(outDir, file.path))
      throw Lumo::Tables::Mistake(file.where, "there is no file " + file.path);
  }
  // A missing file throws above, so the list is written only when the check has passed.
  Lumo::Art::WriteEntryList(outDir);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    fmt::print(stderr, "usage: lumo-content SOURCE_DIR OUT_DIR\n");
    return 2;
  }
  try {
    Build(argv[1], argv[2]);
  } catch (const std::exception& error) {
    fmt::print(stderr, "error: {}\n", error.what());
    return 1;
  }
  return 0;
}
