/*
 * Loads the menu lock table from a packaged JSON file when the repository is constructed, then
 * answers lookups from the rows kept in memory.
 */
#include "data/master/menu_restriction_repository.h"

#include "base/files.h"
#include "base/json.h"
#include "base/seq.h"
#include "core/debug.h"
#include "engine/storage/folders.h"

namespace Lumo {

MenuRestrictionRepository::MenuRestrictionRepository() {
  try {
    const auto text = ReadFile(Folders::Packaged() / "Resources" / (std::string(resourcePath) + ".json"));
    // Records is assigned only once reading and parsing have succeeded, so an exception on the way
    // leaves it empty and both lookups find nothing.
    Records = Json::Read<MenuRestrictionLocalModel>(text.value()).records;
  } catch (const std::exception&) {
    Debug::LogError("Load Error: " + std::string(resourcePath));
  }
}

Shared<MenuRestrictionRecord> MenuRestrictionRepository::GetByMenuType(MenuRestrictionType menuType) const {
  return seq::Find(Records, [&](const auto& row) { return row->menuType == menuType; });
}

SharedList<MenuRestrictionRecord> MenuRestrictionRepository::GetByQuestSceneMstId(int questSceneMstId) const {
  return seq::Where(Records, [&](const auto& row) { return row->questSceneMstId == questSceneMstId; });
}

LUMO_RECORD_TYPE(MenuRestrictionRecord);
LUMO_RECORD_TYPE(MenuRestrictionLocalModel);

}  // namespace Lumo
