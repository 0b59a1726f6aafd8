#include "screen/background/speech_bubble.h"

#include "engine/animation/tweener.h"
#include "resource/sound/mdw_sound_mng.h"
#include "theme/theme.h"

namespace Lumo {

ui::Node SpeechBubble::Layout() {
  return ui::Column({ui::Ink().FontSize(22).Wrap().As(text)})
      .Padding(24, 36, 24, 22)
      .Width(440)
      .Background(Art::Bubble())
      .Do(Fading(0, 1, 0.2f, {.manual = true}))
      .As(tweenAlpha);
}

void SpeechBubble::SetUI(const std::string& line) {
  text->SetText(line);
  FadeTo(false, false);
}

void SpeechBubble::Open(bool playAnime, bool autoCloseOnVoiceEnd, float minAutoCloseTime) {
  FadeTo(true, playAnime);
  if (!autoCloseOnVoiceEnd) return;
  AutoEndCoroutine.Stop();
  AutoEndCoroutine = StartRoutine(CloseOnVoiceEnd(minAutoCloseTime));
}

void SpeechBubble::Close(bool playAnime) {
  FadeTo(false, playAnime);
  std::exchange(AutoEndCoroutine, nullptr).Stop();
}

void SpeechBubble::FadeTo(bool visible, bool playAnime) {
  if (playAnime) return tweenAlpha->Play(visible);
  tweenAlpha->SetEnabled(false);
  tweenAlpha->SetTweenFactor(visible ? 1 : 0);
}

Routine SpeechBubble::CloseOnVoiceEnd(float minWaitTime) {
  if (minWaitTime > 0) co_await Seconds(minWaitTime);
  co_await While([] { return MdwSoundMng::Instance()->IsVoicePlaying(); });
  Close(true);
}

}  // namespace Lumo
