// The server's records of a player, summarised so that two runs of one road can be compared: the same play with and
// without a fault must leave the same summary. What two runs differ in whatever was played is left out: the ids the
// server hands out (a call sent again hands out one more, and every later id shifts), the player's own id (a second
// account made by a login sent again is the same player), times, what is drawn at random, battles matched and never
// fought, the labyrinth's scores, which grow with the time a battle ran, and rows that hold nothing played, which the
// screens' reads make as they first open.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Lumo::Drive {

// One of the server's documents: "player" or "world", its name, and its JSON text.
struct Document {
  std::string owner;
  std::string name;
  std::string json;
};

// One line a record, sorted: a document that holds a list gives a line for each of its rows.
std::string Summary(const std::vector<Document>& documents, uint32_t playerId);

}  // namespace Lumo::Drive
