/*
 * Posts the gacha requests and returns the resulting ApiCall to the caller. Draw results are not
 * written to any repository here; storing them is left to whoever handles onSuccess.
 */
#include "api/endpoints/gacha_api.h"

#include "api/app_msg_pack_data_api.h"

namespace Lumo {

ApiCall GachaApi::GetGachaIndex(const OnSuccess<GachaIndexRes>& onSuccess, const OnError& onError) {
  return AppMsgPackDataApi::Post(Endpoints::GachaIndex, GachaIndexReq{}, onSuccess, onError);
}

ApiCall GachaApi::DrawGacha(int gachaMstId, const OnSuccess<GachaDrawRes>& onSuccess, const OnError& onError) {
  return AppMsgPackDataApi::Post(Endpoints::GachaDraw, GachaDrawReq{.gachaMstId = gachaMstId}, onSuccess, onError);
}

// Both ids are plain int, gacha first and card second, so a swapped pair would compile.
ApiCall GachaApi::GachaSetDesiredCard(int gachaMstId, int cardMstId, const OnSuccess<GachaSetDesiredCardRes>& onSuccess,
                                      const OnError& onError) {
  const GachaSetDesiredCardReq request{.gachaMstId = gachaMstId, .cardMstId = cardMstId};
  return AppMsgPackDataApi::Post(Endpoints::GachaSetDesiredCard, request, onSuccess, onError);
}

}  // namespace Lumo
