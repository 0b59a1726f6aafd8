/*
 * Keeps a weak reference to each registered object, so tracking never prolongs its life. Disposed
 * removes the entry; if the object dies first, Sweep moves the entry's origin to drains. The lock
 * guards the list across threads.
 */
#include "core/debug_utilities/debug_disposables.h"

#include <atomic>
#include <mutex>

#include "engine/scene/host.h"

namespace Lumo {
namespace {

struct DisposableInfo {
  std::weak_ptr<const void> reference;
  DisposableDrainInfo origin;
};

std::mutex lock;
std::vector<DisposableInfo> disposables;
std::atomic<bool> changed = false;

}  // namespace

void DebugDisposables::Track(std::weak_ptr<const void> target, DisposableDrainInfo origin) {
  if (TelmoRootObject::IsInMainThread()) Instance();
  const std::lock_guard held(lock);
  disposables.push_back({std::move(target), std::move(origin)});
  changed = true;
}

void DebugDisposables::Disposed(const void* target) {
  const std::lock_guard held(lock);
  // The object must still be alive here: an expired reference yields null and would not match its
  // address.
  std::erase_if(disposables, [&](const DisposableInfo& info) { return info.reference.lock().get() == target; });
  changed = true;
}

void DebugDisposables::OnFrame() {
  if (Time::Now() - lastCheckedTime > 1) Sweep();
  // Several changes between two frames raise one event, outside the lock.
  if (changed.exchange(false)) OnChange();
}

void DebugDisposables::Sweep() {
  lastCheckedTime = Time::Now();
  const std::lock_guard held(lock);
  std::erase_if(disposables, [&](const DisposableInfo& info) {
    if (!info.reference.expired()) return false;
    drains.push_back(info.origin);
    changed = true;
    return true;
  });
}

}  // namespace Lumo
