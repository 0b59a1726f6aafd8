#include "screen/background/speech_bubble.h"

#include <algorithm>
#include <string_view>

#include "base/strings.h"
#include "engine/animation/tweener.h"
#include "resource/sound/mdw_sound_mng.h"
#include "theme/theme.h"

namespace Lumo {

namespace {

// Full-width characters in one row of the bubble's text.
constexpr size_t kCharsPerLine = 17;

// A line too long for one row breaks after the mark nearest its middle, and not where the row happens to be full,
// which can leave a word or a single character alone on the second row.
std::string Balanced(const std::string& line) {
  constexpr std::u32string_view kMarks = U"、。！？…　 ";
  const auto isMark = [kMarks](char32_t c) { return kMarks.find(c) != kMarks.npos; };
  const std::u32string chars = str::ToCodePoints(line);
  if (chars.size() <= kCharsPerLine || chars.find(U'\n') != std::u32string::npos) return line;
  size_t best = 0, bestLonger = chars.size();
  for (size_t at = 1; at < chars.size(); ++at) {
    if (!isMark(chars[at - 1]) || isMark(chars[at])) continue;
    const size_t longer = std::max(at, chars.size() - at);
    if (longer <= kCharsPerLine && longer < bestLonger) std::tie(best, bestLonger) = std::pair(at, longer);
  }
  if (!best) return line;
  return str::Trim(str::FromCodePoints(chars.substr(0, best))) + "\n" +
         str::Trim(str::FromCodePoints(chars.substr(best)));
}

// The bubble has no width of its own: a row that is still too long breaks where it is full.
std::string Folded(const std::string& text) {
  std::u32string rows;
  size_t inRow = 0;
  for (const char32_t c : str::ToCodePoints(text)) {
    if (c == U'\n') {
      inRow = 0;
    } else if (inRow++ == kCharsPerLine) {
      rows += U'\n';
      inRow = 1;
    }
    rows += c;
  }
  return str::FromCodePoints(rows);
}

}  // namespace

ui::Node SpeechBubble::Layout() {
  // As wide as its longest row, so that a short line leaves the screen's panels beside it in view.
  return ui::Column({ui::Ink().FontSize(22).As(text)})
      .Padding(24, 36, 24, 22)
      .Background(Art::Bubble())
      .Do(Fading(0, 1, 0.2f, {.manual = true}))
      .As(tweenAlpha);
}

void SpeechBubble::SetUI(const std::string& line) {
  text->SetText(Folded(Balanced(line)));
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
