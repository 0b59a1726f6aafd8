// Steps about what can be heard.
#include "base/format.h"
#include "base/seq.h"
#include "base/strings.h"
#include "engine/audio/audio_output.h"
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

// "expect loudness above 0.1", "expect loudness below 0.1": the loudest sample that the speaker gets in the next
// tenth of a second.
void ExpectLoudness(Client&, Arguments& arguments) {
  const bool above = arguments.Word() == "above";
  const float bound = arguments.Number();
  std::vector<float> stereo(AudioOutput::SampleRate / 5);
  AudioOutput::Render(stereo);  // gains glide during the first block
  AudioOutput::Render(stereo);
  const float peak = std::ranges::max(stereo);
  if (above ? peak <= bound : peak >= bound) throw Failure(Format("The loudest sample is {0:F3}", peak));
}

const Step<Client> kSteps[] = {
    {"wait sound", "CUE: runs frames until the cue sounds", WaitForSound},
    {"expect no sound", "CUE: the cue does not sound now", ExpectNoSound},
    {"expect volume", "CATEGORY VOLUME: the mixer plays that category at that volume", ExpectVolume},
    {"expect loudness", "above|below LEVEL: the loudest sample of the next tenth of a second", ExpectLoudness}};

}  // namespace
}  // namespace Lumo::Drive
