// The containers that wrap every API payload on the wire, and the server's error item.
#pragma once

#include "base/format.h"
#include "base/record.h"

namespace Lumo {

inline constexpr const char* kMsgPackContentType = "application/x-msgpack";

struct VoskEmptyReq {};
LUMO_RECORD(VoskEmptyReq, void);

struct VoskEmptyRes {};
LUMO_RECORD(VoskEmptyRes, void);

struct VoskResError {
  std::string domain;
  int code = 0;
  std::string field;
  std::string reason;  // meant for the player

  std::string ToString() const {
    return field.empty() ? Format("{0}({1}) {2}", domain, code, reason)
                         : Format("{0}({1})@{2} {3}", domain, code, field, reason);
  }
};
LUMO_RECORD(VoskResError, void, domain, code, field, reason);

using Errors = SharedList<VoskResError>;

// The code of the server's refusal of a container sent again whose answer it no longer keeps: the call may have been
// made, unlike a refusal of the call itself, which the handlers give with codes of their own.
inline constexpr int kAnswerGoneCode = 120;

struct VoskReqContainer {
  std::optional<std::string> uuid;
  uint32_t userId = 0;
  std::optional<std::string> sessionId;
  std::optional<std::string> actionToken;
  std::optional<std::string> ctag;
  int64_t actionTime = 0;  // a Windows file time
};
LUMO_RECORD(VoskReqContainer, void, uuid, userId, sessionId, actionToken, ctag, actionTime);

struct VoskResContainer {
  std::string ctag;
  int status = 0;
  Errors errors;

  bool HasError() const { return !errors.empty(); }
};
LUMO_RECORD(VoskResContainer, void, ctag, status, errors);

// A request or response container with its payload.
template <class Container, class T>
struct WithPayload : Container {
  Shared<T> payload;

  // One description for every payload, found without a search among all records.
  static TypeInfo DescribeType() {
    const WithPayload sample;
    const char* name = TypeOf<Container>().name.c_str();
    return detail::FieldCollector<WithPayload, Container>{name, "payload", &sample}(sample.payload);
  }
};

template <class T>
using VoskReqContainerOf = WithPayload<VoskReqContainer, T>;
template <class T>
using VoskResContainerOf = WithPayload<VoskResContainer, T>;

}  // namespace Lumo
