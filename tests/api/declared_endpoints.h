// Every endpoint of the lists, as its declaration alone gives it, with a function that posts its request record as it
// is made. Each row compiles the whole call for its records, so the posts are compiled in a few files, each for every
// kParts-th row: DeclaredEndpoints<part>() gives all the rows, with `post` set on those of the part.
#pragma once

#include <type_traits>
#include <vector>

#include "api/app_msg_pack_data_api.h"
#include "api/records/every_endpoint.h"

namespace Lumo {

struct Declared {
  const char* name;
  const EndpointInfo& endpoint;
  // Posts the request record as it is made, with these callbacks. Null in the rows of the other parts.
  void (*post)(const OnError& onError, const OnNetworkError& onNetworkError, const Callback<>& onSuccess);
};

inline constexpr int kParts = 16;

template <auto& endpoint>
void PostEmpty(const OnError& onError, const OnNetworkError& onNetworkError, const Callback<>& onSuccess) {
  using Endpoint = std::remove_cvref_t<decltype(endpoint)>;
  using Req = typename Endpoint::Request;
  const OnSuccess<typename Endpoint::Response> answered = Unowned([onSuccess](const auto&) { onSuccess(); });
  if constexpr (std::is_same_v<Req, NoRequest>) {
    AppMsgPackDataApi::Post(endpoint, answered, onError, onNetworkError);
  } else {
    AppMsgPackDataApi::Post(endpoint, Req(), answered, onError, onNetworkError);
  }
}

template <int part, int row, auto& endpoint>
Declared DeclaredRow(const char* name) {
  if constexpr (row % kParts == part) {
    return {name, endpoint, &PostEmpty<endpoint>};
  } else {
    return {name, endpoint, nullptr};
  }
}

#undef LUMO_API
#undef LUMO_API_SHARED
#undef LUMO_API_ALSO
#undef LUMO_API_READ_AS
#define LUMO_API(name, ...) DeclaredRow<part, __COUNTER__ - first - 1, Endpoints::name>(#name),
#define LUMO_API_SHARED(name, ...) LUMO_API(name)
#define LUMO_API_ALSO(name, ...) LUMO_API(name)
#define LUMO_API_READ_AS(name, ...) LUMO_API(name)
template <int part>
std::vector<Declared> DeclaredEndpoints() {
  constexpr int first = __COUNTER__;
  return {
#include "api/records/every_endpoint.def"
  };
}
#undef LUMO_API
#undef LUMO_API_SHARED
#undef LUMO_API_ALSO
#undef LUMO_API_READ_AS

// Each part is compiled in its own file, declared_endpoints_N.cpp.
extern template std::vector<Declared> DeclaredEndpoints<0>();
extern template std::vector<Declared> DeclaredEndpoints<1>();
extern template std::vector<Declared> DeclaredEndpoints<2>();
extern template std::vector<Declared> DeclaredEndpoints<3>();
extern template std::vector<Declared> DeclaredEndpoints<4>();
extern template std::vector<Declared> DeclaredEndpoints<5>();
extern template std::vector<Declared> DeclaredEndpoints<6>();
extern template std::vector<Declared> DeclaredEndpoints<7>();
extern template std::vector<Declared> DeclaredEndpoints<8>();
extern template std::vector<Declared> DeclaredEndpoints<9>();
extern template std::vector<Declared> DeclaredEndpoints<10>();
extern template std::vector<Declared> DeclaredEndpoints<11>();
extern template std::vector<Declared> DeclaredEndpoints<12>();
extern template std::vector<Declared> DeclaredEndpoints<13>();
extern template std::vector<Declared> DeclaredEndpoints<14>();
extern template std::vector<Declared> DeclaredEndpoints<15>();

}  // namespace Lumo
