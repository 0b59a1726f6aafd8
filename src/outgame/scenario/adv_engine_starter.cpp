/*
 * Hooks the game's files, commands and sounds into the scenario engine, then boots the book. The
 * hooks are set on creation and must be in place before LoadEngine, because the boot asks for its
 * files through them. The choice between server and device copy is made before the boot and
 * reaches the data files as a flag when each is made.
 */
#include "outgame/scenario/adv_engine_starter.h"

#include <filesystem>

#include "api/http/reachability.h"
#include "core/constants/common_const.h"
#include "core/debug.h"
#include "core/save/pref_store_key.h"
#include "engine/storage/preferences.h"
#include "outgame/scenario/commands/sound_commands.h"
#include "outgame/scenario/lumo_tessel_file_manage.h"
#include "resource/file_util.h"
#include "resource/sound/mdw_sound_mng.h"

namespace Lumo {

void AdvEngineStarter::OnCreate() {
  engine = GetComponent<ScenarioEngine>();
  engine->files->findAsset = Method(this, &AdvEngineStarter::FindAsset);
  engine->config.isAutoBrPage =
      Preferences::GetInt(PrefStoreKey::AdvIsAutoBrPage, 0) == CommonConst::iAdvIsAutoBrPageOn;
  engine->book.onCreateCommand.Add([](const std::string& id, const ScenarioRow& row, const ScenarioSettings& settings,
                                      Shared<ScenarioCommand>& made) {
    // Other ids leave made untouched; only "Se" gets the game's own command.
    if (id == "Se") made = MakeShared<AdvCommandSe>(row, settings);
  });
  ConnectAudio();
}

void AdvEngineStarter::LoadEngine() {
  if (rootResourceDir.empty()) return Debug::LogError("Not set ResourceData");
  engine->book.settings.backgroundDirectory = "Asset/Image/BackGround";
  engine->Boot(rootResourceDir + "/" + excelPath);
}

Routine AdvEngineStarter::BootFromServer(bool isAutoCacheFileLoad) {
  isUsingCache = false;
  // Asks only when offline, with no fixed version and a copy on the device. Each "retry" answer
  // tests all of this again, so a connection that has come back leaves the loop with the cache
  // off.
  while (!Reachability::Reachable() && scenarioVersion.empty() && HasCachedBook()) {
    // Without a dialog there is nobody to ask, so the copy is taken.
    if (isAutoCacheFileLoad || !onCacheDialog) {
      isUsingCache = true;
      break;
    }
    // The answers write to this turn's local variable, so they are tied to a lifetime that ends
    // with the turn.
    const Lifetime here;
    std::optional<bool> useCache;
    onCacheDialog(here.Guard([&] { useCache = true; }), here.Guard([&] { useCache = false; }));
    co_await Until([&] { return useCache.has_value(); });
    isUsingCache = *useCache;
    if (isUsingCache) break;
  }
  LoadEngine();
}

bool AdvEngineStarter::HasCachedBook() const {
  return FileUtil::IsExist(FileUtil::GetLocalPath(rootResourceDir + "/" + excelPath), true);
}

Shared<ScenarioFile> AdvEngineStarter::FindAsset(const std::string& path, const ScenarioRow& row) {
  const std::optional<ScenarioFileSetting> setting = ScenarioFileSetting::Of(path);
  if (!setting) return nullptr;
  Shared<LumoTesselDataFile> data;
  switch (setting->type) {
    case ScenarioFileType::Text:
      data = MakeShared<LumoTesselTextFileManage>(path, *setting, row);
      break;
    case ScenarioFileType::Bytes:
      data = MakeShared<LumoTesselBytesFileManage>(path, *setting, row);
      break;
    case ScenarioFileType::Table:
      data = MakeShared<LumoTesselCsvFileManage>(path, *setting, row);
      break;
    default:
      // Files of other types return here and do not get the cache flag.
      return MakeShared<LumoTesselFileManage>(path, *setting, row);
  }
  data->isFromCache = isUsingCache;
  return data;
}

void AdvEngineStarter::ConnectAudio() {
  engine->audio.playMusic = [](const std::string& file) {
    const AdvSoundName name(file);
    MdwSoundMng::Instance()->PlayBgmIfChaged(name.sheet, name.cue);
  };
  engine->audio.playVoice = [](const std::string& file) {
    const AdvSoundName name(file);
    // The option is read at each voice, so a change counts from the next one.
    if (AdvSoundName::AreVoicesOn()) MdwSoundMng::Instance()->PlayVoice(name.sheet, name.cue);
  };
  engine->audio.stopMusic = [] { MdwSoundMng::Instance()->StopBgm(); };
  engine->audio.stopVoice = [] { MdwSoundMng::Instance()->StopVoice(0); };
  engine->audio.isVoicePlaying = [] { return MdwSoundMng::Instance()->IsVoicePlaying(); };
}

void AdvEngineStarterApp::OnFirstFrame() {
  if (isLoadOnStart) {
    // The label has to be set before the boot starts.
    if (!startScenario.empty()) engine->startLabel = startScenario;
    LoadEngine();
  }
  if (isAutomaticPlay) StartEngine();
}

Routine AdvEngineStarterApp::PlayOnceBooted() {
  // StartEngine may be called while the book is still loading; the game starts only after that.
  co_await While([this] { return engine->IsWaitBootLoading(); });
  engine->StartGame(startScenario.empty() ? engine->startLabel : startScenario);
}

// The sheet comes from the file name without its folders, the cue from the whole path.
AdvSoundName::AdvSoundName(const std::string& path)
    : sheet(CommonConst::GetAdvCueSheetName(std::filesystem::path(path).filename().string())),
      cue(CommonConst::GetAdvCueName(path)) {}

bool AdvSoundName::AreVoicesOn() {
  // A player who has never set the option hears the voices.
  return Preferences::GetInt(PrefStoreKey::AdvVoiceOn, CommonConst::iAdvVoiceOn) == CommonConst::iAdvVoiceOn;
}

}  // namespace Lumo
