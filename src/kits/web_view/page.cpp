/*
 * Turns HTML into a flat list of paints by acting as litehtml's container. Building a Document
 * does the whole job at once: litehtml parses the source, calls back for fonts, text widths, style
 * sheets and picture sizes, lays the page out, and then draws through callbacks that append to
 * paints. Nothing is laid out again afterwards, so a new width or a newly arrived resource needs a
 * new Page. The queries at the end read the element tree that litehtml keeps.
 */
#include "kits/web_view/page.h"

#include <litehtml/litehtml.h>

#include <algorithm>
#include <string_view>
#include <utility>

namespace Lumo::web_view {
namespace {

using litehtml::uint_ptr;

constexpr int DefaultFontSize = 24;

// litehtml takes the defaults for tags from this sheet; without the display rules a div or a table
// would flow like plain inline text.
constexpr const char* DefaultStyles = R"(
  html, body, div, p, h1, h2, h3, h4, ul, ol, dl, dt, dd, hr, section, article, header, footer, nav, main { display: block }
  head, meta, title, link, style, script { display: none }
  body { margin: 8px }
  p, ul, ol, dl, h1, h2, h3, h4 { margin: 0.7em 0 }
  h1, h2, h3, h4, b, strong, th { font-weight: bold }
  h1 { font-size: 1.6em } h2 { font-size: 1.3em } h3 { font-size: 1.1em } small { font-size: 0.8em }
  ul, ol, dd { padding-left: 1.5em } li { display: list-item } ol { list-style-type: decimal }
  a { color: #1a5fb4; text-decoration: underline }
  img { display: inline-block } br { display: inline-block } hr { border-top: 1px solid #999 }
  table { display: table; border-spacing: 2px } tbody { display: table-row-group }
  thead { display: table-header-group } tr { display: table-row } td, th { display: table-cell }
)";

// Red goes in the top byte and alpha in the lowest, so an opaque #1a5fb4 becomes 0x1a5fb4ff.
uint32_t Rgba(litehtml::web_color color) {
  return uint32_t{color.red} << 24 | uint32_t{color.green} << 16 | uint32_t{color.blue} << 8 | color.alpha;
}

Box ToBox(const litehtml::position& place) { return {place.x, place.y, place.width, place.height}; }

bool IsSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

bool IsLatin(char c) { return (c & 0x80) == 0; }

// Takes the first byte and the UTF-8 continuation bytes (10xxxxxx) after it, so that a kana of
// three bytes stays whole.
std::string_view FirstCharacter(std::string_view text) {
  size_t length = 1;
  while (length < text.size() && (text[length] & 0xc0) == 0x80) ++length;
  return text.substr(0, length);
}

// Japanese breaks between any two characters, except before closing marks and after opening ones.
bool MayBreakBetween(std::string_view before, std::string_view after) {
  constexpr std::string_view neverFirst = "、。，．・：；？！ー）」』】〜っゃゅょッャュョァィゥェォ";
  constexpr std::string_view neverLast = "（「『【";
  // Two ASCII characters stay together, which keeps Latin words and numbers whole; a Latin letter
  // beside a kanji may be parted from it.
  if (IsLatin(before[0]) && IsLatin(after[0])) return false;
  return neverFirst.find(after) == neverFirst.npos && neverLast.find(before) == neverLast.npos;
}

}  // namespace

class Page::Document final : public litehtml::document_container {
 public:
  Document(const std::string& source, int width, int viewHeight, PageResources resources)
      : view(0, 0, width, viewHeight), resources(std::move(resources)) {
    // litehtml calls back into this object from here on, so this work stands in the body, after
    // the members are built.
    context.load_master_stylesheet(DefaultStyles);
    html = litehtml::document::createFromUTF8(source.c_str(), this, &context);
    html->render(width);
    // The clip spans the full height and not just the view, so that the parts below the fold are
    // recorded too.
    const litehtml::position whole(0, 0, width, std::max(viewHeight, html->height()));
    html->draw(0, 0, 0, &whole);
  }
  ~Document() { html.reset(); }  // it calls back into this container as it goes

  // As the first member it would be destroyed last, after the fonts and resources, if the
  // destructor did not reset it.
  litehtml::document::ptr html;
  std::vector<Paint> paints;

 private:
  struct Font {
    int size;
    bool bold;
    bool underlined;
  };

