/*
 * Passes each message between the two processes as one packet of JSON text.
 */
#include "tools/drive/channel.h"

#include <sys/socket.h>
#include <unistd.h>

#include "base/json.h"

namespace Lumo::Drive {

Channel::~Channel() { close(socket); }

void Channel::Send(const Message& message) const {
  const std::string text = Json::Write(message);
  // With MSG_NOSIGNAL, sending to a side that has gone raises no SIGPIPE, which would by default
  // end this process.
  send(socket, text.data(), text.size(), MSG_NOSIGNAL);
}

// The socket keeps packets whole.
std::optional<Message> Channel::Receive() const {
  // Peeking with MSG_TRUNC gives the waiting packet's full length and leaves it queued, so the
  // text is sized before the real read.
  const ssize_t size = TEMP_FAILURE_RETRY(recv(socket, nullptr, 0, MSG_PEEK | MSG_TRUNC));
  if (size <= 0) return std::nullopt;
  std::string text(size, '\0');
  recv(socket, text.data(), text.size(), 0);
  return Json::Read<Message>(text);
}

LUMO_RECORD_TYPE(Message);
LUMO_RECORD_TYPE(ClientSetup);

}  // namespace Lumo::Drive
