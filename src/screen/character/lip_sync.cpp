/*
 * Moves a character's mouth by setting its lip-move flag on each frame. The text module walks
 * through the text at typing speed and disables itself at the end; the voice module goes by the
 * loudness of the current voice. Voice modules share one count, so that the last to go turns voice
 * analysis off.
 */
#include "screen/character/lip_sync.h"

#include <cmath>

#include "base/strings.h"
#include "engine/scene/host.h"
#include "resource/sound/mdw_sound_mng.h"
#include "resource/sound/mdw_sound_object.h"

namespace Lumo {
namespace {

constexpr float kAudibleVolume = 0.05f;

}  // namespace

void OutgameRichSpineTextLipSync::SetupText(const std::string& text, float feedSeconds) {
  currentText = str::ToCodePoints(text);
  charFeedTimeSec = feedSeconds;
  currentIndex = 0;
  currentTimeSec = 0;
  SetEnabled(!currentText.empty());
}

void OutgameRichSpineTextLipSync::OnFrame() {
  if (richSpineView) richSpineView->ChangeLipMove(IsLipMove());
  FeedChar();
  // Disabling at the end of the text leads to OnDisable, which closes the mouth.
  SetEnabled(currentIndex < currentText.size());
}

void OutgameRichSpineTextLipSync::OnDisable() {
  // On teardown the view or its inner view may be gone before this module.
  if (richSpineView && richSpineView->spineView) richSpineView->ChangeLipMove(false);
}

bool OutgameRichSpineTextLipSync::IsLipMove() const {
  return currentIndex < currentText.size() && ignoreChars.find(currentText[currentIndex]) == std::u32string_view::npos;
}

void OutgameRichSpineTextLipSync::FeedChar() {
  // With no positive feed time the whole text counts as typed at once, which also keeps zero out
  // of the division below.
  if (!(charFeedTimeSec > 0)) currentIndex = currentText.size();
  if (currentIndex >= currentText.size()) return;
  currentTimeSec += Time::Delta();
  if (currentTimeSec < charFeedTimeSec) return;
  currentIndex += CeilToInt(currentTimeSec / charFeedTimeSec);
  currentTimeSec = std::fmod(currentTimeSec, charFeedTimeSec);
}

// It counts from here, since the screen that is being left may take its own module away before this one's first frame.
void OutgameRichSpineVoiceLipSync::Initialize() {
  Count();
  MdwSoundMng::Instance()->IsVoiceAnalyze = true;
}

void OutgameRichSpineVoiceLipSync::OnFirstFrame() {
  Count();
  if (!richSpineView) richSpineView = GetComponent<OutgameRichSpineView>();
}

void OutgameRichSpineVoiceLipSync::Count() {
  // Both Initialize and OnFirstFrame call this; the flag makes a module count once.
  if (!std::exchange(isCounted, true)) ++lipSyncModuleCount;
}

void OutgameRichSpineVoiceLipSync::OnFrame() { richSpineView->ChangeLipMove(IsVoicePlay()); }

bool OutgameRichSpineVoiceLipSync::IsVoicePlay() {
  // No sound manager or no voice counts as silence.
  const Ref<MdwSoundObject> voice = MdwSoundMng::IsInstanced() ? MdwSoundMng::Instance()->GetVoice() : nullptr;
  return voice && voice->GetCurrentVoiceVolume() >= kAudibleVolume;
}

void OutgameRichSpineVoiceLipSync::OnDestroy() {
  // A module destroyed before it was counted must not lower the count for the others.
  if (isCounted) --lipSyncModuleCount;
  if (lipSyncModuleCount < 1 && MdwSoundMng::IsInstanced()) MdwSoundMng::Instance()->IsVoiceAnalyze = false;
}

}  // namespace Lumo
