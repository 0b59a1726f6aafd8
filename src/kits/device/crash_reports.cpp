/*
 * Turns a handled error into one journal record: the message, then each property as name=value,
 * then each attachment in square brackets.
 */
#include "kits/device/crash_reports.h"

#include "kits/device/journal.h"

namespace Lumo {

void Crashes::TrackError(const std::exception& error, const Texts& properties, const Texts& attachments) {
  std::string line = std::string("handled error: ") + error.what();
  for (const auto& [name, value] : properties) line += " " + name + "=" + value;
  for (const auto& [name, content] : attachments) line += " [" + name + ": " + content + "]";
  device::Journal::Record(line);
}

}  // namespace Lumo
