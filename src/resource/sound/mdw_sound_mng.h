// The one sound manager: a pool of sound objects, the three categories with their saved volumes, and the cue sheets.
// A play returns at once and sounds some frames later, when its sheet is registered. Without a cue, the sheet's name is
// the cue's. A play's offset and fades are milliseconds; a stop's fade is seconds.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/singleton.h"

namespace Lumo {

class MdwAudioRoot;
class MdwSoundObject;
struct CueSheet;

class MdwSoundMng : public MngBase<MdwSoundMng> {
 public:
  enum class iType { Bgm, Se, Voice, Num, All };
  using Text = const std::string&;

  static constexpr const char* SoundRootDataDir = "Asset/Sound";

  std::vector<std::string> CueSheetAndCueList;    // "sheet,cue" of each sound from its request to the end of its stop
  std::map<std::string, std::string> RegistWait;  // the registrations in flight: cue-data path to sheet name
  bool IsSetup = false;
  bool IsVoiceAnalyze = false;  // voices started from now on get a level meter

  Routine Setup();
  Routine Shutdown();

  // Playing. PlayBgm stops the other music first; on the other paths the mixer lets the newest music win.
  void PlaySound(iType type, Text sheet, Text cue = {}, float volume = 1, Text soundFullPath = {}, int startOffset = 0,
                 float fadeIn = 0, float fadeOut = 0, bool isReadStremingAssets = false,
                 bool isCueSheetRemoveIfStop = false, bool isUseLowLatency = false);
  void PlaySe(Text sheet, Text cue = {}, Text soundFullPath = {}, bool isCueSheetRemoveIfStop = false);
  void PlaySeStreamingAssets(Text sheet, Text cue = {}, Text soundFullPath = {}, bool isCueSheetRemoveIfStop = false);
  void PlaySeWithoutOverlap(Text sheet, Text cue = {}, Text soundFullPath = {}, bool isCueSheetRemoveIfStop = false);
  void PlayVoice(Text sheet, Text cue = {}, Text soundFullPath = {}, bool isCueSheetRemoveIfStop = false);
  void PlayVoiceStreamingAssets(Text sheet, Text cue = {}, Text soundFullPath = {});
  void PlayBgm(Text sheet, Text cue = {}, Text soundFullPath = {}, int startOffset = 0, float fadeIn = 0,
               float fadeOut = 0);
  void PlayBgmStreamingAssets(Text sheet, Text cue = {}, Text soundFullPath = {}, int startOffset = 0, float fadeIn = 0,
                              float fadeOut = 0);
  void PlayBgmNoStop(Text sheet, Text cue = {}, Text soundFullPath = {}, int startOffset = 0, float fadeIn = 0,
                     float fadeOut = 0);
  void PlayBgmIfChaged(Text sheet, Text cue = {}, Text soundFullPath = {}, int startOffset = 0, float fadeIn = 0,
                       float fadeOut = 0, bool isCueSheetRemoveIfStop = false);
  void PlayBgmIfChagedStreamingAssets(Text sheet, Text cue = {}, Text soundFullPath = {}, int startOffset = 0,
                                      float fadeIn = 0, float fadeOut = 0, bool isCueSheetRemoveIfStop = false);

  // Stopping reaches only sounds that have started.
  void StopSound(iType type, float fadetime = 0);
  void StopSound(Text sheet, Text cue, float fadetime = 0);
  void StopBgm(float fadetime = 0.5f) { StopSound(iType::Bgm, fadetime); }
  void StopSe(float fadetime = 0.5f) { StopSound(iType::Se, fadetime); }
  void StopVoice(float fadetime = 0.5f) { StopSound(iType::Voice, fadetime); }
  Routine StopSoundCo(iType type, float fadetime = 0.5f);
  void PauseSound(bool pause, iType type = iType::All);

