#include "server/frame/endpoint.h"

namespace Lumo::Server {
namespace {

std::map<std::string, Endpoint>& Endpoints() {
  static std::map<std::string, Endpoint> endpoints;
  return endpoints;
}

}  // namespace

void RefuseLongLists(const TypeInfo& type, const void* value) {
  switch (type.kind) {
    case TypeKind::Record:
      for (const FieldInfo& field : type.fields) RefuseLongLists(field.type(), field.In(value));
      return;
    case TypeKind::List:
    case TypeKind::Nullable: {
      const size_t count = type.count(value);
      if (count > kLongestRequestList) throw Refusal("一度に送れる件数を超えています。");
      for (size_t index = 0; index < count; ++index) RefuseLongLists(type.element(), type.at(value, index));
      return;
    }
    case TypeKind::Map: {
      const auto entries = type.entries(value);
      if (entries.size() > kLongestRequestList) throw Refusal("一度に送れる件数を超えています。");
      for (const MapEntry& entry : entries) RefuseLongLists(type.element(), entry.value);
      return;
    }
    default:
      return;
  }
}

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
