// Reads rich text and breaks it into lines.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/ui/ui_text.h"

namespace Lumo {

struct Letter {
  char32_t code;
  float size;
  bool bold;
  std::optional<Color> color;
};

// A tag that is not understood is shown as it stands.
std::vector<Letter> ReadRichText(const std::string& text, const TextStyle& style);

struct TextLayout {
  struct Line {
    size_t first, end;
    float width, fontSize;
  };

  // A negative width breaks only at line feeds.
  TextLayout(std::vector<Letter> letters, const TextStyle& style, float width);

  std::vector<Letter> letters;
  std::vector<Line> lines;
  Vec2 size;
  // What it was made for, and how much smaller it is drawn to fit there.
  Vec2 room;
  float scale = 1;
};

float Advance(const Letter& letter);

}  // namespace Lumo
