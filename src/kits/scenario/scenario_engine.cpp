/*
 * Boot reads the book's files into settings and sheets; from then on one routine, Play, runs the
 * commands of one label after another. StartGame swaps scenarios in a fixed order: it ends the old
 * one, clears the stage, releases the old files, asks for the new ones, and only then unloads what
 * is unused. The state guards both ends, as Boot works only from New and EndScenario only from
 * Playing.
 */
#include "kits/scenario/scenario_engine.h"

#include <filesystem>

#include "base/engine_log.h"
#include "base/seq.h"
#include "base/strings.h"
#include "engine/routine/wait_marks.h"

namespace Lumo {

void ScenarioEngine::Boot(const std::string& bookPath) {
  if (IsStarted()) return;
  state = State::Booting;
  for (const auto& manager : Object()->GetComponentsInChildren<ScenarioCommandManager>(true)) manager->OnBootInit(book);
  StartRoutine(ReadBook(bookPath));
}

Routine ScenarioEngine::ReadBook(std::string bookPath) {
  const WaitMarks::Working working("the scenario's book");
  const Shared<ScenarioFile> index = files->Get(bookPath);
  files->Load(index);
  co_await FilesLoaded();

  const auto fileOf = [&](const ScenarioRow& row) {
    return files->Get(std::filesystem::path(bookPath).replace_filename(row.Text("FileName")).string());
  };
  for (const ScenarioRow& row : index->table.rows) files->Load(fileOf(row));
  co_await FilesLoaded();

  // With a part missing, every row that names something in it would fail.
  if (seq::All(index->table.rows, [&](const ScenarioRow& row) { return fileOf(row)->isLoadEnd; })) {
    for (const ScenarioRow& row : index->table.rows) AddToBook(row.Text("Type"), *fileOf(row));
  }
  stage->CreateLayers(book.settings.layers);
  state = State::Idle;
}

void ScenarioEngine::AddToBook(const std::string& type, const ScenarioFile& file) {
  if (type == "Layers") return book.settings.AddLayers(file.table);
  if (type == "Graphics") return book.settings.AddGraphics(file.table);
  if (type == "Sounds") return book.settings.AddSounds(file.table);
  // Any other type is a sheet, named by its file up to the first dot: one.csv.txt becomes one.
  book.AddSheet(str::Split(std::filesystem::path(file.fileName).filename().string(), ".").front(), file.table);
}

Routine ScenarioEngine::FilesLoaded() {
  // A failed load leaves the loading list too, so this ends either way.
  co_await While([this] { return files->CountLoading() > 0; });
}

void ScenarioEngine::Preload(const std::string& label) {
  for (const Shared<ScenarioCommand>& command : book.CommandsFrom(label)) {
    for (const ScenarioCommand::NeededFile& needed : command->files) {
      const Shared<ScenarioFile> file = files->Get(needed.path, needed.setting);
      file->Use(command.Get());
      files->Load(file, ScenarioFilePriority::Preload);
    }
  }
}

void ScenarioEngine::ReleaseFiles(const SharedList<ScenarioCommand>& commands) {
  for (const Shared<ScenarioCommand>& command : commands) {
    for (const ScenarioCommand::NeededFile& needed : command->files) files->Get(needed.path)->Unuse(command.Get());
  }
}

bool ScenarioEngine::StartGame(const std::string& label) {
  if (!book.HasLabel(label)) {
    EngineLog::Error("There is no scenario " + label);
    return false;
  }
  EndScenario();
  Clear();
  ReleaseFiles(std::exchange(played, {}));
  Preload(label);
  // Comes after Preload, so that a file which both scenarios need is marked as used again before
  // this looks.
  files->UnloadUnused();

  lastLabel = label;
  keepsMusicOnEnd = isSceneGallery = false;
  resumedPage = 0;
  ui = {.isOpen = true};
  state = State::Playing;
  playing = StartRoutine(Play(label), Method(this, &ScenarioEngine::EndScenario));
  return true;
}

bool ScenarioEngine::StartSceneGallery(const std::string& label) { return isSceneGallery = StartGame(label); }

bool ScenarioEngine::OpenLoadGame(const ScenarioSaveData& save) {
  if (!StartGame(save.label)) return false;
  // StartGame has just set this to 0, so it must come after. Play waits a frame before its first
  // command, so the value is there in time.
  resumedPage = save.page;
  return true;
}

void ScenarioEngine::QuickLoad() {
  if (!quickSave.label.empty()) OpenLoadGame(quickSave);
}

Routine ScenarioEngine::Play(std::string label) {
  for (jumpLabel = label; !jumpLabel.empty();) {
    // A jump takes effect once the label's commands have run out, and the last JumpTo wins.
    // Emptying jumpLabel ends the loop when no command sets it again.
    label = std::exchange(jumpLabel, "");
    if (!book.HasLabel(label)) EngineLog::Error("There is no scenario " + label);
    const SharedList<ScenarioCommand> commands = book.CommandsFrom(label);
    seq::Append(played, commands);
    Preload(label);
    co_await NextFrame();
    co_await FilesLoaded();
    for (const Shared<ScenarioCommand>& command : commands) {
      page.Begin();
      command->DoCommand(*this);
      waiting = command;
      while (command->Wait(*this)) co_await NextFrame();
      waiting = nullptr;
    }
  }
  page.End();
}

void ScenarioEngine::EndScenario() {
  if (state != State::Playing) return;
  // Set first, so that a call made from within the steps below returns at once.
  state = State::Idle;
  playing.Stop();
  if (waiting) std::exchange(waiting, nullptr)->Abandon(*this);
  page.Restart();
  audio.stopVoice();
}

void ScenarioEngine::Clear() {
  stage->Clear();
  onClear();
}

void ScenarioEngine::OnInput() {
  if (std::exchange(config.isSkip, false)) return;
  if (isMoviePlaying) return onMovieTap();
  // A tap with the backlog open or the window hidden only goes back to Default; the page gets the
  // next one.
  if (std::exchange(ui.status, ScenarioUi::Status::Default) == ScenarioUi::Status::Default) page.Tap();
}

Ref<SceneObject> ScenarioEngine::FindTarget(const std::string& name) const {
  return targets.contains(name) ? targets.at(name) : stage->FindTarget(name);
}

}  // namespace Lumo
