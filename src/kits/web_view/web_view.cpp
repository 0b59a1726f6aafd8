/*
 * Shows a page as a tree of UI nodes and drives its loading. Load starts LoadPage, which fetches
 * the HTML and then lays it out in rounds: Resource notes in missing what the cache lacks,
 * FetchMissing gets it, and the layout runs again until nothing is missing. Just then are the
 * nodes replaced, so the old content stays up in the meantime. Clicks and page events meet in
 * Follow, which hands a message to the game or loads another page. The cache is shared by the
 * views.
 */
#include "kits/web_view/web_view.h"

#include "base/format.h"
#include "base/strings.h"
#include "engine/scene/host.h"
#include "engine/scene/scenes.h"
#include "engine/ui/ui_scroll.h"
#include "kits/web_view/page.h"

namespace Lumo::web_view {
namespace {

using namespace ui;

constexpr float kAlertSeconds = 2.5f;

// By address. What could not be fetched is there, and empty, until the next page.
std::map<std::string, std::string> cache;

// The side is twice the radius plus 2, so radius 12 gives 26 pixels: fixed corners of 12 and a
// middle of 2 that can stretch. It is white, so that a tint gives its exact colour.
Shared<Sprite> RoundedBox(int radius) {
  const std::string svg = Format(
      R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{0}"><rect width="{0}" height="{0}" rx="{1}" fill="#fff"/></svg>)",
      2 * radius + 2, radius);
  return Sprite::FromSvg(svg, Insets::All(static_cast<float>(radius)));
}

Shared<Sprite> SpinnerRing() {
  return Sprite::FromSvg(
      R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64"><path d="M32 6a26 26 0 1 1-26 26" fill="none" stroke="#b9b3d6" stroke-width="7" stroke-linecap="round"/></svg>)");
}

class Spinning : public Component {
  // The angle is read from the clock, one turn a second, so uneven frames do not make it drift.
  void OnFrame() override { Object()->SetLocalRotation({0, 0, -360 * Time::Real()}); }
};

Shared<Sprite> DecodePicture(const std::string& file) {
  if (file.empty()) return nullptr;
  try {
    // A file that begins with "<" is taken for SVG, and others for an encoded image.
    return file.starts_with('<') ? Sprite::FromSvg(file) : Sprite::Of(Texture::Decoding(file));
  } catch (const std::exception&) {
    return nullptr;  // a page reads well enough without one of its pictures
  }
}

}  // namespace

WebView::WebView() = default;
WebView::~WebView() = default;

Node WebView::Layout() {
  Node thumb = Solid({0.5f, 0.5f, 0.6f, 0.7f}).Named("Thumb");
  return Stack({
                   Stack({
                             Solid(Color::Clear()).As(background),
                             VerticalScroll(Stack().As(content).Height(1).Blocking()).As(scroll),
                             Stack({Stack({thumb})}).As(scrollBar).Width(6).Dock(Edge::Right, 2),
                             Image(SpinnerRing()).As(spinner).With<Spinning>().Size(64, 64).Hidden(),
                             Row({Text().As(alertText).TextColor(Color::White())})
                                 .As(alert)
                                 .Padding(28, 14)
                                 .Background(RoundedBox(12), {0, 0, 0, 0.85f})
                                 .At(Anchor::Center)
                                 .Hidden(),
                         })
                       .As(frame)
                       .Blocking(),
                   Text().As(ruler).Plain().Hidden(),
               })
      .Then(Guard([this] {
        scroll->movement = UiScroll::Movement::Clamped;
        scroll->thumb = scrollBar->FindDescendant("Thumb");
      }));
}

// The first view on show takes the key, even when OnShouldClose refuses to close it. The view is
// tested again after that call, which may have destroyed it.
bool WebView::OfferBackKey() {
  for (const Ref<WebView>& view : Scenes::FindComponents<WebView>()) {
    if (!view->frame->IsActiveInHierarchy()) continue;
    if (view->OnShouldClose() && view) view->SetVisible(false);
    return true;
  }
  return false;
}

void WebView::CleanCache() { cache.clear(); }

void WebView::Load(const std::string& address) {
  url = address;
  // The earlier load must stop first, or both would write the same page, pictures and missing set.
  loading.Stop();
  spinner->SetActive(true);
  loading = StartRoutine(LoadPage());
}

// A load that was under way ended when the object was switched off.
void WebView::OnEnable() {
  // The spinner doubles as the mark of an unfinished load: it is shown by Load and hidden when
  // LoadPage ends, so if it is still on, the load begins anew.
  if (spinner->IsActiveSelf()) Load(url);
}

void WebView::OnSizeChanged() {
  if (page) LayOutPage();
}

Routine WebView::LoadPage() {
  const auto response = MakeShared<Response>();
  // A blank page counts as a normal answer with an empty body and needs no request.
  url.starts_with(kBlankPage) ? void(*response = {200, url, ""}) : co_await Fetch(url, session, response);
  // Status 0 means no answer, and the page before it stays. A 404 goes on below: its body is
  // shown, and its status reaches OnPageFinished.
  if (response->status == 0) {
    spinner->SetActive(false);
    OnPageErrorReceived();
    co_return;
  }
  // Relative links are resolved against the address after redirects, so this must precede the
  // layout.
  url = response->url;
  html = response->body;
  pictures.clear();
  // Dropping the empty entries gives failed fetches another try with this page.
  std::erase_if(cache, [](const auto& entry) { return entry.second.empty(); });
  // Brings the object's size up to date before LayOutPage reads it.
  Object()->LayOutNow();
  // A style sheet may bring further pictures, hence more than one round.
  for (LayOutPage(); !missing.empty(); LayOutPage()) co_await FetchMissing();

  spinner->SetActive(false);
  ScrollToAnchor();
  // The handler gets a copy of the address, as it may start a load that changes url. It may also
  // destroy the view, hence the check that follows.
  OnPageFinished(response->status, std::string(url));
  if (IsAlive()) DispatchEvent("load");
}

Routine WebView::FetchMissing() {
  // Takes the set away first, so that the next layout starts to collect from nothing.
  for (const std::string& address : std::exchange(missing, {})) {
    const auto response = MakeShared<Response>();
    co_await Fetch(address, session, response);
    // A failure is stored too, as empty; otherwise the next layout would report it missing again
    // and LoadPage would not come to an end.
    cache[address] = response->status == 200 ? response->body : "";
  }
}

// Empty means either not fetched yet or failed; an address that is not in the cache is also noted
// for the next round.
std::string WebView::Resource(const std::string& link) {
  const std::string address = Resolve(url, link);
  if (cache.contains(address)) return cache.at(address);
  missing.insert(address);
  return "";
}

Shared<Sprite> WebView::Picture(const std::string& link) {
  Shared<Sprite>& picture = pictures[link];
  // A null picture is tried again at the next call, since its file may have arrived since the last
  // layout.
  if (!picture) picture = DecodePicture(Resource(link));
  return picture;
}

// Measures with the hidden ruler text and remembers the width by text and size, as each layout
// asks for the same words again.
int WebView::TextWidth(const std::string& text, int fontSize) {
  const auto [known, isNew] = textWidths.try_emplace({text, fontSize});
  if (isNew) {
    ruler->SetFontSize(static_cast<float>(fontSize));
    ruler->SetText(text);
    // Blank text gets half the font size, 12 at size 24, without being measured. Other widths are
    // rounded up, so that the box is not narrower than its text.
    known->second = str::Trim(text).empty() ? fontSize / 2 : CeilToInt(ruler->PreferredSize(-1).x);
  }
  return known->second;
}

void WebView::LayOutPage() {
  const Vec2 size = Object()->Size();
  const auto pictureSize = [this](const std::string& link) {
    // A picture that is not there yet has size zero; a later round lays the page out with its real
    // size.
    const Vec2 pixels = Picture(link) ? Picture(link)->Size() : Vec2();
    return Box{0, 0, ToInt(pixels.x), ToInt(pixels.y)};
  };
  page = std::make_unique<Page>(
      html, ToInt(size.x), ToInt(size.y),
      PageResources{[this](const std::string& text, int fontSize) { return TextWidth(text, fontSize); },
                    [this](const std::string& link) { return Resource(link); }, pictureSize});
  // Sizes and styles are still provisional, so the shown nodes are left alone until a layout finds
  // everything.
  if (!missing.empty()) return;
  content->DestroyChildren();
  // At least as tall as the view, so that a short page still fills it and takes clicks all over.
  content->SetSizeDelta({content->SizeDelta().x, std::max(size.y, static_cast<float>(page->Height()))});
  for (const Paint& paint : page->Paints()) {
    const Box& box = paint.box;
    // The page counts y downwards and the UI upwards, hence the minus.
    Instantiate(NodeFor(paint).Size(box.width, box.height).At(Anchor::TopLeft, box.x, -box.y), content);
  }
}

Node WebView::NodeFor(const Paint& paint) {
  // Splits 0x1a5fb4ff into the colour 0x1a5fb4 and an alpha of 255 / 255.
  const Color color = Color::Hex(static_cast<int>(paint.rgba >> 8), static_cast<float>(paint.rgba & 255) / 255);
  if (paint.kind == Paint::Kind::Text)
    return Text(paint.content).Plain().FontSize(paint.size).Bold(paint.bold).TextColor(color);
  if (paint.kind == Paint::Kind::Picture) return Image(Picture(paint.content)).Fitted(Fit::Stretch);
  // The radius is held to half the shorter side: 24 on a fill of 100 by 10 becomes 5. A line one
  // pixel thick gets 0 and is drawn as a plain rectangle.
  const int radius = std::min({paint.size, paint.box.width / 2, paint.box.height / 2});
  return radius > 0 ? Image(RoundedBox(radius)).Tint(color) : Solid(color);
}

// The fragment names the element to scroll to, unless the address carries a parameter that the
// page declares as its anchor; the last such parameter wins.
void WebView::ScrollToAnchor() {
  const std::vector<std::string> parts = str::Split(url, "#");
  std::string anchor = parts.size() > 1 ? parts.back() : "";
  // Parsed without the fragment, which would otherwise cling to the last argument.
  Message address = Message::Parse(parts.front());
  for (const std::string& parameter : page->Declared("anchor")) {
    if (address.args.contains(parameter)) anchor = address.args[parameter];
  }
  // A page of 1000 in a view of 600 can travel 400, so an element at 700 stops at 400. An unknown
  // anchor gives the top.
  const float travel = std::max(0.f, static_cast<float>(page->Height()) - Object()->Size().y);
  scroll->StopMovement();
  content->SetAnchoredPosition(
      {content->AnchoredPosition().x, std::min(travel, static_cast<float>(page->TopOf(anchor).value_or(0)))});
}

void WebView::OnPointerClick(const PointerEvent& event) {
  if (!page) return;
  const Vec2 point = event.LocalPosition(*content);
  const Rect rect = content->LocalRect();
  // Page coordinates start at the content's top left corner, so y is measured down from the upper
  // edge.
  const std::string link = page->LinkAt(ToInt(point.x - rect.x), ToInt(rect.Max().y - point.y));
  if (!link.empty()) Follow(link);
}

void WebView::Follow(const std::string& link) {
  const Message message = Message::Parse(link);
  // The game's schemes are tried first, on the link as the page spells it. Other links are
  // resolved, and those that do not lead to http or https are dropped.
  if (urlSchemes.contains(message.scheme)) return OnMessageReceived(message);
  if (const std::string address = Resolve(url, link); address.starts_with("http")) Load(address);
}

void WebView::DispatchEvent(const std::string& name, const Detail& detail) {
  if (name == "onReceiveAlert" && detail.contains("message")) {
    // The earlier alert's routine must stop, or its timer would hide the new message too soon.
    alerting.Stop();
    alerting = StartRoutine(ShowAlert(detail.at("message")));
  }
  if (!page) return;
  for (const std::string& link : page->Declared("on-" + name)) {
    // Following a link may run game code that destroys the view; the list is a copy of its own, so
    // the loop can still run out.
    if (IsAlive()) Follow(link);
  }
}

// The message is taken by value, because the routine outlives the call that starts it.
Routine WebView::ShowAlert(std::string message) {
  alertText->SetText(message);
  alert->SetActive(true);
  co_await RealSeconds(kAlertSeconds);
  alert->SetActive(false);
}

}  // namespace Lumo::web_view
