// The sound manager's cue sheets: where their files lie, and their download, registration and removal.
#include "resource/sound/mdw_sound_mng.h"

#include <filesystem>

#include "base/seq.h"
#include "core/constants/common_const.h"
#include "core/debug.h"
#include "kits/media/sound_source.h"
#include "resource/file_util.h"
#include "resource/resource_util.h"
#include "resource/sound/mdw_sound_object.h"

namespace Lumo {

namespace {

using Text = MdwSoundMng::Text;

// Empty for a file that is not given.
std::string SoundPath(Text name, const char* extension, Text folder) {
  // Keeps an omitted awb an empty path, which the registration and download routines take as
  // having no such file. With no folder, "bgm01" and ".acb" give "Asset/Sound/bgm01.acb".
  if (name.empty()) return {};
  return folder.empty() ? MdwSoundMng::GetSoundDataRootPath(name + extension) : folder + "/" + name + extension;
}

// The names are case-sensitive. Any other value gives an empty folder, which SoundPath turns into
// the sound root.
std::string FolderOfKind(Text soundPathType) {
  if (soundPathType == "Voice") return CommonConst::strVoiceRootPath;
  if (soundPathType == "Bgm") return CommonConst::strBgmRootPath;
  return soundPathType == "Se" ? CommonConst::strSeRootPath : "";
}

// Callers name a sheet as they play it, which may be with a folder.
std::string BareName(Text sheet) { return std::filesystem::path(sheet).filename(); }

// Marks a registration as in flight for as long as its routine lives.
class RegistrationMark {
 public:
  RegistrationMark(Ref<MdwSoundMng> owner, Text acbPath, Text sheet) : manager(owner), path(acbPath) {
    manager->RegistWait[path] = sheet;
  }
  // A copy would erase the entry when it is destroyed, while the registration is still running.
  RegistrationMark(const RegistrationMark&) = delete;
  // Erasing in the destructor covers each way out of the scope, so that no later request for the
  // path waits on a stale entry.
  ~RegistrationMark() {
    if (manager) manager->RegistWait.erase(path);
  }

