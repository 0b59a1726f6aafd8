// What a screen is handed as it is entered. The game's records for its screens derive from it, so that the row of a
// scene in the catalogue can say which one it needs.
#pragma once

namespace Lumo {

struct SceneRecord {
  virtual ~SceneRecord() = default;
};

}  // namespace Lumo
