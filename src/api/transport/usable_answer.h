// What makes a decoded container its endpoint's answer, decided once for every call before any handler sees it.
//
// A container with errors is a refusal, which the result codes route. Without errors, it is the answer only when its
// status says success and its payload holds the record that the response's kind must hold: every field of it, or the
// fields that the caller reads where an answer is read as another record. A record with `isSuccess` may also answer
// with that field false, the endpoint's own refusal, whose other fields the caller does not read. Anything else, such
// as a sealed container that says it failed or one whose payload is another record, cannot be used: it is a failed
// call, and nothing of it is stored or followed.
#pragma once

#include <optional>
#include <string>

#include "api/transport/api_message.h"
#include "base/bytes.h"

namespace Lumo {

// Why the container, decoded from `packed` as `responseType`, is not the answer of its call; nothing when it is.
// `reads` is that of the call's ApiMessage.
std::optional<std::string> WhyUnusable(const TypeInfo& responseType, const char* reads,
                                       const VoskResContainer& container, ByteView packed);

// Whether the container is such an answer whose `isSuccess` says that the endpoint refused.
bool RefusesInItsAnswer(const TypeInfo& responseType, const VoskResContainer& container, ByteView packed);

}  // namespace Lumo
