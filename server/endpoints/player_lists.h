// The handlers that answer with all of the player's rows of some kinds, for the lists that the title's data step and
// the data repair fetch (player_data.cpp, player_quest_data.cpp and player_card_data.cpp).
#pragma once

#include "base/shared.h"
#include "server/frame/player.h"

namespace Lumo::Server {

template <class Field>
struct FieldOf;
template <class Response, class Record>
struct FieldOf<SharedList<Record> Response::*> {
  using Owner = Response;
  using Row = Record;
};

// A handler that answers with all of the player's rows of each field's kind, the first field naming the response.
template <class Request, auto first, auto... rest>
auto ListOf(Player& player, const Request&) {
  typename FieldOf<decltype(first)>::Owner response;
  const auto fill = [&](auto field) { response.*field = player.Rows<typename FieldOf<decltype(field)>::Row>(); };
  fill(first);
  (fill(rest), ...);
  return response;
}

}  // namespace Lumo::Server
