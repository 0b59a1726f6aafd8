// lumo-drive is two processes, so that the client can really be killed: the supervisor reads the journey and runs the
// server, and the client plays. They talk over this channel.
#pragma once

#include <optional>
#include <string>

#include "base/record.h"

namespace Lumo::Drive {

struct Message {
  enum class Kind {
    Start,   // To the client, first: `text` is a ClientSetup.
    Step,    // To the client: `text` is the line.
    Done,    // From the client: `text` is what the step answered, if anything.
    Failed,  // From the client: `text` is why.
    Clock,   // From the client: `number` is its time in ticks, `text` how many transfers it has given up on the wire.
             // The answer's `number` is how many requests are stalled; its `text` is kLeave when the step under way
             // is given up.
    Kill,    // From the client, which has reached the frame to be killed at: `number` is its time in ticks.
  };

  static constexpr const char* kLeave = "leave";

  Kind kind = Kind::Done;
  std::string text;
  int64_t number = 0;
};
LUMO_RECORD(Message, void, kind, text, number);

struct ClientSetup {
  std::string dataFolder;
  std::string contentFolder;
  uint64_t seed = 1;
  DateTime time;
  int zoneHours = 9;
  int width = 1334;
  int height = 750;
  bool window = false;
  // When set, only the engine runs, with this scene.
  std::string bareScene;
  std::vector<std::string> allowedErrors;
  // When set, the client asks to be killed as it begins this frame.
  int64_t killAtFrame = 0;
  // When set, the client asks to be killed as it begins a frame with a network error's dialog shown.
  bool killAtDialog = false;
  // When set, the client asks to be killed as it begins the first frame after a battle's outcome was decided.
  bool killAtBattleEnd = false;
  // When 0 or more, the client asks to be killed as it begins the frame that many frames after the one in which a side
  // of a battle went down (0: the frame right after the blow's).
  int64_t killAfterHit = -1;
  // Turns on the developers' tools in the client.
  bool developer = false;
  // The client gives up the administrator's override of file modes, as a player's account has none.
  bool withoutFileOverride = false;
  // When set, the game's generator is seeded anew as each battle's scene comes in, from this and the battle's count,
  // so that what the battle draws depends on neither the frames nor the draws before it.
  std::optional<uint64_t> battleSeed;
};
LUMO_RECORD(ClientSetup, void, dataFolder, contentFolder, seed, time, zoneHours, width, height, window, bareScene,
            allowedErrors, killAtFrame, killAtDialog, killAtBattleEnd, killAfterHit, developer, withoutFileOverride,
            battleSeed);

class Channel {
 public:
  explicit Channel(int socket) : socket(socket) {}
  Channel(const Channel&) = delete;
  ~Channel();

  void Send(const Message& message) const;
  // Nothing once the other side has gone.
  std::optional<Message> Receive() const;

 private:
  int socket;
};

}  // namespace Lumo::Drive
