// Steps about what can be heard.
#include "base/seq.h"
#include "base/strings.h"
#include "kits/media/mixer.h"
#include "tools/drive/client.h"

namespace Lumo::Drive {
namespace {

void WaitForSound(Client& client, Arguments& arguments) {
  const std::string cue = arguments.Rest();
  client.RunUntil([&] { return seq::Contains(Mixer::Audible(), cue); }, "The cue was not heard");
}

void ExpectNoSound(Client&, Arguments& arguments) {
  if (seq::Contains(Mixer::Audible(), arguments.Rest()))
    throw Failure("Heard now: " + str::Join(Mixer::Audible(), " "));
}

const Step<Client> kSteps[] = {{"wait sound", WaitForSound}, {"expect no sound", ExpectNoSound}};

}  // namespace
}  // namespace Lumo::Drive
