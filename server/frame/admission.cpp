#include "server/frame/admission.h"

#include <utility>

namespace Lumo::Server {

Admission::Place::~Place() {
  const std::lock_guard lock(admission.mutex);
  if (waitsAt) admission.waiting.erase(*waitsAt);
  if (isCounted) --admission.count;
}

void Admission::Place::CloseWith(Closer closer) {
  const std::lock_guard lock(admission.mutex);
  close = std::move(closer);
}

void Admission::Place::Waits() {
  const std::lock_guard lock(admission.mutex);
  // One closed for a newcomer is going already.
  if (isCounted && !waitsAt) waitsAt = admission.waiting.insert(admission.waiting.end(), this);
}

void Admission::Place::Works() {
  const std::lock_guard lock(admission.mutex);
  if (waitsAt) admission.waiting.erase(*waitsAt);
  waitsAt.reset();
}

std::unique_ptr<Admission::Place> Admission::Admit() {
  Closer evicted;
  {
    const std::lock_guard lock(mutex);
    if (count >= most) {
      if (waiting.empty()) return nullptr;
      Place& longest = *waiting.front();
      waiting.pop_front();
      longest.waitsAt.reset();
      // The newcomer takes its place in the count at once, so that the count never passes the cap.
      longest.isCounted = false;
      evicted = longest.close;
      --count;
    }
    ++count;
  }
  if (evicted) evicted();
  return std::unique_ptr<Place>(new Place(*this));
}

}  // namespace Lumo::Server
