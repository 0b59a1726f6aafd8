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

// Whose every field the other side must have, where a record meets a record.
enum class EveryField { Written, Read };

// Where a value of type `reader` cannot take one of type `written`: "" for the value itself, else the path of the
// first field that fails, below `path`; none when it takes it. Records nest only a few deep; the limit ends a record
// that holds its own kind.
std::optional<std::string> Mismatch(const TypeInfo& reader, const TypeInfo& written, EveryField every,
                                    const std::string& path, int depth = 0) {
  if (depth > 16) return std::nullopt;
  const TypeInfo& to = Held(reader);
  const TypeInfo& from = Held(written);
  if (&to == &from) return std::nullopt;
  if (IsInteger(to.kind) && IsInteger(from.kind)) return std::nullopt;
  if (to.kind != from.kind) return path;
  if (to.kind == TypeKind::List || to.kind == TypeKind::Map) {
    return Mismatch(to.element(), from.element(), every, path + "[]", depth + 1);
  }
  if (to.kind != TypeKind::Record) return std::nullopt;
  const TypeInfo& whole = every == EveryField::Written ? from : to;
  for (const FieldInfo& field : whole.fields) {
    const FieldInfo* own = to.Field(field.name);
    const FieldInfo* sent = from.Field(field.name);
    const std::string at = path + (path.empty() ? "" : ".") + field.name;
    if (!own || !sent) return at;
    if (auto failed = Mismatch(own->type(), sent->type(), every, at, depth + 1)) return failed;
  }
  return std::nullopt;
}

// What a value of this kind is called in a message.
const char* KindName(const TypeInfo& type) {
  switch (Held(type).kind) {
    case TypeKind::Bool:
      return "true or false";
    case TypeKind::Signed:
    case TypeKind::Unsigned:
    case TypeKind::Enum:
      return "a whole number";
    case TypeKind::Float:
    case TypeKind::Double:
      return "a number with a fraction";
    case TypeKind::String:
      return "a string";
    case TypeKind::DateTime:
      return "a date";
    case TypeKind::Record:
      return "a record";
    case TypeKind::List:
      return "a list";
    case TypeKind::Map:
      return "a map";
    case TypeKind::Nullable:
      break;
  }
  return "a value";
}

// The type at a path of Mismatch ("decks[].cards") below a record, or null where it has no such field.
const TypeInfo* TypeAt(const TypeInfo& record, const std::string& path) {
  const TypeInfo* type = &record;
  for (std::string step : str::Split(path, ".")) {
    int elements = 0;
    for (; step.size() > 2 && step.ends_with("[]"); step.resize(step.size() - 2)) ++elements;
    const FieldInfo* field = Held(*type).kind == TypeKind::Record ? Held(*type).Field(step) : nullptr;
    if (!field) return nullptr;
    type = &field->type();
    for (; elements > 0; --elements) {
      const TypeKind kind = Held(*type).kind;
      if (kind != TypeKind::List && kind != TypeKind::Map) return nullptr;
      type = &Held(*type).element();
    }
  }
  return type;
}

// Why a reader cannot read the field at `path` of an answer: what the answer sends there, if anything.
std::string HowSent(const TypeInfo& reader, const TypeInfo& sent, const std::string& path) {
  const TypeInfo* read = TypeAt(reader, path);
  const TypeInfo* answered = TypeAt(sent, path);
  if (!read) return "the row's record does not have";
  if (!answered) return "the answer does not send";
  return std::string("the answer sends as ") + KindName(*answered) + ", where the row's record reads " +
         KindName(*read);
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

bool ReadsEveryField(const TypeInfo& reader, const TypeInfo& written) {
  return !Mismatch(reader, written, EveryField::Written, "");
}

std::string UnreadFields(const TypeInfo& reader, const TypeInfo& sent, const char* reads) {
  const std::vector<std::string> names = str::Split(reads ? reads : "", ",");
  std::string unread;
  for (const std::string& listed : names) {
    const std::string name = str::Trim(listed);
    const FieldInfo* own = reader.Field(name);
    const FieldInfo* answered = sent.Field(name);
    std::optional<std::string> failed = name;
    if (own && answered) failed = Mismatch(own->type(), answered->type(), EveryField::Read, name);
    if (!failed) continue;
    const std::string why = name.empty() ? "no field" : *failed + ", which " + HowSent(reader, sent, *failed);
    unread += (unread.empty() ? "" : "; ") + why;
  }
  return unread;
}

}  // namespace Lumo::Server
