// Steps about what can be heard.
#include "base/format.h"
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

// "expect volume bgm_01 0.2": the mixer's category plays at that volume.
void ExpectVolume(Client&, Arguments& arguments) {
  const std::string category = arguments.Word();
  const float expected = arguments.Number();
  const float volume = Mixer::GetCategory(category).volume;
  if (std::abs(volume - expected) > 0.005f) throw Failure(Format("{0} plays at {1}", category, volume));
}

const Step<Client> kSteps[] = {
    {"wait sound", WaitForSound}, {"expect no sound", ExpectNoSound}, {"expect volume", ExpectVolume}};

}  // namespace
}  // namespace Lumo::Drive
