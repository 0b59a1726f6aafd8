/*
 * Keeps the count of places and the line of waiting ones under one mutex. Waits, Works and
 * IsUnread set a place's two wait times, and Stand then puts it in line by the earlier one or
 * takes it out. Admit evicts from the front of that line when the count is at the cap.
 */
#include "server/frame/admission.h"

#include <algorithm>
#include <utility>

namespace Lumo::Server {

Admission::Place::~Place() {
  const std::lock_guard lock(admission.mutex);
  // The line holds bare pointers, so a place must leave it before it is gone.
  if (standsAt) admission.line.erase(*standsAt);
  // An evicted place was already taken off the count by Admit.
  if (isCounted) --admission.count;
}

void Admission::Place::CloseWith(Closer closer) {
  const std::lock_guard lock(admission.mutex);
  close = std::move(closer);
}

void Admission::Place::Waits() {
  const std::lock_guard lock(admission.mutex);
  if (!waitsSince) waitsSince = Clock::now();
  Stand();
}

void Admission::Place::Works() {
  const std::lock_guard lock(admission.mutex);
  waitsSince.reset();
  Stand();
}

void Admission::Place::IsUnread(bool isUnread) {
  const std::lock_guard lock(admission.mutex);
  if (!isUnread) {
    unreadSince.reset();
  } else if (!unreadSince) {
    unreadSince = waitsSince.value_or(Clock::now());
  }
  Stand();
}

void Admission::Place::Stand() {
  std::optional<Clock::time_point> since = waitsSince;
  if (unreadSince) since = std::min(since.value_or(*unreadSince), *unreadSince);
  if (standsAt && since && (*standsAt)->first == *since) return;
  if (standsAt) admission.line.erase(*standsAt);
  standsAt.reset();
  // One closed for a newcomer is going already.
  if (isCounted && since) standsAt = admission.line.emplace(*since, this);
}

std::unique_ptr<Admission::Place> Admission::Admit() {
  Closer evicted;
  {
    const std::lock_guard lock(mutex);
    if (count >= most) {
      if (line.empty()) return nullptr;
      Place& longest = *line.begin()->second;
      line.erase(line.begin());
      longest.standsAt.reset();
      // The newcomer takes its place in the count at once, so that the count never passes the cap.
      longest.isCounted = false;
      // The closer is copied under the lock but called after its release, since a closer that
      // ended its place at once would need this same mutex in the destructor.
      evicted = longest.close;
      --count;
    }
    ++count;
  }
  if (evicted) evicted();
  return std::unique_ptr<Place>(new Place(*this));
}

}  // namespace Lumo::Server
