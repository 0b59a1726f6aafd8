/*
 * Looks up an effect record's key in a table built at compile time from state_table.def, and makes
 * the matching state complete with giver, source and duration.
 */
#include "battle/state/unit_state_factory.h"

#include <algorithm>

#include "battle/state/unit_states.h"

namespace Lumo {
namespace {

struct Maker {
  std::string_view key;
  UnitState* (*make)(const Shared<SkillEffectData>&);
};

// One instance per class, all with the same signature, so that the table can hold them as plain
// function pointers. The caller owns the result.
template <class State>
UnitState* Make(const Shared<SkillEffectData>& record) {
  return new State(record);
}

// Both kinds of row expand to an entry, so a new row in the table file is registered without a
// change here.
constexpr Maker createDic[] = {
#define OWN_STATE(Name) {Name::kClass.key, &Make<Name>},
#define STATE(Name, Parent, key, traits) OWN_STATE(Name)
#include "battle/state/state_table.def"
#undef STATE
#undef OWN_STATE
};

const Maker* Find(std::string_view key) {
  const Maker* found = std::ranges::find(createDic, key, &Maker::key);
  return found == std::end(createDic) ? nullptr : found;
}

}  // namespace

bool UnitStateFactory::CanCreate(const std::string& effectType) { return Find(effectType) != nullptr; }

Shared<UnitState> UnitStateFactory::Create(UnitState::SourceType source, const Shared<SkillEffectData>& skillEffectData,
                                           UnitRef userUnit) {
  const Maker* maker = Find(skillEffectData->effectType);
  if (!maker) return nullptr;
  std::shared_ptr<UnitState> state(maker->make(skillEffectData));
  state->userUnit = std::move(userUnit);
  state->source = source;
  // The constructor does not set a duration; a record whose effectTurn is 0 becomes permanent at
  // this step.
  state->SetEffectTurn(skillEffectData->effectTurn);
  return state;
}

std::vector<std::string> UnitStateFactory::GetEffectTypeList() {
  std::vector<std::string> keys;
  for (const Maker& maker : createDic) keys.emplace_back(maker.key);
  return keys;
}

}  // namespace Lumo
