// Opens an address outside the game: in the desktop's browser or mail program. Where the desktop has none, a page of
// the game's own web site opens in the game's web view, and anything else says why nothing opens, so that a tap on a
// link never does nothing. Other sites are never fetched by the game itself.
#pragma once

#include <string>

namespace Lumo {

namespace web_view {
class WebView;
}

// `shownIn` is the web view that asked, which then shows the page in place of a new popup.
void OpenExternalBrowser(const std::string& url, web_view::WebView* shownIn = nullptr);

}  // namespace Lumo
