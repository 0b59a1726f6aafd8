// What the title asks before it goes on, to start the game or to bring an account over: whether this version is in
// store review, and whether the service is down. Its answers are guarded by the title's life, which it is handed.
// The title's screen (top_controller.h) holds it.
#pragma once

#include <string>

#include "engine/routine/routine.h"

namespace Lumo {

class TitleChecks {
 public:
  explicit TitleChecks(const Lifetime& owner) : owner(owner) {}

  // The first throws for a document that it cannot read, and remembers a released version.
  static bool isReviewVersion(const std::string& json, const std::string& platform, const std::string& version);
  static bool isForceMaintenance(const std::string& json);

  using Check = void (TitleChecks::*)(Callback<>);

  // Each check calls `onFinish` only when the start may go on.
  Routine Passing(Check check);
  void checkVersion(Callback<> onFinish);
  void checkOuterMaintenance(Callback<> onFinish);
  void checkInnerMaintenance(Callback<> onFinish);

 private:
  static std::string getCheckVersionKey(const std::string& platform, const std::string& version);
  static void setReviewSettings();

  const Lifetime& owner;
};

}  // namespace Lumo
