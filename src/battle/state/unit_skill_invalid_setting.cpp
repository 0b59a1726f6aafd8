/*
 * Decides from an enemy's text keys which states and which sources of damage it refuses. Init
 * gathers the keys into targetTypeList, and the two queries look them up in the tables here
 * without changing anything. Ailments and other states take separate paths: an ailment key names
 * what still gets through, while the other keys name what is refused.
 */
#include "battle/state/unit_skill_invalid_setting.h"

#include <algorithm>
#include <map>

#include "battle/data/damage_data.h"
#include "battle/data/unit_data.h"
#include "battle/state/unit_states.h"

namespace Lumo {
namespace {

using Classes = std::vector<const StateClass*>;

template <class... States>
Classes Of() {
  return {&States::kClass...};
}

// Each key resists every ailment but the ones it lists.
const std::map<std::string, Classes> validAbnormalityDic = {
    {"EXCEPT_PARALYSIS", Of<ParalysisUnitState>()},
    {"EXCEPT_POISON", Of<PoisonUnitState>()},
    {"EXCEPT_BURN", Of<BurnUnitState>()},
    {"EXCEPT_DARKNESS", Of<DarknessUnitState>()},
    {"EXCEPT_SILENCE", Of<SilenceUnitState>()},
    {"EXCEPT_STUN", Of<StunUnitState>()},
    {"EXCEPT_SLEEP", Of<SleepUnitState>()},
    {"EXCEPT_MADNESS", Of<MadnessUnitState>()},
    {"EXCEPT_PROVOKE", Of<ProvokeUnitState>()},
    {"EXCEPT_CHARM", Of<CharmUnitState>()},
    {"EXCEPT_SUDDEN_DEATH", Of<SuddenDeathUnitState>()},
    {"EXCEPT_DEEP_DARKNESS", Of<DeepDarknessUnitState>()},
    {"ALL_ABNORMALITY", {}},
};

// The misspelt keys here and below are the ones that enemy data uses.
const std::map<std::string, Classes> invalidStateDic = {
    {"DOWN_ATK", Of<DownAttackUnitState>()},
    {"DOWN_ATK_PHYSICAL", Of<DwnAtkPhysicalRatioUnitState, DwnAtkPhysicalFixedUnitState>()},
    {"DOWN_ATK_PECULIAR", Of<DwnAtkPeculiarRatioUnitState, DwnAtkPeculiarFixedUnitState>()},
    {"DOWN_ATK_NORMAL", Of<DwnAtkNormalRatioUnitState, DwnAtkNormalFixedUnitState>()},
    {"DOWN_DEF", Of<DownDefenceUnitState>()},
    {"DOWN_DEF_PHYSICAL", Of<DwnDefPhysicalRatioUnitState, DwnDefPhysicalFixedUnitState>()},
    {"DOWN_DEF_PECULIAR", Of<DwnDefPeculiarRatioUnitState, DwnDefPeculiarFixedUnitState>()},
    {"DOWN_CTD", Of<DownCriticalDamageUnitState>()},
    {"DOWN_CTD_PHYSICAL", Of<DwnCtdPhysicalRatioUnitState, DwnCtdPhysicalFixedUnitState>()},
    {"DOWN_CTD_PECULIAR", Of<DwnCtdPeculiarRatioUnitState, DwnCtdPeculiarFixedUnitState>()},
    {"DOWN_CTR", Of<DownCriticalRateUnitState>()},
    {"RECEIVE_DMAGE_UP", Of<ReceiveDamageUpUnitState>()},
};

const std::map<std::string, DamageData::SourceType> invalidDamageDic = {
    {"REFRECT_DAMAGE", DamageData::SourceType::Reflect},
};

// Is also accepts classes below the listed one, so listing a family covers its whole branch. An
// empty list matches nothing, which is how ALL_ABNORMALITY comes to resist every ailment.
bool IsAnyOf(const UnitState& state, const Classes& classes) {
  return std::ranges::any_of(classes, [&](const StateClass* type) { return state.Is(*type); });
}

}  // namespace

// Appends in the order of the data without clearing first, so a second call adds to the earlier
// keys. The order matters to IsInvalidState.
void UnitSkillInvalidSetting::Init(const SharedList<EnemySkillInvalidSettingData>& enemySkillInvalidSettings) {
  for (const auto& setting : enemySkillInvalidSettings) targetTypeList.push_back(setting->invalidTargetType);
}

bool UnitSkillInvalidSetting::IsInvalidState(const UnitState& state) const {
  if (state.Is<AbnormalityUnitState>()) {
    // Only the first ailment key counts.
    const auto key =
        std::ranges::find_if(targetTypeList, [](const auto& key) { return validAbnormalityDic.contains(key); });
    // With EXCEPT_POISON ahead of EXCEPT_BURN, poison gets through and burn is refused, as the
    // second key is not read. Without an ailment key, no ailment is refused.
    return key != targetTypeList.end() && !IsAnyOf(state, validAbnormalityDic.at(*key));
  }
  // Here the keys add up: one match among them is enough. The contains check has to come first,
  // since at throws for a key that the map lacks.
  return std::ranges::any_of(targetTypeList, [&](const auto& key) {
    return invalidStateDic.contains(key) && IsAnyOf(state, invalidStateDic.at(key));
  });
}

bool UnitSkillInvalidSetting::IsInvalidDamage(const DamageData& damage) const {
  return std::ranges::any_of(targetTypeList, [&](const auto& key) {
    return invalidDamageDic.contains(key) && invalidDamageDic.at(key) == damage.sourceType;
  });
}

}  // namespace Lumo
