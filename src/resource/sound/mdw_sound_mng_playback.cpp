// The sound manager's plays, stops and queries.
#include "resource/sound/mdw_sound_mng.h"

#include "base/seq.h"
#include "base/strings.h"
#include "core/debug.h"
#include "engine/scene/host.h"
#include "kits/media/sound_source.h"
#include "resource/sound/mdw_sound_object.h"

namespace Lumo {

namespace {

using iType = MdwSoundMng::iType;

// All accepts every pooled object, idle ones too. Type keeps its value after a release, so callers
// that want live sounds also test nowUsing or isPlayStart.
bool IsOfType(const Ref<MdwSoundObject>& object, iType type) { return type == iType::All || object->Type == type; }

// Music that is fading out still passes; music whose sheet is still being registered does not yet.
bool IsStartedBgm(const Ref<MdwSoundObject>& object) { return object->isPlayStart && object->Type == iType::Bgm; }

// nowUsing is set when the object is handed out, so this also finds music that was requested but
// has not sounded yet.
bool IsUsedBgm(const Ref<MdwSoundObject>& object) { return object->nowUsing && object->Type == iType::Bgm; }

}  // namespace

// The play methods of the manager all end here. A call before setup is logged and dropped, an
// empty sheet is dropped silently, and neither takes an object from the pool. An empty path is
// replaced by the default folder of the type.
void MdwSoundMng::PlaySound(iType type, Text sheet, Text cue, float volume, Text soundFullPath, int startOffset,
                            float fadeIn, float fadeOut, bool isReadStremingAssets, bool isCueSheetRemoveIfStop,
                            bool isUseLowLatency) {
  if (!IsSetup) return Debug::LogWarning("まだMdwSoundMngセットアップされてないよ！ : " + sheet);
  if (sheet.empty()) return;
  seachWaitingSoundObject()->Init({type, sheet, cue, soundFullPath.empty() ? DefaultFolder(type) : soundFullPath,
                                   startOffset, fadeIn, fadeOut, isReadStremingAssets, isCueSheetRemoveIfStop,
                                   isUseLowLatency});
}

// The pool grows only when every object is busy: with three in use a fourth is created, and after
// one release that object is handed out again. The object is marked here, before Init runs, so
// that no second request can be given it.
Ref<MdwSoundObject> MdwSoundMng::seachWaitingSoundObject() {
  Ref<MdwSoundObject> object = seq::Find(soundObjectList, [](const auto& each) { return !each->nowUsing; });
  if (!object) object = CreateSoundObject();
  object->nowUsing = true;
  return object;
}

void MdwSoundMng::PlaySe(Text sheet, Text cue, Text soundFullPath, bool isCueSheetRemoveIfStop) {
  PlaySound(iType::Se, sheet, cue, 1, soundFullPath, 0, 0, 0, false, isCueSheetRemoveIfStop);
}

void MdwSoundMng::PlaySeStreamingAssets(Text sheet, Text cue, Text soundFullPath, bool isCueSheetRemoveIfStop) {
  PlaySound(iType::Se, sheet, cue, 1, soundFullPath, 0, 0, 0, true, isCueSheetRemoveIfStop);
}

// Drops a repeat of the last sound effect within 0.01 s. With equal calls at 1.000, 1.004 and
// 1.011 s the second is dropped and the third plays, because a dropped call does not move the
// stored time. Only the last pair is remembered, so A, B, A in quick succession all play. Real
// time is used, not the frame delta.
void MdwSoundMng::PlaySeWithoutOverlap(Text sheet, Text cue, Text soundFullPath, bool isCueSheetRemoveIfStop) {
  // Resolved as the player does it, so that a call without a cue and one naming the sheet as its
  // cue count as the same sound.
  const std::string effectiveCue = cue.empty() ? sheet : cue;
  if (sheet == latestPlaySeSheet && effectiveCue == latestPlaySeCue &&
      Time::Real() - latestPlaySeTime < IntervalSecondsAtSeOverlap)
    return;
  latestPlaySeSheet = sheet;
  latestPlaySeCue = effectiveCue;
  latestPlaySeTime = Time::Real();
  PlaySe(sheet, cue, soundFullPath, isCueSheetRemoveIfStop);
}

void MdwSoundMng::PlayVoice(Text sheet, Text cue, Text soundFullPath, bool isCueSheetRemoveIfStop) {
  PlaySound(iType::Voice, sheet, cue, 1, soundFullPath, 0, 0, 0, false, isCueSheetRemoveIfStop);
}

void MdwSoundMng::PlayVoiceStreamingAssets(Text sheet, Text cue, Text soundFullPath) {
  PlaySound(iType::Voice, sheet, cue, 1, soundFullPath, 0, 0, 0, true);
}

// The outgoing music gets StopBgm's default fade of 0.5 s. The fadeIn and fadeOut given here
// belong to the new sound and are in milliseconds.
void MdwSoundMng::PlayBgm(Text sheet, Text cue, Text soundFullPath, int startOffset, float fadeIn, float fadeOut) {
  StopBgm();
  PlayBgmNoStop(sheet, cue, soundFullPath, startOffset, fadeIn, fadeOut);
}

void MdwSoundMng::PlayBgmStreamingAssets(Text sheet, Text cue, Text soundFullPath, int startOffset, float fadeIn,
                                         float fadeOut) {
  StopBgm();
  PlaySound(iType::Bgm, sheet, cue, 1, soundFullPath, startOffset, fadeIn, fadeOut, true);
}

void MdwSoundMng::PlayBgmNoStop(Text sheet, Text cue, Text soundFullPath, int startOffset, float fadeIn,
                                float fadeOut) {
  PlaySound(iType::Bgm, sheet, cue, 1, soundFullPath, startOffset, fadeIn, fadeOut);
}

// Music already in use is left running, so the offset and fades of a repeated call have no effect.
// Because a sheet still being registered counts as in use, two quick calls for the same music take
// one player, not two.
void MdwSoundMng::PlayBgmIfChaged(Text sheet, Text cue, Text soundFullPath, int startOffset, float fadeIn,
                                  float fadeOut, bool isCueSheetRemoveIfStop) {
  if (!IsBgmInUse(sheet, cue))
    PlaySound(iType::Bgm, sheet, cue, 1, soundFullPath, startOffset, fadeIn, fadeOut, false, isCueSheetRemoveIfStop);
}

void MdwSoundMng::PlayBgmIfChagedStreamingAssets(Text sheet, Text cue, Text soundFullPath, int startOffset,
                                                 float fadeIn, float fadeOut, bool isCueSheetRemoveIfStop) {
  if (!IsBgmInUse(sheet, cue))
    PlaySound(iType::Bgm, sheet, cue, 1, soundFullPath, startOffset, fadeIn, fadeOut, true, isCueSheetRemoveIfStop);
}

bool MdwSoundMng::IsBgmInUse(Text sheet, Text cue) const {
  const auto current = GetUsingBgmByName(sheet);
  return current && current->Cue == (cue.empty() ? sheet : cue);
}

// An object that is already stopping is asked again, which changes the length of its running fade
// but does not start a second stop.
void MdwSoundMng::StopSound(iType type, float fadetime) {
  for (const auto& object : soundObjectList) {
    if (object->isPlayStart && IsOfType(object, type)) object->StopRequest(fadetime);
  }
}

// The cue is compared with the one the player resolved. A sheet that was played without a cue is
// therefore matched by passing the sheet's name as the cue.
void MdwSoundMng::StopSound(Text sheet, Text cue, float fadetime) {
  for (const auto& object : soundObjectList) {
    if (object->isPlayStart && object->Sheet == sheet && object->Cue == cue) object->StopRequest(fadetime);
  }
}

// Waits one frame for each pooled object of the type, idle ones included, so three such objects
// give three frames whatever the fade time is. The count is taken once, before the wait.
Routine MdwSoundMng::StopSoundCo(iType type, float fadetime) {
  StopSound(type, fadetime);
  const int frames = seq::Count(soundObjectList, [&](const auto& object) { return IsOfType(object, type); });
  for (int frame = 0; frame < frames; ++frame) co_await NextFrame();
}

void MdwSoundMng::PauseSound(bool pause, iType type) {
  for (const auto& object : soundObjectList) {
    // SoundSource is created in Init and destroyed in Release, so nowUsing must be tested before
    // it is touched.
    if (object->nowUsing && IsOfType(object, type)) object->SoundSource->Pause(pause);
  }
}

// The first match in pool order, which need not be the music started last while two overlap.
Ref<MdwSoundObject> MdwSoundMng::GetBgm() const { return seq::Find(soundObjectList, IsStartedBgm); }

std::vector<Ref<MdwSoundObject>> MdwSoundMng::GetBgms() const { return seq::Where(soundObjectList, IsStartedBgm); }

// Also leaves out music whose cue has run to its end but whose object has not been released yet.
Ref<MdwSoundObject> MdwSoundMng::GetPlayingBgmByName(Text sheet) const {
  return seq::Find(GetBgms(), [&](const auto& object) { return object->Sheet == sheet && !object->IsPlayed(); });
}

Ref<MdwSoundObject> MdwSoundMng::GetUsingBgmByName(Text sheet) const {
  return seq::Find(soundObjectList, [&](const auto& object) { return IsUsedBgm(object) && object->Sheet == sheet; });
}

Ref<MdwSoundObject> MdwSoundMng::GetUsingAllSoundByName(Text sheet) const {
  return seq::Find(soundObjectList, [&](const auto& object) { return object->nowUsing && object->Sheet == sheet; });
}

Ref<MdwSoundObject> MdwSoundMng::GetVoice() const { return seq::Find(soundObjectList, IsPlayingVoice); }

Ref<MdwSoundObject> MdwSoundMng::GetVoice(Text cueName) const {
  return seq::Find(soundObjectList,
                   [&](const auto& object) { return IsPlayingVoice(object) && object->Cue == cueName; });
}

// Accepts an empty reference. A voice that has ended by itself still passes until its player
// requests the stop, which is why IsVoiceAudible asks IsPlayed as well.
bool MdwSoundMng::IsPlayingVoice(const Ref<MdwSoundObject>& so) {
  return so && so->isPlayStart && so->Type == iType::Voice && !so->IsStopRequest;
}

bool MdwSoundMng::IsVoicePlaying() const { return IsVoiceAudible(GetVoice()); }

bool MdwSoundMng::IsVoicePlaying(Text cueName) const { return IsVoiceAudible(GetVoice(cueName)); }

// Voice sheets have "cv" in their names, which covers a voice that is still being prepared or is fading out.
bool MdwSoundMng::IsVoiceAudible(const Ref<MdwSoundObject>& voice) const {
  // A started voice decides alone. The list is searched only when none was found, and its entries
  // hold "sheet,cue", so "cv" in either part is enough.
  if (voice) return !voice->IsPlayed();
  return seq::Any(CueSheetAndCueList, [](Text entry) { return str::Contains(entry, "cv"); });
}

bool MdwSoundMng::IsTargetBgmPlaying(Text name) const { return static_cast<bool>(GetPlayingBgmByName(name)); }

std::vector<float> MdwSoundMng::GetEqualizerData() const {
  const auto music = seq::Find(soundObjectList, IsUsedBgm);
  return music ? music->levels : std::vector<float>();
}

}  // namespace Lumo
