// The part of a call that depends on its records. It lies apart from the call (vosk_api.h), so that the endpoint
// functions, which make one each, are compiled without the network's headers.
#pragma once

#include <typeindex>

#include "api/records/containers.h"
#include "api/transport/vosk_user_info.h"
#include "base/shared.h"

namespace Lumo {

// All that depends on a call's record types, so that the call itself is compiled once.
struct ApiMessage {
  Shared<VoskReqContainer> request;
  const TypeInfo& requestType;
  std::type_index payloadType;
  const TypeInfo& responseType;
  Shared<VoskResContainer> (*newResponse)();
  // Where the answer is read as another record than the one sent: the fields that the caller reads, separated by
  // commas. Otherwise every field of the response record is the answer's.
  const char* reads = nullptr;

  template <class Res, class Req>
  static ApiMessage Of(const Req& payload) {
    return Holding<Res>(MakeShared<Req>(payload));
  }
  // The payload travels as nil.
  template <class Res>
  static ApiMessage WithoutRequest() {
    return Holding<Res, VoskEmptyReq>(nullptr);
  }

 private:
  template <class Res, class Req>
  static ApiMessage Holding(Shared<Req> payload) {
    using Request = VoskReqContainerOf<Req>;
    using Response = VoskResContainerOf<Res>;
    return {MakeShared<Request>(Request{VoskUserInfo::NewContainer(), payload}), TypeOf<Request>(), typeid(Req),
            TypeOf<Response>(), []() -> Shared<VoskResContainer> { return MakeShared<Response>(); }};
  }
};

}  // namespace Lumo
