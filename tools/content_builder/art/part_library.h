// The <part> elements of every SVG file of the content, and their assembly into plain SVG documents.
// content/art/README.md describes the notation.
#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "parameters.h"

namespace Lumo::Art {

// A picture as a recipe asks for it.
struct Drawing {
  std::string part;
  int width = 0;
  int height = 0;
  Values inherited;  // the part's own defaults hold over these
  Values arguments;  // these hold over the part's defaults
};

struct Document {
  std::string svg;
  int width = 0;
  int height = 0;
  double originX = 0;  // where the drawing's point (0, 0) lies, in pixels from the top left
  double originY = 0;
  double pixelsPerUnit = 1;
};

class PartLibrary {
 public:
  struct Part {
    Values defaults;
    std::string body;
  };

  explicit PartLibrary(const std::filesystem::path& contentDir);

  const Part& Get(const std::string& name) const;
  Document Assemble(const Drawing& drawing) const;

 private:
  void ReadFile(const std::filesystem::path& path);

  std::map<std::string, Part> parts;
};

}  // namespace Lumo::Art