  // The metrics are worked out from the size alone: 24 gives an ascent of 24, a descent of 4 and a
  // height of 28. The handle is the font's place in the list plus one, which leaves 0 to mean no
  // font.
  uint_ptr create_font(const char*, int size, int weight, litehtml::font_style, unsigned decoration,
                       litehtml::font_metrics* metrics) override {
    metrics->descent = size / 5;
    metrics->ascent = size;
    metrics->height = metrics->ascent + metrics->descent;
    metrics->x_height = size / 2;
    // With the spaces drawn as well, the words of a line touch each other, and draw_text can join
    // them.
    metrics->draw_spaces = true;
    fonts.push_back({size, weight >= 600, (decoration & litehtml::font_decoration_underline) != 0});
    return fonts.size();
  }

  int text_width(const char* text, uint_ptr font) override { return resources.textWidth(text, FontOf(font).size); }

  // Gives litehtml the pieces between which a line may break. "Hi 日本。" comes out as "Hi", a space,
  // "日" and "本。", since the full stop may not begin a line. Spaces are handed over one at a time.
  void split_text(const char* text, const std::function<void(const char*)>& onWord,
                  const std::function<void(const char*)>& onSpace) override {
    std::string word;
    std::string_view previous;
    for (std::string_view rest = text; !rest.empty(); rest.remove_prefix(previous.size())) {
      const std::string_view next = FirstCharacter(rest);
      // A word that is not empty means that previous is set, so MayBreakBetween has a first byte
      // to look at.
      if (!word.empty() && (IsSpace(next[0]) || MayBreakBetween(previous, next)))
        onWord(std::exchange(word, {}).c_str());
      IsSpace(next[0]) ? onSpace(std::string(next).c_str()) : void(word += next);
      previous = next;
    }
    if (!word.empty()) onWord(word.c_str());
  }

  // Words arrive one by one; those that continue each other become one text.
  void draw_text(uint_ptr, const char* text, uint_ptr font, litehtml::web_color color,
                 const litehtml::position& place) override {
    const Font& style = FontOf(font);
    const Paint word{Paint::Kind::Text, ToBox(place), Rgba(color), text, style.size, style.bold};
    // The font handle is compared because it also stands for size, weight and underline, which
    // Continues does not look at.
    if (lastFont != font || paints.empty() || !Continues(paints.back(), word)) {
      // The underline goes in before its text, so that the text stays last, where the next word
      // looks for it. Its width is filled in below.
      if (style.underlined) paints.push_back({Paint::Kind::Fill, {place.x, place.bottom() - 1, 0, 1}, word.rgba});
      paints.push_back(word);
    } else {
      paints.back().content += text;
      // A word of width 20 at x 40 joins a text of width 30 at x 10, and the box grows to 50.
      paints.back().box.width += place.width;
    }
    // The underline is the paint just before the text, and it grows along with it.
    if (style.underlined) paints[paints.size() - 2].box.width = paints.back().box.width;
    lastFont = font;
  }

  static bool Continues(const Paint& line, const Paint& word) {
    return line.kind == word.kind && line.rgba == word.rgba && line.box.y == word.box.y &&
           line.box.x + line.box.width == word.box.x;
  }

  void draw_list_marker(uint_ptr, const litehtml::list_marker& marker) override {
    // A radius of half the width turns a square marker into a dot.
    paints.push_back({Paint::Kind::Fill, ToBox(marker.pos), Rgba(marker.color), "", marker.pos.width / 2});
  }

  // The colour is pushed before the picture, as paints run from back to front. The top left radius
  // serves for the four corners, and the picture is painted once, at its given place and size.
  void draw_background(uint_ptr, const litehtml::background_paint& background) override {
    if (background.color.alpha != 0) {
      paints.push_back({Paint::Kind::Fill, ToBox(background.clip_box), Rgba(background.color), "",
                        background.border_radius.top_left_x});
    }
    if (background.image.empty()) return;
    const Box box{background.position_x, background.position_y, background.image_size.width,
                  background.image_size.height};
    paints.push_back({Paint::Kind::Picture, box, 0xffffffff, background.image});
  }

