// The page being read: its speaker, the typewriter, and the wait for the reader.
#pragma once

#include <string>
#include <vector>

#include "base/event.h"

namespace Lumo {

class ScenarioPage {
 public:
  struct Line {
    std::string name;
    std::string text;
  };

  // A page begins with the first command after the page before, and so before its text is there.
  Event<> onBeginPage, onChangeText, onEndText, onEndPage;
  std::vector<Line> backlog;

  static std::string StripTags(const std::string& text);

  void Restart();
  // Does nothing while a page is open.
  void Begin();
  void Show(std::string speakerLabel, std::string name, const std::string& text);
  // One frame. True when the page has been turned.
  bool Advance(bool hurry, bool mayTurnByItself);
  // Shows the rest of the text, or else turns the page.
  void Tap() { isTapped = true; }
  void End();

  const std::string& CharacterLabel() const { return characterLabel; }
  const Line& Current() const { return line; }
  bool HasText() const { return !letters.empty(); }
  int Number() const { return number; }
  int ShownLetters() const { return static_cast<int>(shown); }
  bool IsTyping() const { return HasText() && !isWaitingInput; }
  bool IsWaitingInput() const { return isWaitingInput; }
  // The letter typed last, or 0.
  char32_t CurrentLetter() const { return ShownLetters() > 0 ? letters.at(ShownLetters() - 1) : 0; }

 private:
  void Forget();

  std::string characterLabel;
  Line line;
  std::u32string letters;
  float shown = 0;
  float waited = 0;
  int number = 0;
  bool isOpen = false;
  bool isWaitingInput = false;
  bool isTapped = false;
};

}  // namespace Lumo
