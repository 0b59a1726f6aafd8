/*
 * Fills a title template from its mission row and cuts off what follows the first equals sign. The
 * overload for a text looks up the row by the id in that text and passes it to the other one.
 * Failed lookups are logged and do not throw, so there is still a title to show.
 */
#include "data/entity/reward/mission_utility.h"

#include "base/format.h"
#include "base/seq.h"
#include "base/strings.h"
#include "core/debug.h"
#include "data/master/character_repositories.h"
#include "data/master/mission_repositories.h"

namespace Lumo {

std::string MissionUtility::ConvertTitle(const Shared<MissionMstRecord>& missionMstRecord) {
  const MissionMstRecord& mission = *missionMstRecord;
  std::string title = mission.missionTitle;
  if (mission.conditionType == "ADD_TO_BATTLE") {
    if (const auto character = CharacterMstModelRepository::Instance()->GetByCharacterMstId(mission.target1)) {
      // Only this condition type reads target1 as a character id. If the character is missing, the
      // title goes on with its placeholder unfilled.
      title = Format(title, character->name);
    } else {
      Debug::LogErrorFormat(
          "タイトル変換失敗！CharacterData存在しない！！Type = {0}, MissionMstId = {1}, target1 = {2}",
          mission.conditionType, mission.missionMstId, mission.target1);
    }
  }
  // With a count of 5, "Win #NUM times=12" becomes "Win 5 times"; a title without an equals sign
  // is kept whole.
  title = str::Replace(title, "#NUM", std::to_string(mission.conditionsCount));
  return title.substr(0, title.find('='));
}

std::string MissionUtility::ConvertTitle(const std::string& missionTitle) {
  const std::vector<std::string> pieces = str::Split(missionTitle, "=");
  if (pieces.size() == 1) return missionTitle;
  const std::string& id = pieces.at(1);
  // Ids are compared as text, so "012" does not find mission 12.
  const auto mission = seq::Find(MissionMstModelRepository::Instance()->allRecordList(),
                                 [&](const auto& row) { return std::to_string(row->missionMstId) == id; });
  if (mission) return ConvertTitle(mission);
  Debug::LogErrorFormat("変換失敗！MissionMstRecord存在しない！！missionMstId = {0}", id);
  return missionTitle;
}

}  // namespace Lumo
