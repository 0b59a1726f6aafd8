/*
 * Reads the UUID from VoskUserInfo and hands its renewal to Payment::resetAuthorization.
 */
#include "core/debug_utilities/host_selector.h"

#include "api/transport/vosk_user_info.h"
#include "platform/playkit/payment.h"

namespace Lumo {

std::string HostSelectorConfigDefault::UUID() const { return VoskUserInfo::UUID; }

void HostSelectorConfigDefault::RenewUUID() { Payment::resetAuthorization(); }

}  // namespace Lumo
