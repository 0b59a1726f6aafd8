/*
 * Decides from a present's flag, its times and the current moment which shelf shows it; the count
 * of waiting presents and the clean-up both ask that one rule, so they cannot disagree.
 */
#include "server/player/presents.h"

#include "base/seq.h"

namespace Lumo::Server {

DateTime ExpiryOf(const PresentDataRecord& present) { return present.createdTime.AddSeconds(present.expiredTime); }

bool IsListed(const PresentDataRecord& present, PresentBox box, PresentShelf shelf, DateTime now) {
  if (present.directionFlg != (box == PresentBox::Gacha)) return false;
  // A default time stands for not yet received.
  const bool isReceived = present.receivedTime != DateTime();
  if (shelf == PresentShelf::Received) return isReceived && now < present.receivedTime.AddDays(kReceiptDays);
  // Presents of the gacha box wait without expiring.
  return !isReceived && (box == PresentBox::Gacha || now < ExpiryOf(present));
}

int CountWaitingPresents(Player& player) {
  return seq::Count(player.Rows<PresentDataRecord>(), [&](const auto& present) {
    // The flag puts a present in one box only, so none is counted twice.
    return IsListed(*present, PresentBox::Present, PresentShelf::Waiting, player.Now()) ||
           IsListed(*present, PresentBox::Gacha, PresentShelf::Waiting, player.Now());
  });
}

void DropUnlistedPresents(Player& player) {
  std::erase_if(player.Rows<PresentDataRecord>(), [&](const auto& present) {
    const PresentBox box = present->directionFlg ? PresentBox::Gacha : PresentBox::Present;
    return !IsListed(*present, box, PresentShelf::Waiting, player.Now()) &&
           !IsListed(*present, box, PresentShelf::Received, player.Now());
  });
}

}  // namespace Lumo::Server
