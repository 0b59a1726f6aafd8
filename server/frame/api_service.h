// The encrypted API around a handler: the container, the session check, and repeated requests.
#pragma once

#include "server/frame/endpoint.h"

namespace Lumo::Server {

// A request as the server understood it.
struct LoggedRequest {
  std::string path;
  std::string payload;  // as JSON; for a plain request its body
  std::string wire;     // the whole container as JSON
  VoskReqContainer container;
  bool isSigned = false;
  // The documents that the call's transaction changed, by owner and name, so that a test can hold them against what
  // the endpoint says its call changes.
  std::vector<std::pair<uint32_t, std::string>> changed;
};

// The packed container of an encrypted body. Throws for a body that is none.
std::string OpenRequest(std::string_view payloadKey, const std::string& body, const HttpHeaders& headers,
                        LoggedRequest& logged);

// Checks the session, runs the handler on the request that the endpoint read and gives the packed answer. A container
// that the session has run already gets its first answer again while the last 32 answers hold it, and is refused
// after. Throws a Refusal, the read request's own too.
Bytes Serve(Call& call, const Endpoint& endpoint, const VoskReqContainer& container, const ReadRequest& request);

Bytes ErrorContainer(const Refusal& refusal);

// Counts the player's session as having run that many calls, so that the journeys can play the end of a long session.
void SetCallsOfSession(Player& player, int count);

// Enciphers a packed response container and sets the headers that every answer carries.
WebResponse Seal(Call& call, ByteView answer);

}  // namespace Lumo::Server
