#include "server/frame/endpoint.h"

namespace Lumo::Server {
namespace {

std::map<std::string, Endpoint>& Endpoints() {
  static std::map<std::string, Endpoint> endpoints;
  return endpoints;
}

}  // namespace

bool Register(const std::string& path, Endpoint endpoint) {
  if (!Endpoints().emplace(path, std::move(endpoint)).second) throw std::logic_error("two handlers for " + path);
  return true;
}

const Endpoint* FindEndpoint(const std::string& path) {
  auto found = Endpoints().find(path);
  for (size_t length = path.size(); found == Endpoints().end() && length > 0; --length) {
    if (path[length - 1] == '/') found = Endpoints().find(path.substr(0, length) + "*");
  }
  return found == Endpoints().end() ? nullptr : &found->second;
}

}  // namespace Lumo::Server
