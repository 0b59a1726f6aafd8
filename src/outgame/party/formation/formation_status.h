// What a formation adds to its front and back row at one level.
#pragma once

#include <optional>
#include <string>

namespace Lumo {

struct FormationStatusData {
  // In per cent.
  struct Status {
    double atk = 0;
    double def = 0;
  };

  // Without a level row both are absent.
  static FormationStatusData At(int formationMstId, int level);
  // "ATK5%上昇". Attack goes before defence; no bonus gives the empty text.
  static std::string getStatusText(const std::optional<Status>& status);

  std::optional<Status> frontStatus = Status();
  std::optional<Status> backStatus = Status();
};

}  // namespace Lumo
