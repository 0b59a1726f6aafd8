/*
 * Types a page's text out by frame time, then waits for a tap, hurry or the automatic delay to
 * turn it. Show fills the page, and Advance must then be called each frame until it returns true.
 */
#include "kits/scenario/scenario_page.h"

#include "base/strings.h"
#include "engine/scene/host.h"

namespace Lumo {
namespace {

constexpr float kLettersPerSecond = 30;
constexpr float kAutoSeconds = 1.4f;
constexpr float kHurriedSeconds = 0.1f;
constexpr size_t kBacklogLength = 100;

}  // namespace

std::string ScenarioPage::StripTags(const std::string& text) {
  std::string plain = text;
  for (size_t open = plain.find('<'); open != std::string::npos; open = plain.find('<', open)) {
    const size_t close = plain.find('>', open);
    if (close == std::string::npos) break;
    // The search goes on from the same place, since what followed the tag has moved there.
    plain.erase(open, close - open + 1);
  }
  return plain;
}

void ScenarioPage::Restart() {
  Forget();
  number = 0;
}

void ScenarioPage::Begin() {
  if (std::exchange(isOpen, true)) return;
  ++number;
  onBeginPage();
}

void ScenarioPage::Show(std::string speakerLabel, std::string name, const std::string& text) {
  characterLabel = std::move(speakerLabel);
  line = {std::move(name), str::Replace(text, "\\n", "\n")};
  letters = str::ToCodePoints(StripTags(line.text));
  shown = waited = 0;
  isTapped = isWaitingInput = false;
  if (backlog.size() == kBacklogLength) backlog.erase(backlog.begin());
  backlog.push_back(line);
  onChangeText();
}

bool ScenarioPage::Advance(bool hurry, bool mayTurnByItself) {
  // One tap does one thing: if it completes the text, turning the page takes another.
  const bool tapped = std::exchange(isTapped, false);
  if (!isWaitingInput) {
    const auto all = static_cast<float>(letters.size());
    // At 30 letters a second, a frame of 0.1 seconds adds 3; fractions carry over to the next
    // frame.
    shown = tapped || hurry ? all : std::min(all, shown + kLettersPerSecond * Time::Delta());
    isWaitingInput = shown >= all;
    if (isWaitingInput) onEndText();
    return false;
  }
  waited += Time::Delta();
  const bool turns = tapped || (hurry && waited >= kHurriedSeconds) || (mayTurnByItself && waited >= kAutoSeconds);
  if (turns) End();
  return turns;
}

void ScenarioPage::End() {
  // Raised before Forget, so that listeners can still read the line.
  if (isOpen) onEndPage();
  Forget();
}

void ScenarioPage::Forget() {
  characterLabel.clear();
  line = {};
  letters.clear();
  shown = 0;
  isOpen = isWaitingInput = false;
}

}  // namespace Lumo
