// A peer's hello read below TLS as its records come, before the library sees it: each byte is looked at once, however
// the hello is cut, and the hello's records are joined into as few as hold it, so that one cut into records of a byte
// holds no more than one sent whole. Walked again from its first record after each read, a hello of 16,000 bytes in
// records of one byte held a thread of the front for 0.6 s, serving no other connection and running no timer.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace Lumo::Server {

// Whether the records, as gathered, hold a client's hello: a handshake record whose message is one, after a change of
// cipher spec at most. Only such bytes take a handshake's turn; an alert or any other record, which the library reads
// at no cost, never does.
bool HoldsHello(std::string_view records);

class HelloGathering {
 public:
  // The records for the library go into the string; what it held, the rest of what came before, is taken first.
  explicit HelloGathering(std::string& records);

  // Takes the bytes that have come.
  void Take(std::string_view arrived);
  // How many more bytes it needs at least: 0 once the hello is whole in hand, or once what came cannot be one, which
  // the library refuses as it reads it; none for a hello longer than a record.
  std::optional<size_t> Wanted() const;

 private:
  enum class Stage { Head, Payload, Done, TooLong };

  void StartRecord();
  void Join(std::string_view piece);

  std::string& records;
  Stage stage = Stage::Head;
  unsigned char head[5] = {};  // a record's: its type, its version and its length
  size_t headBytes = 0;
  size_t left = 0;                    // of the record's payload, yet to come
  bool isJoined = false;              // the record's payload goes into the hello's records
  bool endsWithRecord = false;        // whole once the record has come
  bool hasRecord = false;             // one has come: a change of cipher spec may come only first
  size_t joined = std::string::npos;  // where the head of the last of the hello's records stands
  unsigned char message[4] = {};      // the handshake message's type and length
  size_t messageBytes = 0;
  size_t payload = 0;  // of the hello's records, in hand
};

}  // namespace Lumo::Server