 private:
  Ref<MdwSoundMng> manager;
  std::string path;
};

}  // namespace

std::string MdwSoundMng::GetSoundDataRootPath(Text file) { return Format("{0}/{1}", SoundRootDataDir, file); }

std::string MdwSoundMng::getAcbPath(Text acb, Text soundFullPath) { return SoundPath(acb, ".acb", soundFullPath); }

std::string MdwSoundMng::DefaultFolder(iType type) {
  if (type == iType::Bgm) return CommonConst::strBgmRootPath;
  if (type == iType::Se) return CommonConst::strSeRootPath;
  return type == iType::Voice ? CommonConst::strVoiceRootPath : "";
}

void MdwSoundMng::RegistCueSheet(Text acb, Text awb, Text soundFullPath) {
  StartRoutine(RegistCueSheetCo(acb, awb, soundFullPath));
}

// Not a coroutine itself: the paths built here are temporaries, and Register copies them into its
// own frame before they die.
Routine MdwSoundMng::RegistCueSheetCo(Text acb, Text awb, Text soundFullPath) {
  return RegistCueSheetPathCo(getAcbPath(acb, soundFullPath), SoundPath(awb, ".awb", soundFullPath));
}

Routine MdwSoundMng::RegistCueSheetBgmCo(Text acb, Text awb) {
  return RegistCueSheetCo(acb, awb, DefaultFolder(iType::Bgm));
}

Routine MdwSoundMng::RegistCueSheetSeCo(Text acb, Text awb) {
  return RegistCueSheetCo(acb, awb, DefaultFolder(iType::Se));
}

Routine MdwSoundMng::RegistCueSheetVoiceCo(Text acb, Text awb) {
  return RegistCueSheetCo(acb, awb, DefaultFolder(iType::Voice));
}

Routine MdwSoundMng::RegistCueSheetPathCo(Text acbPath, Text awbPath) { return Register(acbPath, awbPath, false); }

Routine MdwSoundMng::RegistCueSheetStreamingAssetsCo(Text acb, Text awb, Text soundFullPath) {
  return RegistCueSheetPathStreamingAssetsCo(getAcbPath(acb, soundFullPath), SoundPath(awb, ".awb", soundFullPath));
}

Routine MdwSoundMng::RegistCueSheetPathStreamingAssetsCo(Text acbPath, Text awbPath) {
  return Register(acbPath, awbPath, true);
}

// Takes the paths by value because it suspends, and references to a caller's strings could dangle
// by the time it resumes.
Routine MdwSoundMng::Register(std::string acbPath, std::string awbPath, bool isPackaged) {
  const std::string sheet = std::filesystem::path(acbPath).stem();
  // A second request for the same path waits for the first, then finds the sheet registered and
  // ends. The order matters: testing for the sheet before the wait would miss the one just added.
  // Nothing suspends between this wait and the mark below, so of several waiters one goes on and
  // the others keep waiting.
  co_await While([&] { return RegistWait.contains(acbPath); });
  // Sheets are looked up by bare name, so a file of the same name in another folder counts as
  // registered already.
  if (sheet.empty() || MdwAudioRoot::GetCueSheet(sheet)) co_return;
  {
    // The braces end the mark's life before the final NextFrame, but after AddCueSheet, so that
    // released waiters look for the sheet only once it has been added.
    const RegistrationMark mark(this, acbPath, sheet);
    if (!isPackaged) co_await DownloadSoundFilePathCo(acbPath, awbPath);
    // Until it has been downloaded, a sheet that is also packaged is read from the package.
    const bool usePackage = isPackaged || (!ResourceUtil::isExistLocalFile(acbPath) &&
                                           FileUtil::IsExist(FileUtil::GetPackagedPath(acbPath), true));
    // The choice is made from the acb alone and applied to both files, so the pair comes from one
    // place. If the acb is neither local nor packaged, the local path is used.
    const auto locate = usePackage ? FileUtil::GetPackagedPath : FileUtil::GetLocalPath;
    MdwAudioRoot::AddCueSheet(sheet, locate(acbPath), awbPath.empty() ? "" : locate(awbPath));
  }
  co_await NextFrame();
}

Routine MdwSoundMng::DownloadSoundFileCo(Text acb, Text awb, Text SoundPathType) {
  return DownloadSoundFilePathCo(SoundPath(acb, ".acb", FolderOfKind(SoundPathType)),
                                 SoundPath(awb, ".awb", FolderOfKind(SoundPathType)));
}

// The paths are copies because the routine suspends. The awb is checked only after the acb has
// finished.
Routine MdwSoundMng::DownloadSoundFilePathCo(std::string acbPath, std::string awbPath) {
  co_await ResourceUtil::CheckInstallCo(acbPath);
  if (!awbPath.empty()) co_await ResourceUtil::CheckInstallCo(awbPath);
}

// Fetches the one file and returns at once; the sheet is not registered by this.
void MdwSoundMng::DownloadAcbAsync(Text acb, Text SoundPathType) {
  StartRoutine(ResourceUtil::CheckInstallCo(SoundPath(acb, ".acb", FolderOfKind(SoundPathType))));
}

void MdwSoundMng::DownloadAwbAsync(Text awb, Text SoundPathType) {
  StartRoutine(ResourceUtil::CheckInstallCo(SoundPath(awb, ".awb", FolderOfKind(SoundPathType))));
}

bool MdwSoundMng::IsCueSheetRegistered(Text name) const {
  return static_cast<bool>(MdwAudioRoot::GetCueSheet(BareName(name)));
}

// A sheet that is not registered gives a warning and an empty list, so ExistCue answers false for
// it and logs too.
std::vector<std::string> MdwSoundMng::GetCueNameList(Text sheet) const {
  if (const auto registered = MdwAudioRoot::GetCueSheet(BareName(sheet)))
    return seq::Select(registered->cues, [](const Cue& cue) { return cue.name; });
  Debug::LogWarning("キューシートが登録されていません : " + sheet);
  return {};
}

bool MdwSoundMng::ExistCue(Text sheet, Text cue) const { return seq::Contains(GetCueNameList(sheet), cue); }

// Does not test whether a sound still uses the sheet; that is up to the caller, as
// MdwSoundObject::Release does.
void MdwSoundMng::RemoveQueSheet(Text sheet) { MdwAudioRoot::RemoveCueSheet(BareName(sheet)); }

// The current music is in use, so it stays whatever the flag says.
void MdwSoundMng::RemoveQueSheet(bool excludeCurrentBgm) {
  RemoveAllQueSheetsAbout([this](Text name) {
    // A player keeps the sheet name as it was requested, perhaps with a folder, while name is
    // bare, so the player's name is reduced first. nowUsing also protects sheets of sounds that
    // are fading out or not started yet.
    return !seq::Any(soundObjectList,
                     [&](const auto& object) { return object->nowUsing && BareName(object->Sheet) == name; });
  });
}

void MdwSoundMng::RemoveAllQueSheetsAbout(const std::function<bool(Text)>& prediction) {
  for (const auto& sheet : MdwAudioRoot::CueSheets()) {
    // An empty predicate removes nothing.
    if (prediction && prediction(sheet->name)) MdwAudioRoot::RemoveCueSheet(sheet->name);
  }
}

}  // namespace Lumo
