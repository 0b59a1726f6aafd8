/*
 * Works out the percentage a matching attribute earns against a world boss and inspects the assist
 * cards kept in the support deck repository. Both card checks find their rows through the page's
 * deck id, so the page and its deck must exist. Nothing here writes to the repository.
 */
#include "outgame/party/rules/party_world_boss_logic.h"

#include "base/seq.h"
#include "data/player/deck_repositories.h"

namespace Lumo {
namespace {

constexpr int kAdvantagePercent = 10;
constexpr int kAssistPlaces = 3;

}  // namespace

bool PartyWorldBossLogic::GetIsAdvantage(const std::vector<int>& advantageAttributes, int attribute) {
  return seq::Contains(advantageAttributes, attribute);
}

int PartyWorldBossLogic::GetAdvantageAttributeValue(const std::vector<int>& advantageAttributes, int attribute) {
  return GetIsAdvantage(advantageAttributes, attribute) ? kAdvantagePercent : 0;
}

// A row may exist with card id 0, which counts as an unfilled place, so the ids are tested and not
// the mere presence of rows.
bool PartyWorldBossLogic::GetSetAssistCard(const Shared<PartyDataEntity>& page) {
  return seq::Any(
      WorldBossSupportDeckCardDataModelRepository::Instance()->GetDeckDataListByDeckDataId(page->deck->deckDataId),
      [](const auto& row) { return row->cardDataId >= 1; });
}

bool PartyWorldBossLogic::CheckChangeAssistCard(const std::vector<int64_t>& cardDataId,
                                                const Shared<PartyDataEntity>& page) {
  for (int place = 0; place < kAssistPlaces; ++place) {
    // Stored card indexes start at 1, while places in the vector start at 0.
    const auto stored = WorldBossSupportDeckCardDataModelRepository::Instance()->GetDeckDataByDeckDataIdCardIndex(
        page->deck->deckDataId, place + 1);
    // A short vector, a missing row and an id of 0 all mean an empty place. So {7} equals stored
    // ids 7 and 0 with no third row.
    if ((place < seq::Size(cardDataId) ? cardDataId[place] : 0) != (stored ? stored->cardDataId : 0)) return true;
  }
  return false;
}

}  // namespace Lumo
