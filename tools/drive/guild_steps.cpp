// Steps for the guild hub and the contents behind it, and the help pages that they open.
#include "base/seq.h"
#include "engine/scene/scenes.h"
#include "kits/web_view/url.h"
#include "kits/web_view/web_view.h"
#include "tools/drive/client.h"

namespace Lumo::Drive {
namespace {

// "PIECE": a web page is showing whose address, unescaped, holds PIECE, such as the help page's query.
void ExpectWebPage(Client& client, Arguments& arguments) {
  const std::string piece = arguments.Rest();
  const auto shown = [&] {
    return seq::Any(Scenes::FindComponents<web_view::WebView>(), [&](const Ref<web_view::WebView>& view) {
      return view->Object()->IsActiveInHierarchy() && web_view::Unescape(view->Url()).find(piece) != std::string::npos;
    });
  };
  if (!shown()) client.RunUntil(shown, "No web page with such an address is showing", 2);
}

const Step<Client> kSteps[] = {
    {"expect web page", "PIECE: a web page shows whose address, unescaped, holds PIECE", ExpectWebPage}};

}  // namespace
}  // namespace Lumo::Drive
