// Steps for the guild hub and the contents behind it.
#include "base/json.h"
#include "data/player/records/user_records.h"
#include "data/player/user_repositories.h"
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

const Step<Client> kSteps[] = {{"set tutorial flag", SetTutorialFlag}};

}  // namespace
}  // namespace Lumo::Drive
