// The scenario player. It reads a book, then plays one label at a time: it loads the label's files and runs its
// commands in order, holding at each for as long as that waits. The game draws the page and makes the sounds.
#pragma once

#include "kits/scenario/scenario_book.h"
#include "kits/scenario/scenario_file.h"
#include "kits/scenario/scenario_page.h"
#include "kits/scenario/scenario_stage.h"

namespace Lumo {

// On the engine's object or under it, to add commands.
class ScenarioCommandManager : public Component {
 public:
  virtual void OnBootInit(ScenarioBook& book) = 0;
};

// What the game's views are to show.
struct ScenarioUi {
  enum class Status { Default, Backlog, HideMessageWindow };

  bool isOpen = false;
  bool isMenuButtonHidden = false;
  Status status = Status::Default;

  bool IsShowingMenuButton() const { return isOpen && !isMenuButtonHidden && status == Status::Default; }
};

struct ScenarioSaveData {
  std::string label;
  int page = 0;
};

class ScenarioEngine : public Component {
 public:
  enum class SaveType { Default, SavePoint };
  struct Config {
    bool isSkip = false;
    bool isAutoBrPage = false;
  };
  // Given a sound's file name.
  struct Audio {
    Callback<void(const std::string&)> playMusic, playVoice;
    Callback<> stopMusic, stopVoice;
    Callback<bool()> isVoicePlaying;
  };

  Ref<ScenarioFileManager> files;
  Ref<ScenarioStage> stage;
  ScenarioBook book;
  ScenarioPage page;
  ScenarioUi ui;
  Config config;
  Audio audio;
  // Effect targets outside the stage, by name.
  std::map<std::string, Ref<SceneObject>> targets;
  Event<> onClear;
  Event<> onMovieTap;

  std::string startLabel = "Start";
  SaveType saveType = SaveType::Default;
  Shared<Texture> captureTexture;
  bool isMoviePlaying = false;
  // Set by the reader's skip and kept while the scene lives, so that the labels after a skipped one are reported as
  // skipped too.
  bool isSkipped = false;
  // Cleared when a label starts.
  bool keepsMusicOnEnd = false;

  // The book is a table of the files beside it, with the columns Type (Layers, Graphics, Sounds or Sheet) and FileName.
  void Boot(const std::string& bookPath);
  bool IsStarted() const { return state != State::New; }
  bool IsWaitBootLoading() const { return state == State::New || state == State::Booting; }
  // Starts loading the label's files.
  void Preload(const std::string& label);

  // False, after an error in the log, when there is no such label.
  bool StartGame(const std::string& label);
  bool StartSceneGallery(const std::string& label);
  bool OpenLoadGame(const ScenarioSaveData& save);
  void JumpTo(const std::string& label) { jumpLabel = label; }
  void EndScenario();
  void Clear();
  bool IsEndScenario() const { return state == State::Idle; }
  bool IsSceneGallery() const { return isSceneGallery; }
  const std::string& LastLabel() const { return lastLabel; }

  void QuickSave() { quickSave = {lastLabel, page.Number()}; }
  void QuickLoad();

  // A tap on the screen.
  void OnInput();
  bool IsHurrying() const { return config.isSkip || page.Number() < resumedPage; }
  float Hurried(float seconds) const { return IsHurrying() ? 0 : seconds; }
  Ref<SceneObject> FindTarget(const std::string& name) const;

 private:
  enum class State { New, Booting, Idle, Playing };

  Routine ReadBook(std::string bookPath);
  void AddToBook(const std::string& type, const ScenarioFile& file);
  Routine FilesLoaded();
  Routine Play(std::string label);
  void ReleaseFiles(const SharedList<ScenarioCommand>& commands);

  State state = State::New;
  RoutineHandle playing;
  Shared<ScenarioCommand> waiting;
  SharedList<ScenarioCommand> played;
  std::string lastLabel;
  std::string jumpLabel;
  bool isSceneGallery = false;
  int resumedPage = 0;
  ScenarioSaveData quickSave;
};

}  // namespace Lumo
