/*
 * Joins the master list with the player's records into entries ready for display, and sends
 * enhancement requests. Entries are not patched but rebuilt from the repositories, in master
 * order, once at the start and again after each answered enhancement. The steps of an answer are
 * turned into entries by the same function.
 */
#include "outgame/party/formation/formation_model.h"

#include <algorithm>

#include "api/endpoints/formation_api.h"
#include "api/records/formation_records.h"
#include "base/seq.h"
#include "data/master/formation_repositories.h"
#include "data/player/deck_repositories.h"

namespace Lumo {

void FormationModel::Initialize(Callback<> onFinishedInitialize, const OnError& onError) {
  const Callback<> finish = Guard([this, onFinishedInitialize] {
    GetUpdateFormationData();
    onFinishedInitialize();
  });
  const int offered = seq::Count(FormationMstModelRepository::Instance()->allRecordList(),
                                 [](const auto& row) { return row->valid == 1; });
  // Compares the number of records with the number of valid master rows. If they agree, the
  // callback runs before Initialize returns, so the caller must be ready for it.
  if (seq::Size(UserFormationDataModelRepository::Instance()->allRecordList()) == offered) return finish();
  FormationApi::GetFormationData(Unowned([finish] { finish(); }), onError);
}

const std::vector<UserFormationData>& FormationModel::GetUpdateFormationData() {
  // The assignment replaces the whole list, so references to its former elements do not survive
  // this call.
  return userFormationDataList =
             seq::Select(FormationMstModelRepository::Instance()->allRecordList(), [](const auto& master) {
               return createFormationData(
                   UserFormationDataModelRepository::Instance()->GetByFomationMstId(master->formationMstId));
             });
}

UserFormationData FormationModel::createFormationData(const Shared<UserFormationDataRecord>& record) {
  UserFormationData data;
  data.isLock = !record;
  // A locked entry keeps its ids and levels at 0.
  if (!record) return data;
  const int id = data.formationMstId = record->formationMstId;
  const auto master = FormationMstModelRepository::Instance()->GetSingleByMstId(id);
  data.userFormationDataId = record->userFormationDataId;
  data.front = master->front;
  data.back = master->back;
  data.formationName = master->formationName;
  data.level = record->level;
  // Takes the highest level found, whatever the order of the rows.
  for (const auto& row : FormationLevelMstModelRepository::Instance()->GetAllByFormationId(id))
    data.maxLevel = std::max(data.maxLevel, row->level);
  data.enhanceCost = getEnhanceCostData(id, data.level, 1);
  data.enhanceConstContinuity = getEnhanceCostData(id, data.level, kContinuousSteps);
  data.currentStatusData = FormationStatusData::At(id, data.level);
  data.nextStatusData = FormationStatusData::At(id, data.level + 1);
  return data;
}

EnhanceCostData FormationModel::getEnhanceCostData(int formationMstId, int level, int times) {
  // The row of a level holds the price of the step up from it. At level 3 with five steps, rows 3
  // to 7 are taken, which relies on the rows being in ascending order.
  const auto steps =
      seq::Take(seq::Where(FormationLevelMstModelRepository::Instance()->GetAllByFormationId(formationMstId),
                           [&](const auto& row) { return row->level >= level; }),
                times);
  // Without this, front() and back() below would read an empty list.
  if (steps.empty()) return {};
  // Amounts are summed over the steps, but the success rate is that of the first one.
  return {steps.back()->objectId, seq::Sum(steps, [](const auto& row) { return row->num; }),
          seq::Sum(steps, [](const auto& row) { return row->mergePrice; }), steps.front()->successRate};
}

void FormationModel::Enhance(int userFormationDataId, int times, OnEnhanced onResult, const OnError& onError) {
  const auto onResultFormationMerge = Guard([this, onResult](const Shared<EnhanceFormationDataListRes>& res) {
    GetUpdateFormationData();
    onResult(seq::Select(res->contentList, [](const auto& step) {
      // Each entry is built from the record in its own step, so it shows the level at that point
      // and not the final one.
      return UserFormationDataRes{createFormationData(step->FormationData), step->isSuccess,
                                  step->achievementMissionTitleList};
    }));
  });
  FormationApi::MergeFormation(userFormationDataId, times, onResultFormationMerge, onError);
}

}  // namespace Lumo
