// Queues the voices that the player has heard but does not own, until the character room reports them to the server.
#pragma once

#include <string>

#include "core/telmo_singleton.h"

namespace Lumo {

class VoiceRoomManager : public TelmoSingleton<VoiceRoomManager> {
 public:
  void AddDataByVoiceMstId(int voiceMstId);
  void AddDataByCueData(const std::string& cueSheetName, const std::string& cueName);
  void SendVoiceData();
};

}  // namespace Lumo
