#include "server/frame/endpoint.h"

#include "base/strings.h"

namespace Lumo::Server {
namespace {

std::map<std::string, Endpoint>& Endpoints() {
  static std::map<std::string, Endpoint> endpoints;
  return endpoints;
}

// An optional or shared value reads as what it holds.
const TypeInfo& Held(const TypeInfo& type) { return type.kind == TypeKind::Nullable ? Held(type.element()) : type; }

bool IsInteger(TypeKind kind) {
  return kind == TypeKind::Signed || kind == TypeKind::Unsigned || kind == TypeKind::Enum;
}

// Records nest only a few deep; the limit ends a record that holds its own kind.
bool Reads(const TypeInfo& reader, const TypeInfo& written, bool everyField, int depth = 0) {
  if (depth > 16) return true;
  const TypeInfo& to = Held(reader);
  const TypeInfo& from = Held(written);
  if (&to == &from) return true;
  if (IsInteger(to.kind) && IsInteger(from.kind)) return true;
  if (to.kind != from.kind) return false;
  if (to.kind == TypeKind::List || to.kind == TypeKind::Map) {
    return Reads(to.element(), from.element(), everyField, depth + 1);
  }
  if (to.kind != TypeKind::Record) return true;
  for (const FieldInfo& field : from.fields) {
    const FieldInfo* own = to.Field(field.name);
    if (!own ? everyField : !Reads(own->type(), field.type(), everyField, depth + 1)) return false;
  }
  return true;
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
      if (count > kLongestRequestList) throw Refusal(kTooManyEntries);
      for (size_t index = 0; index < count; ++index) RefuseLongLists(type.element(), type.at(value, index));
      return;
    }
    case TypeKind::Map: {
      const auto entries = type.entries(value);
      if (entries.size() > kLongestRequestList) throw Refusal(kTooManyEntries);
      for (const MapEntry& entry : entries) RefuseLongLists(type.element(), entry.value);
      return;
    }
    default:
      return;
  }
}

Bytes Endpoint::Run(Call& call, Player* caller, ByteView request) const { return Serve(call, caller, read(request)); }

Bytes Endpoint::Serve(Call& call, Player* caller, const ReadRequest& request) const {
  if (request.refusal) throw *request.refusal;
  return serve(call, caller, request.record.get());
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

bool ReadsEveryField(const TypeInfo& reader, const TypeInfo& written) { return Reads(reader, written, true); }
bool ReadsCommonFields(const TypeInfo& reader, const TypeInfo& written) { return Reads(reader, written, false); }

std::string UnreadFields(const TypeInfo& reader, const TypeInfo& sent, const char* reads) {
  const std::vector<std::string> names = str::Split(reads ? reads : "", ",");
  std::string unread;
  for (const std::string& listed : names) {
    const std::string name = str::Trim(listed);
    const FieldInfo* own = reader.Field(name);
    const FieldInfo* answered = sent.Field(name);
    if (own && answered && Reads(own->type(), answered->type(), false)) continue;
    unread += (unread.empty() ? "" : ", ") + (name.empty() ? std::string("no field") : name);
  }
  return unread;
}

}  // namespace Lumo::Server
