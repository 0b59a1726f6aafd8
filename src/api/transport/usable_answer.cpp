/*
 * Checks a decoded container against the keys that its packed bytes really carry, since the record
 * alone cannot show whether a field was sent. Both entry points find the payload through the
 * response type's field table and change nothing. WhyUnusable names what is wrong or gives
 * nothing, and the decoding asks RefusesInItsAnswer only after it gave nothing.
 */
#include "api/transport/usable_answer.h"

#include <algorithm>

#include "base/format.h"
#include "base/message_pack.h"
#include "base/strings.h"

namespace Lumo {
namespace {

constexpr int kFirstSuccess = 200;
constexpr int kPastSuccess = 300;

// The fields of the response record that the answer must hold.
std::vector<std::string> FieldsRead(const TypeInfo& record, const char* reads) {
  std::vector<std::string> names;
  if (!reads) {
    for (const FieldInfo& field : record.fields) names.push_back(field.name);
    return names;
  }
  for (std::string name : str::Split(reads, ",")) {
    name = str::Trim(name);
    // One trailing underscore is dropped before names are compared with the packed keys: "id,
    // class_" asks for "id" and "class".
    if (name.ends_with('_')) name.pop_back();
    if (!name.empty()) names.push_back(std::move(name));
  }
  return names;
}

// The payload says, in its own field, that the endpoint refused.
bool RefusesInBand(const TypeInfo& payloadType, const void* held) {
  // With no element there is nothing for at(held, 0) to read.
  if (payloadType.count(held) == 0) return false;
  const FieldInfo* success = payloadType.element().Field("isSuccess");
  return success && success->type().kind == TypeKind::Bool &&
         !*static_cast<const bool*>(success->In(payloadType.at(held, 0)));
}

bool Holds(const std::optional<std::vector<std::string>>& keys, std::string_view name) {
  return keys && std::ranges::find(*keys, name) != keys->end();
}

}  // namespace

bool RefusesInItsAnswer(const TypeInfo& responseType, const VoskResContainer& container, ByteView packed) {
  if (container.HasError()) return false;
  const FieldInfo* payload = responseType.Field("payload");
  if (!payload) return false;
  // The key is looked up first, so that a false which the bytes never held is not taken for a
  // refusal.
  return Holds(MessagePack::KeysUnder(packed, "payload"), "isSuccess") &&
         RefusesInBand(payload->type(), payload->In(&container));
}

std::optional<std::string> WhyUnusable(const TypeInfo& responseType, const char* reads,
                                       const VoskResContainer& container, ByteView packed) {
  if (container.HasError()) return std::nullopt;
  // 200 to 299 pass; 300 is already refused.
  if (container.status < kFirstSuccess || container.status >= kPastSuccess) {
    return Format("the container says status {0} and gives no error", container.status);
  }
  const FieldInfo* payload = responseType.Field("payload");
  if (!payload) return std::nullopt;
  const TypeInfo& payloadType = payload->type();
  const std::vector<std::string> wanted = FieldsRead(payloadType.element(), reads);
  // With no field to ask for, even an absent payload passes.
  if (wanted.empty()) return std::nullopt;

  const std::optional<std::vector<std::string>> keys = MessagePack::KeysUnder(packed, "payload");
  if (!keys) return std::string("it holds no payload");
  // The container's address is that of the whole record, as the decoding wrote it.
  const void* held = payload->In(&container);
  const auto holds = [&](const std::string& name) { return Holds(keys, name); };
  // A refusal is complete with `isSuccess` alone, so this comes before the search for missing
  // fields.
  if (holds("isSuccess") && RefusesInBand(payloadType, held)) return std::nullopt;

  std::vector<std::string> missing;
  for (const std::string& name : wanted) {
    if (!holds(name)) missing.push_back(name);
  }
  if (missing.empty()) return std::nullopt;
  return Format("its payload lacks {0}", str::Join(missing, ", "));
}

}  // namespace Lumo
