// StopRoutine ends the routine that awaits it, with the routines that await that one, as RoutineHandle::Stop does:
// none of them resumes, the destructors of their locals run, and the started routine's finish callback does not.
// For a routine that has nothing left to do, such as after a refused call.
//
//   if (!answer) co_await StopRoutine();
#pragma once

#include "engine/routine/routine.h"

namespace Lumo {

class StopRoutine : public Wait {
 public:
  bool IsOver() override;
};

}  // namespace Lumo
