// One HTML page, laid out by litehtml into a list of things to paint. Pages run no scripts. Instead they may declare
//   <meta name="on-EVENT" content="URL">      a link to follow on "load" or on a custom event of that name
//   <meta name="anchor" content="PARAMETER">  the query parameter that names the element to scroll to
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Lumo::web_view {

// In page pixels, y down.
struct Box {
  int x = 0, y = 0, width = 0, height = 0;
};

struct Paint {
  enum class Kind { Fill, Picture, Text };
  Kind kind = Kind::Fill;
  Box box;
  uint32_t rgba = 0xffffffff;
  std::string content = {};  // the text, or the picture's link
  int size = 0;              // of the font, or the radius of a fill's corners
  bool bold = false;
};

// What a page needs from its view. Links are as the page spells them.
struct PageResources {
  std::function<int(const std::string& text, int fontSize)> textWidth;
  std::function<std::string(const std::string& link)> styleSheet;
  std::function<Box(const std::string& link)> pictureSize;
};

class Page {
 public:
  Page(const std::string& html, int width, int viewHeight, PageResources resources);
  ~Page();

  int Height() const;
  const std::vector<Paint>& Paints() const;  // back to front
  std::string LinkAt(int x, int y) const;    // empty where there is none
  std::vector<std::string> Declared(const std::string& metaName) const;
  std::optional<int> TopOf(const std::string& elementId) const;

 private:
  class Document;
  std::unique_ptr<Document> document;
};

}  // namespace Lumo::web_view
