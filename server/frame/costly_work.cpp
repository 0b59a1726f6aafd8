#include "server/frame/costly_work.h"

namespace Lumo::Server {

std::optional<CostlyWorkBound::Held> CostlyWorkBound::Enter(const std::string& peer) {
  const std::lock_guard lock(mutex);
  size_t& ofPeer = runningOf[peer];
  if (running >= kMostAtOnce || ofPeer >= kMostAtOnceOfAPeer) {
    if (ofPeer == 0) runningOf.erase(peer);
    return std::nullopt;
  }
  ++running;
  ++ofPeer;
  return Held(*this, peer);
}

void CostlyWorkBound::Leave(const std::string& peer) {
  const std::lock_guard lock(mutex);
  --running;
  if (const auto found = runningOf.find(peer); found != runningOf.end() && --found->second == 0) runningOf.erase(found);
}

}  // namespace Lumo::Server
