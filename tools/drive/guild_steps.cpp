// Steps for the guild hub and the contents behind it, and the help pages that they open.
#include "base/json.h"
#include "data/player/records/user_records.h"
#include "data/player/user_repositories.h"
#include "engine/scene/scenes.h"
#include "kits/web_view/web_view.h"
#include "tools/drive/client.h"

namespace Lumo::Drive {
namespace {

// "FIELD VALUE": one of the tutorial flags that the client holds, such as `questClear1_20 1`, until its next login.
void SetTutorialFlag(Client&, Arguments& arguments) {
  const FieldInfo* field = TypeOf<UserTutorialDataRecord>().Field(arguments.Word());
  const Shared<UserTutorialDataRecord> flags = UserTutorialDataRepository::Instance()->GetUserTutorialData();
  if (!field || !flags) throw Failure("There is no such tutorial flag");
  Json::ReadValue(field->type(), field->In(flags.Get()), arguments.Rest());
}

// "PIECE": a web page is showing whose address holds PIECE, such as the help page's query.
void ExpectWebPage(Client& client, Arguments& arguments) {
  const std::string piece = arguments.Rest();
  const auto shown = [&] {
    const auto view = Scenes::FindComponent<web_view::WebView>();
    return view && view->Url().find(piece) != std::string::npos;
  };
  if (!shown()) client.RunUntil(shown, "No web page with such an address is showing", 2);
}

const Step<Client> kSteps[] = {{"set tutorial flag", SetTutorialFlag}, {"expect web page", ExpectWebPage}};

}  // namespace
}  // namespace Lumo::Drive
