#include "server/frame/costly_work.h"

#include <algorithm>
#include <chrono>
#include <tuple>

#include "server/frame/strangers_priority.h"

namespace Lumo::Server {
namespace {

// How often one who waits asks whether it has given up.
constexpr auto kGivingUpAsked = std::chrono::milliseconds(10);

}  // namespace

CostlyWorkBound::CostlyWorkBound() {
  for (size_t index = 0; index < kStrangersPlaces; ++index)
    strangersThreads.emplace_back([this] { DoStrangersWork(); });
}

// The work asked for before goes on, so that each who waits for it is answered.
CostlyWorkBound::~CostlyWorkBound() {
  {
    const std::lock_guard lock(jobsMutex);
    isEnding = true;
  }
  jobsChanged.notify_all();
  for (std::thread& thread : strangersThreads) thread.join();
}

std::string CostlyWorkBound::Do(const Held& held, const std::function<std::string()>& work) {
  if (held.asker.isPlayer) return work();
  std::packaged_task<std::string()> job(work);
  std::future<std::string> done = job.get_future();
  {
    const std::lock_guard lock(jobsMutex);
    strangersJobs.push_back(std::move(job));
  }
  jobsChanged.notify_one();
  return done.get();
}

void CostlyWorkBound::DoStrangersWork() {
  TakeTheStrangersPriority();
  std::unique_lock lock(jobsMutex);
  for (;;) {
    jobsChanged.wait(lock, [this] { return !strangersJobs.empty() || isEnding; });
    if (strangersJobs.empty()) return;
    std::packaged_task<std::string()> job = std::move(strangersJobs.front());
    strangersJobs.pop_front();
    lock.unlock();
    job();
    lock.lock();
  }
}

std::optional<CostlyWorkBound::Held> CostlyWorkBound::Enter(const Asker& asker,
                                                            const std::function<bool()>& hasGivenUp) {
  std::unique_lock lock(mutex);
  if (isStopped || !MakesRoomFor(asker)) return std::nullopt;
  const auto mine = waiting.insert(waiting.end(), {asker});
  ++askers[asker].waiting;
  Place();
  for (auto asked = std::chrono::steady_clock::now(); mine->state == State::Waiting;) {
    changed.wait_for(lock, kGivingUpAsked);
    if (mine->state != State::Waiting || std::chrono::steady_clock::now() - asked < kGivingUpAsked) continue;
    lock.unlock();
    const bool givesUp = hasGivenUp();
    lock.lock();
    asked = std::chrono::steady_clock::now();
    if (givesUp && mine->state == State::Waiting) {
      mine->state = State::Refused;
      --askers[asker].waiting;
    }
  }
  const bool isPlaced = mine->state == State::Placed;
  waiting.erase(mine);
  if (isPlaced) return Held(*this, asker);
  ForgetIfIdle(asker);
  return std::nullopt;
}

void CostlyWorkBound::Stop() {
  const std::lock_guard lock(mutex);
  isStopped = true;
  for (Waiter& waiter : waiting) {
    if (waiter.state != State::Waiting) continue;
    waiter.state = State::Refused;
    --askers[waiter.asker].waiting;
  }
  changed.notify_all();
}

// Under the lock: whether the line of the asker's kind has room for it, once the newest of the one who has most
// waiting, if that one has more than the asker, is refused.
bool CostlyWorkBound::MakesRoomFor(const Asker& asker) {
  size_t ofKind = 0;
  for (const auto& [each, of] : askers) ofKind += each.isPlayer == asker.isPlayer ? of.waiting : 0;
  if (ofKind < kMostWaiting) return true;
  const Asker* most = nullptr;
  for (const auto& [each, of] : askers)
    if (each.isPlayer == asker.isPlayer && (!most || of.waiting > askers[*most].waiting)) most = &each;
  const auto found = askers.find(asker);
  if (!most || askers[*most].waiting <= (found == askers.end() ? 0 : found->second.waiting) + 1) return false;
  const auto newest = std::find_if(waiting.rbegin(), waiting.rend(), [&](const Waiter& waiter) {
    return waiter.state == State::Waiting && waiter.asker == *most;
  });
  if (newest == waiting.rend()) return false;
  newest->state = State::Refused;
  --askers[*most].waiting;
  changed.notify_all();
  return true;
}

// Under the lock: gives the free places to those whose turn it is, the players first, then the one of each kind served
// least lately, and the one that came first of those.
void CostlyWorkBound::Place() {
  bool hasPlaced = false;
  while (running < kPlaces) {
    Waiter* next = nullptr;
    std::tuple<bool, uint64_t> nextTurn;
    for (Waiter& waiter : waiting) {
      if (waiter.state != State::Waiting) continue;
      const Of& of = askers[waiter.asker];
      if (of.running >= kMostOfOne) continue;
      if (!waiter.asker.isPlayer && strangersRunning >= kStrangersPlaces) continue;
      const std::tuple turn{!waiter.asker.isPlayer, of.lastServed};
      if (!next || turn < nextTurn) {
        next = &waiter;
        nextTurn = turn;
      }
    }
    if (!next) break;
    Of& of = askers[next->asker];
    next->state = State::Placed;
    --of.waiting;
    ++of.running;
    of.lastServed = ++served;
    ++running;
    strangersRunning += next->asker.isPlayer ? 0 : 1;
    hasPlaced = true;
  }
  if (hasPlaced) changed.notify_all();
}

void CostlyWorkBound::Leave(const Asker& asker) {
  const std::lock_guard lock(mutex);
  --running;
  strangersRunning -= asker.isPlayer ? 0 : 1;
  --askers[asker].running;
  ForgetIfIdle(asker);
  Place();
}

// Under the lock: one with nothing running or waiting is forgotten, and goes first when it comes again.
void CostlyWorkBound::ForgetIfIdle(const Asker& asker) {
  const auto found = askers.find(asker);
  if (found != askers.end() && found->second.running == 0 && found->second.waiting == 0) askers.erase(found);
}

}  // namespace Lumo::Server