  void draw_borders(uint_ptr, const litehtml::borders& borders, const litehtml::position& at, bool) override {
    const auto side = [&](const litehtml::border& border, Box box) {
      // The styles none and hidden come first in litehtml's list; the visible ones after them are
      // drawn alike, as solid strips.
      if (border.width > 0 && border.style > litehtml::border_style_hidden) {
        paints.push_back({Paint::Kind::Fill, box, Rgba(border.color)});
      }
    };
    side(borders.top, {at.x, at.y, at.width, borders.top.width});
    // The strip lies inside the box: with y 10, height 50 and a border of 2 it starts at 58.
    side(borders.bottom, {at.x, at.bottom() - borders.bottom.width, at.width, borders.bottom.width});
    side(borders.left, {at.x, at.y, borders.left.width, at.height});
    side(borders.right, {at.right() - borders.right.width, at.y, borders.right.width, at.height});
  }

  void get_image_size(const char* link, const char*, litehtml::size& size) override {
    const Box picture = resources.pictureSize(link);
    size.width = picture.width;
    size.height = picture.height;
  }

  void import_css(std::string& text, const std::string& link, std::string&) override {
    text = resources.styleSheet(link);
  }

  void get_client_rect(litehtml::position& client) const override { client = view; }

  void get_media_features(litehtml::media_features& media) const override {
    media.type = litehtml::media_type_screen;
    media.width = media.device_width = view.width;
    media.height = media.device_height = view.height;
    media.color = 8;
    media.resolution = 96;
  }

  void get_language(std::string& language, std::string&) const override { language = "ja"; }
  // At 96 pixels and 72 points to the inch, 12 points make 16 pixels; fractions are dropped, so 10
  // make 13.
  int pt_to_px(int points) const override { return points * 4 / 3; }
  int get_default_font_size() const override { return DefaultFontSize; }
  const char* get_default_font_name() const override { return "sans-serif"; }
  litehtml::element::ptr create_element(const char*, const litehtml::string_map&,
                                        const litehtml::document::ptr&) override {
    // Null leaves the making of the element to litehtml.
    return nullptr;
  }

  // Handles are places in the list, so fonts stay until the whole document goes.
  void delete_font(uint_ptr) override {}
  void load_image(const char*, const char*, bool) override {}
  void set_caption(const char*) override {}
  void set_base_url(const char*) override {}
  void link(const litehtml::document::ptr&, const litehtml::element::ptr&) override {}
  void on_anchor_click(const char*, const litehtml::element::ptr&) override {}
  void set_cursor(const char*) override {}
  void transform_text(std::string&, litehtml::text_transform) override {}
  void set_clip(const litehtml::position&, const litehtml::border_radiuses&, bool, bool) override {}
  void del_clip() override {}

  // For handle 0 the subtraction wraps round to a huge index, and at() throws.
  const Font& FontOf(uint_ptr handle) const { return fonts.at(handle - 1); }

  litehtml::position view;
  PageResources resources;
  litehtml::context context;
  std::vector<Font> fonts;
  // 0 equals no handle, so the first word starts a text of its own.
  uint_ptr lastFont = 0;
};

Page::Page(const std::string& html, int width, int viewHeight, PageResources resources)
    : document(std::make_unique<Document>(html, width, viewHeight, std::move(resources))) {}

// Defined here, where Document is complete, as the unique_ptr needs it to be.
Page::~Page() = default;

int Page::Height() const { return document->html->height(); }

const std::vector<Paint>& Page::Paints() const { return document->paints; }

// Climbs from the innermost element at the point to the nearest link around it, so a click on bold
// text inside a link counts. A link without an href ends the climb with an empty result.
std::string Page::LinkAt(int x, int y) const {
  for (auto element = document->html->root()->get_element_by_point(x, y, x, y); element; element = element->parent()) {
    if (element->get_tagName() == std::string_view("a")) return element->get_attr("href", "");
  }
  return "";
}

// Repeated names each give an entry, so a page may declare several links for one event.
std::vector<std::string> Page::Declared(const std::string& metaName) const {
  std::vector<std::string> contents;
  for (const auto& meta : document->html->root()->select_all("meta")) {
    if (meta->get_attr("name", "") == metaName) contents.push_back(meta->get_attr("content", ""));
  }
  return contents;
}

std::optional<int> Page::TopOf(const std::string& elementId) const {
  for (const auto& element : document->html->root()->select_all("[id]")) {
    // Comparing the attribute here, instead of building a selector from the id, lets an id hold
    // characters that mean something in CSS.
    if (element->get_attr("id", "") == elementId) return element->get_placement().y;
  }
  return std::nullopt;
}

}  // namespace Lumo::web_view
