/*
 * Turns animation events into sound commands. OnCreate ties event names on the animator to the
 * play and stop methods, which add a category and hand a coroutine to the shared CoroutineManager
 * rather than running it on this component. The coroutine holds no reference to the component,
 * waits until the sound manager is set up, then issues the one command.
 */
#include "presentation/creative/sound_cue_point.h"

#include "base/strings.h"
#include "engine/animation/animator.h"
#include "resource/sound/mdw_sound_mng.h"
#include "screen/coroutine_manager.h"

namespace Lumo {
namespace {

using Category = MdwSoundMng::iType;

// The sheet and cue come by value, since the caller's split command is gone long before the wait
// may end.
Routine PlayWhenReady(Category category, std::string sheet, std::string cue, int startOffset) {
  co_await Until(&IsSoundManagerReady);
  MdwSoundMng::Instance()->PlaySound(category, sheet, cue, 1, {}, startOffset);
}

Routine StopWhenReady(Category category) {
  co_await Until(&IsSoundManagerReady);
  MdwSoundMng::Instance()->StopSound(category, 0);
}

// "Battle,Hit,250" is lowercased as a whole, then plays cue "hit" of sheet "battle" with a start
// offset of 250. With fewer than two parts, or an empty sheet or cue, nothing is played. An offset
// that is absent or cannot be parsed counts as 0.
void Play(Category category, const std::string& command) {
  const std::vector<std::string> parts = str::Split(str::ToLower(command), ",");
  if (parts.size() < 2 || parts[0].empty() || parts[1].empty()) return;
  const int startOffset = parts.size() > 2 ? str::TryParseInt(parts[2]).value_or(0) : 0;
  CoroutineManager::Instance()->InvokeCoroutine(PlayWhenReady(category, parts[0], parts[1], startOffset));
}

void Stop(Category category) { CoroutineManager::Instance()->InvokeCoroutine(StopWhenReady(category)); }

}  // namespace

// IsInstanced is asked first, so that Instance is not called before there is a manager.
bool IsSoundManagerReady() { return MdwSoundMng::IsInstanced() && MdwSoundMng::Instance()->IsSetup; }

void SoundCuePoint::OnCreate() {
  const Ref<Animator> animator = GetComponent<Animator>();
  if (!animator) return;
  animator->On("PlayBgm", Guard([this](const AnimationEvent& event) { PlayBgm(event.stringParameter); }));
  animator->On("PlaySe", Guard([this](const AnimationEvent& event) { PlaySe(event.stringParameter); }));
  animator->On("PlayVoice", Guard([this](const AnimationEvent& event) { PlayVoice(event.stringParameter); }));
  animator->On("StopAll", Method(this, &SoundCuePoint::StopAll));
  animator->On("StopSe", Method(this, &SoundCuePoint::StopSe));
  animator->On("StopBgm", Method(this, &SoundCuePoint::StopBgm));
  animator->On("StopVoice", Method(this, &SoundCuePoint::StopVoice));
}

void SoundCuePoint::PlayBgm(const std::string& command) { Play(Category::Bgm, command); }

void SoundCuePoint::PlaySe(const std::string& command) { Play(Category::Se, command); }

void SoundCuePoint::PlayVoice(const std::string& command) { Play(Category::Voice, command); }

void SoundCuePoint::StopAll() { Stop(Category::All); }

void SoundCuePoint::StopSe() { Stop(Category::Se); }

void SoundCuePoint::StopBgm() { Stop(Category::Bgm); }

void SoundCuePoint::StopVoice() { Stop(Category::Voice); }

}  // namespace Lumo
