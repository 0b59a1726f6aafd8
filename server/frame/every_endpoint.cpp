// The server's check of its handlers against every endpoint that the client declares.
#include "api/records/every_endpoint.h"
#include "server/frame/endpoint.h"

namespace Lumo::Server {
namespace {

template <class Req, class Res, class Sent>
DeclaredEndpoint Declare(const char* name, const ApiEndpoint<Req, Res, Sent>& endpoint) {
  const TypeInfo* request = nullptr;
  // Null stays for an endpoint without a request record, and Fault then skips the check of the
  // request.
  if constexpr (!std::is_same_v<Req, NoRequest>) request = &TypeOf<Req>();
  return {name, &endpoint, request, TypeOf<Res>(), TypeOf<Sent>()};
}

#undef LUMO_API
#undef LUMO_API_SHARED
#undef LUMO_API_ALSO
#undef LUMO_API_READ_AS
// All four kinds of entry expand to one Declare call and a comma, so that the .def file included
// below becomes the elements of an initializer list.
#define LUMO_API(name, ...) Declare(#name, Endpoints::name),
#define LUMO_API_SHARED(name, ...) Declare(#name, Endpoints::name),
#define LUMO_API_ALSO(name, ...) Declare(#name, Endpoints::name),
#define LUMO_API_READ_AS(name, ...) Declare(#name, Endpoints::name),

// What is wrong with the handler of a declared endpoint, or nothing.
std::string Fault(const DeclaredEndpoint& declared) {
  const EndpointInfo& owner = declared.endpoint->first ? *declared.endpoint->first : *declared.endpoint;
  const Endpoint* handler = FindEndpoint(owner.path);
  const std::string name = declared.name;
  // FindEndpoint may fall back to a path ending in "*", so a handler found is not yet the right
  // one: its declaration must be this very object, compared by address.
  if (!handler || handler->declaration != &owner) return "no handler on the server takes " + name;
  if (handler->request && declared.request && !ReadsEveryField(*handler->request, *declared.request)) {
    return "the handler of " + std::string(owner.path) + " does not read the request of " + name;
  }
  // The same type object on both sides means that the client reads the very record that is sent,
  // so no field needs checking.
  if (&declared.response == &declared.answer) return "";
  if (const std::string unread = UnreadFields(declared.response, declared.answer, declared.endpoint->reads);
      !unread.empty()) {
    return name + " reads from the answer of " + owner.path + " what it cannot: " + unread;
  }
  return "";
}

}  // namespace

const std::vector<DeclaredEndpoint>& EveryDeclaredEndpoint() {
  static const std::vector<DeclaredEndpoint> declared = {
#include "api/records/every_endpoint.def"
  };
  return declared;
}

// Handlers register while static objects are initialized, so this must run after that, or it
// reports them as missing. It gathers the faults of all endpoints before it throws, one to a line.
void CheckEveryEndpoint() {
  std::string faults;
  for (const DeclaredEndpoint& declared : EveryDeclaredEndpoint()) {
    if (const std::string fault = Fault(declared); !fault.empty()) faults += fault + "\n";
  }
  if (!faults.empty()) throw std::logic_error(faults);
}

}  // namespace Lumo::Server
