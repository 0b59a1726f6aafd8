// lumo-fuzz: libFuzzer on the reader that LUMO_READER names. Its first argument is the corpus folder. Without the
// variable it lists the readers.
#include <iostream>

#include "tests/fuzz/readers.h"
#include "tests/support/local_data.h"

namespace {
const Lumo::FuzzedReader* chosen = nullptr;
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  const char* name = std::getenv("LUMO_READER");
  for (const Lumo::FuzzedReader& reader : Lumo::FuzzedReaders()) {
    if (!name) std::cout << reader.name << std::endl;
    if (name && reader.name == name) chosen = &reader;
  }
  if (!chosen || *argc < 2) std::exit(name ? 2 : 0);
  static const Lumo::LocalData data;
  Lumo::WriteFileAtomically(std::filesystem::path((*argv)[1]) / "sample", chosen->sample());
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  chosen->read(std::string(data, data + size));
  Lumo::EngineLog::Take();
  return 0;
}
