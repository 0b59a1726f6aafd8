// Everything that reads bytes from outside, in one table for the fuzzer and for the seeded sample among the tests.
#pragma once

#include <string>
#include <vector>

namespace Lumo {

struct FuzzedReader {
  std::string name;
  // A well-formed input to start from.
  std::string (*sample)();
  // Refusing the input, in the way that the reader's callers expect, is fine. Any other exception escapes.
  void (*read)(const std::string& input);
};

// Some of them store what they read, and so need a LocalData.
const std::vector<FuzzedReader>& FuzzedReaders();

}  // namespace Lumo
