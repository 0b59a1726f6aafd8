/*
 * Runs one sound from request to release on a pooled object. Init stores the request and starts a
 * routine that registers the sheet, waits for it and starts the cue. From then on OnFrame watches
 * for the end or an error and drives the fade, while StopRequestCo waits for that fade and calls
 * Release. The player shares the manager's CueSheetAndCueList, adding its entry in Init and
 * erasing it in Release.
 */
#include "resource/sound/mdw_sound_object.h"

#include <filesystem>

#include "base/format.h"
#include "base/seq.h"
#include "base/strings.h"
#include "core/telmo_coroutine.h"
#include "engine/scene/host.h"
#include "kits/media/sound_source.h"

namespace Lumo {

namespace {

constexpr float MaxEnvelopeMilliseconds = 2000;

}  // namespace

void MdwSoundObject::Init(const Request& chosen) {
  request = chosen;
  SoundSource = Object()->AddComponent<MdwSoundSource>();
  isPlayStart = IsStopRequest = false;
  Type = request.type;
  Sheet = request.sheet;
  Cue = request.cue.empty() ? request.sheet : request.cue;
  curFadeoutVolumeTime = 0;
  MdwSoundMng::Instance()->CueSheetAndCueList.push_back(ListEntry());
  // Play passes -1, which leaves the source's start time untouched.
  preparing = StartRoutine(request.offset_mirisec != 0 ? PlayTime(request.offset_mirisec) : Play());
}

Routine MdwSoundObject::PlayTime(int time) {
  const auto manager = MdwSoundMng::Instance();
  const std::string& folder = request.SoundFullPath;
  const RoutineHandle registration = TelmoCoroutine::Process(
      request.isReadStremingAssets ? manager->RegistCueSheetStreamingAssetsCo(Sheet, Sheet, folder)
                                   : manager->RegistCueSheetCo(Sheet, Sheet, folder));
  // Also ends when the registration finishes without the sheet, so a failure cannot hold the
  // player here.
  co_await While([&] { return registration.IsRunning() && !manager->IsCueSheetRegistered(Sheet); });
  StartCue(time);
}

void MdwSoundObject::StartCue(int time) {
  Object()->name = Format("{0}_{1}", Sheet, Cue);
  // Zero is a real position, needed when SkipTime goes back to the start.
  if (time >= 0) SoundSource->startTime = time;
  SoundSource->cueSheet = std::filesystem::path(Sheet).filename();
  SoundSource->attackTime = std::min(request.fadeInMiriSec, MaxEnvelopeMilliseconds);
  SoundSource->releaseTime = std::min(request.fadeOutMiriSec, MaxEnvelopeMilliseconds);
  SoundSource->androidUseLowLatencyVoicePool = request.isLowLatency;
  hasLevelMeter = Type == MdwSoundMng::iType::Voice && MdwSoundMng::Instance()->IsVoiceAnalyze;
  SoundSource->Play(Cue);
  isPlayStart = true;
}

void MdwSoundObject::StopRequest(float fadeTime) { StartRoutine(StopRequestCo(fadeTime)); }

Routine MdwSoundObject::StopRequestCo(float fadeTime) {
  // Set before the guard on purpose: a later request cannot start a second release, but it can
  // shorten the running fade. StopRequest(0) during a 2 s fade ends it.
  fadeoutVolumeTime = fadeTime;
  if (!nowUsing || std::exchange(IsStopRequest, true)) co_return;
  Object()->name += "(StopWait)";
  // OnFrame advances the fade only for a started sound, so a fade needs isPlayStart.
  co_await While([&] { return IsFading(); });
  Release();
}

void MdwSoundObject::Release() {
  preparing.Stop();
  SoundSource->DestroyComponentNow();
  const auto manager = MdwSoundMng::Instance();
  // The own entry must go first, or the search below would find it and keep the sheet.
  std::erase(manager->CueSheetAndCueList, ListEntry());
  const auto namesSheet = [&](const std::string& entry) { return str::Contains(entry, Sheet); };
  if (request.isCueSheetRemoveIfStop && !seq::Any(manager->CueSheetAndCueList, namesSheet))
    manager->RemoveQueSheet(Sheet);
  nowUsing = isPlayStart = hasLevelMeter = false;
}

void MdwSoundObject::OnFrame() {
  if (!isPlayStart) return;
  if (IsPlayed() || SoundSource->GetStatus() == MdwSoundSource::Status::Error) return StopRequest(0);
  if (!IsStopRequest || fadeoutVolumeTime <= 0) return;
  curFadeoutVolumeTime = std::min(curFadeoutVolumeTime + Time::Delta(), fadeoutVolumeTime);
  // With a 0.5 s fade and 0.1 s elapsed the volume is 0.8. The test above keeps the divisor
  // positive.
  SoundSource->SetVolume((fadeoutVolumeTime - curFadeoutVolumeTime) / fadeoutVolumeTime);
}

void MdwSoundObject::SkipTime(float time) {
  if (!isPlayStart) return;
  preparing.Stop();
  // At 10000 ms, skipping 1.5 s restarts at 11500. The clamp matters because a negative time means
  // no start time.
  preparing = StartRoutine(PlayTime(std::max(0, ToInt(getCurrentMusicPlayTime() + ToInt(time * 1000)))));
}

bool MdwSoundObject::IsPlayed() const {
  return SoundSource && SoundSource->GetStatus() == MdwSoundSource::Status::PlayEnd;
}

int64_t MdwSoundObject::getCurrentMusicPlayTime() const { return SoundSource ? SoundSource->TimeMs() : 0; }

float MdwSoundObject::GetCurrentVoiceVolume() const { return hasLevelMeter ? SoundSource->Level() : -1; }

}  // namespace Lumo
