// lumo-fuzz: libFuzzer on the reader that LUMO_READER names, or on the server's endpoints for "requests". Its first
// argument is the corpus folder. Without the variable it lists what it fuzzes.
#include <iostream>

#include "server/frame/endpoint.h"
#include "tests/fuzz/readers.h"
#include "tests/fuzz/requests.h"
#include "tests/support/local_data.h"
#include "tests/support/temporary_folder.h"

namespace {

constexpr const char* kRequests = "requests";

const Lumo::FuzzedReader* chosen = nullptr;
Lumo::Server::RequestFuzzer* fuzzer = nullptr;

// One request to start from for each endpoint.
void StartRequests(const std::filesystem::path& corpus) {
  static const Lumo::TemporaryFolder folder;
  static Lumo::Server::RequestFuzzer requests(folder.path);
  fuzzer = &requests;
  std::atexit([] {
    std::cout << "requests: " << fuzzer->AnsweredCount() << " answered, " << fuzzer->RefusedCount()
              << " refused with a reason and nothing changed" << std::endl;
  });
  for (size_t endpoint = 0; endpoint < Lumo::Server::EveryDeclaredEndpoint().size(); ++endpoint) {
    Lumo::WriteFileAtomically(corpus / ("sample-" + std::to_string(endpoint)),
                              Lumo::Server::BytesOf({.endpoint = endpoint}));
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  const char* name = std::getenv("LUMO_READER");
  for (const Lumo::FuzzedReader& reader : Lumo::FuzzedReaders()) {
    if (!name) std::cout << reader.name << std::endl;
    if (name && reader.name == name) chosen = &reader;
  }
  if (!name) std::cout << kRequests << std::endl;
  const bool isRequests = name && std::string_view(name) == kRequests;
  if ((!chosen && !isRequests) || *argc < 2) std::exit(name ? 2 : 0);
  static const Lumo::LocalData data;
  if (isRequests && !Lumo::Server::HasBuiltContent()) {
    std::cout << "lumo-fuzz: the content is missing beside the program; build the content target first." << std::endl;
    std::exit(2);
  }
  if (isRequests) {
    StartRequests((*argv)[1]);
  } else {
    Lumo::WriteFileAtomically(std::filesystem::path((*argv)[1]) / "sample", chosen->sample());
  }
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string input(data, data + size);
  if (fuzzer) {
    const Lumo::Server::FuzzedRequest request = Lumo::Server::RequestOfBytes(input);
    if (const std::string fault = fuzzer->FaultOf(request); !fault.empty()) {
      // Standard error is closed in the soak runs, which keep standard output in their logs.
      std::cout << Lumo::Server::Describe(request) << ": " << fault << std::endl;
      std::abort();
    }
  } else {
    chosen->read(input);
  }
  Lumo::EngineLog::Take();
  return 0;
}