  // Queries. "Using" includes a sound whose sheet is still being registered.
  Ref<MdwSoundObject> GetBgm() const;
  std::vector<Ref<MdwSoundObject>> GetBgms() const;
  Ref<MdwSoundObject> GetPlayingBgmByName(Text sheet) const;
  Ref<MdwSoundObject> GetUsingBgmByName(Text sheet) const;
  Ref<MdwSoundObject> GetUsingAllSoundByName(Text sheet) const;
  Ref<MdwSoundObject> GetVoice() const;
  Ref<MdwSoundObject> GetVoice(Text cueName) const;
  static bool IsPlayingVoice(const Ref<MdwSoundObject>& so);
  bool IsVoicePlaying() const;
  bool IsVoicePlaying(Text cueName) const;
  bool IsTargetBgmPlaying(Text name) const;
  // Empty when no music is in use.
  std::vector<float> GetEqualizerData() const;

  // Volumes and mutes are stored in the preferences.
  float GetCategoryVolume(iType category) const;
  void SetCategoryVolume(iType category, float volume);
  bool GetCategoryIsMuted(iType category) const;
  void SetCategoryMute(iType category, bool mute);
  void ResetSoundSettings();
  void InitVolume();

  // Cue sheets. `acb` and `awb` are file names without extension; a sheet is registered under its bare file name.
  static std::string GetSoundDataRootPath(Text file);
  static std::string getAcbPath(Text acb, Text soundFullPath);
  void RegistCueSheet(Text acb, Text awb = {}, Text soundFullPath = {});
  Routine RegistCueSheetCo(Text acb, Text awb = {}, Text soundFullPath = {});
  Routine RegistCueSheetBgmCo(Text acb, Text awb = {});
  Routine RegistCueSheetSeCo(Text acb, Text awb = {});
  Routine RegistCueSheetVoiceCo(Text acb, Text awb = {});
  Routine RegistCueSheetPathCo(Text acbPath, Text awbPath = {});
  Routine RegistCueSheetStreamingAssetsCo(Text acb, Text awb = {}, Text soundFullPath = {});
  Routine RegistCueSheetPathStreamingAssetsCo(Text acbPath, Text awbPath = {});
  // SoundPathType is "Bgm", "Se" or "Voice".
  Routine DownloadSoundFileCo(Text acb, Text awb = {}, Text SoundPathType = {});
  static Routine DownloadSoundFilePathCo(std::string acbPath, std::string awbPath = {});
  void DownloadAcbAsync(Text acb, Text SoundPathType);
  void DownloadAwbAsync(Text awb, Text SoundPathType);

  bool IsCueSheetRegistered(Text name) const;
  std::vector<std::string> GetCueNameList(Text sheet) const;
  bool ExistCue(Text sheet, Text cue) const;
  void RemoveQueSheet(Text sheet);
  void RemoveQueSheet(const char* sheet) { RemoveQueSheet(std::string(sheet)); }
  // Every sheet that no sound is using.
  void RemoveQueSheet(bool excludeCurrentBgm = false);
  // The predicate is given each registered sheet's name.
  void RemoveAllQueSheetsAbout(const std::function<bool(Text)>& prediction);

  Ref<MdwAudioRoot> GetAudioRoot() const;
  Routine RegistAcf(Text acf);
  Routine RegistAcfPath(std::string acfPath);
  void UnRegisterAcf();
  void DestroyAllSoundObject();

 protected:
  void OnCreate() override;

 private:
  static constexpr float IntervalSecondsAtSeOverlap = 0.01f;

  static std::string DefaultFolder(iType type);
  Routine Register(std::string acbPath, std::string awbPath, bool isPackaged);
  Ref<MdwSoundObject> CreateSoundObject();
  Ref<MdwSoundObject> seachWaitingSoundObject();
  bool IsBgmInUse(Text sheet, Text cue) const;
  bool IsVoiceAudible(const Ref<MdwSoundObject>& voice) const;

  std::vector<Ref<MdwSoundObject>> soundObjectList;
  std::string latestPlaySeSheet;
  std::string latestPlaySeCue;
  float latestPlaySeTime = 0;
};

}  // namespace Lumo
