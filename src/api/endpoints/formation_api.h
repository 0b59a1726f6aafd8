// Server calls for formations.
#pragma once

#include "api/callbacks.h"
#include "api/records/formation_records.h"

namespace Lumo {

// Static calls whose success hooks update the formation, user and item repositories, so callers
// need not store those rows themselves.
class FormationApi {
 public:
  static constexpr const char* GetFormationDataUrl = Endpoints::GetFormationData.path;
  static constexpr const char* FormationEnhanceUrl = Endpoints::FormationEnhance.path;

  static void GetFormationData(const OnSuccess<FormationDataRes>& onSuccess, const OnError& onError = {},
                               const OnNetworkError& onNetworkError = {});
  // A successful call does not mean a successful merge: check isSuccess on the attempts in
  // contentList.
  static void MergeFormation(int formationDataId, int times, const OnSuccess<EnhanceFormationDataListRes>& onSuccess,
                             const OnError& onError = {}, const OnNetworkError& onNetworkError = {});
};

}  // namespace Lumo
