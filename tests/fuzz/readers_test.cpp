// A short, seeded sample of what `./check soak` does with libFuzzer.
#include "tests/fuzz/readers.h"

#include <gtest/gtest.h>

#include "base/random.h"
#include "base/seq.h"
#include "tests/support/local_data.h"

namespace Lumo {
namespace {

// Works on its own copy, so the sample stays whole for the next round. A change cuts the tail,
// repeats up to 20 bytes or overwrites one; an input cut to nothing ends the changes early.
std::string Damaged(std::string input, Random& random) {
  for (int changes = random.Range(1, 4); changes > 0 && !input.empty(); --changes) {
    const int at = random.Range(0, seq::Size(input));
    switch (random.Range(0, 4)) {
      case 0:
        input.resize(at);
        break;
      case 1:
        input.insert(at, input.substr(random.Range(0, at), 20));
        break;
      default:
        input[at] = static_cast<char>(random.Next());
    }
  }
  return input;
}

TEST(Readers, SurviveDamagedInput) {
  const LocalData data;
  // The fixed seed makes a failing round repeat. One generator serves the readers in turn, so a
  // changed table shifts the damage done to later ones.
  Random random(1);
  for (const FuzzedReader& reader : FuzzedReaders()) {
    const std::string sample = reader.sample();
    for (int round = 0; round < 200; ++round) {
      ASSERT_NO_THROW(reader.read(Damaged(sample, random))) << reader.name << ", round " << round;
    }
  }
}

}  // namespace
}  // namespace Lumo
