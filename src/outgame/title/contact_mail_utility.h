// Starts a mail to the support desk in the device's mail application.
#pragma once

#include <string>

namespace Lumo {

struct ContactMailUtility {
  static constexpr char MAIL_ADRESS[] = "support@lumo.example";

  // Both are percent-encoded. An empty name or id is taken from the player's record.
  static std::string GetSubject();
  static std::string GetText(std::string playerName, std::string playerId);
  static void OpenMailer(const std::string& subject, const std::string& body);
};

}  // namespace Lumo
