#include "server/frame/hello_gathering.h"

#include <algorithm>

namespace Lumo::Server {
namespace {

// A hello longer than a record is refused: OpenSSL takes one of up to 128 KB, and keeps the buffer that it grew for it
// until the handshake ends, after the turn, for as long as the peer stalls. The hellos of clients are of a few hundred
// bytes to a few kilobytes.
constexpr size_t kMostHelloBytes = 16 << 10;
// A record's payload is of at most 16 KB and what protecting it adds; a plain one, as the hello's, of 16 KB.
constexpr size_t kMostRecordBytes = (16 << 10) + 256;
constexpr size_t kMostPlainBytes = 16 << 10;
constexpr unsigned char kChangeCipherSpec = 20, kHandshake = 22, kClientHello = 1;

}  // namespace

bool HoldsHello(std::string_view records) {
  constexpr size_t kHeadBytes = 5;
  const auto lengthAt = [&](size_t at) {
    return size_t{static_cast<unsigned char>(records[at + 3])} << 8 | static_cast<unsigned char>(records[at + 4]);
  };
  size_t at = 0;
  if (records.size() >= kHeadBytes && static_cast<unsigned char>(records[0]) == kChangeCipherSpec)
    at = kHeadBytes + lengthAt(0);
  return records.size() > at + kHeadBytes && static_cast<unsigned char>(records[at]) == kHandshake &&
         static_cast<unsigned char>(records[at + kHeadBytes]) == kClientHello;
}

HelloGathering::HelloGathering(std::string& into) : records(into) {
  const std::string before = std::move(records);
  records.clear();
  Take(before);
}

std::optional<size_t> HelloGathering::Wanted() const {
  switch (stage) {
    case Stage::Head:
      return sizeof head - headBytes;
    case Stage::Payload:
      return left;
    case Stage::Done:
      return 0;
    case Stage::TooLong:
      break;
  }
  return std::nullopt;
}

void HelloGathering::Take(std::string_view arrived) {
  while (!arrived.empty()) {
    if (stage == Stage::Done) {
      records.append(arrived);
      return;
    }
    if (stage == Stage::TooLong) return;
    if (stage == Stage::Head) {
      const size_t taken = std::min(sizeof head - headBytes, arrived.size());
      std::copy_n(arrived.begin(), taken, head + headBytes);
      headBytes += taken;
      arrived.remove_prefix(taken);
      if (headBytes < sizeof head) return;
      headBytes = 0;
      StartRecord();
      continue;
    }
    const std::string_view piece = arrived.substr(0, std::min(left, arrived.size()));
    arrived.remove_prefix(piece.size());
    left -= piece.size();
    if (isJoined) {
      Join(piece);
    } else {
      records.append(piece);
    }
    if (stage == Stage::Payload && left == 0) stage = endsWithRecord ? Stage::Done : Stage::Head;
  }
}

// A client of TLS 1.3 may send a change of cipher spec before the hello that answers a question of the server's.
// What cannot be a hello goes to the library as it came, whole, as any record.
void HelloGathering::StartRecord() {
  const unsigned char type = head[0];
  const size_t length = size_t{head[3]} << 8 | head[4];
  const bool isFirst = !std::exchange(hasRecord, true);
  isJoined = type == kHandshake && length > 0 && length <= kMostPlainBytes;
  if (!isJoined) records.append(reinterpret_cast<const char*>(head), sizeof head);
  if (length > kMostRecordBytes) {
    stage = Stage::Done;
    return;
  }
  endsWithRecord = !isJoined && !(type == kChangeCipherSpec && isFirst);
  left = length;
  stage = left > 0 ? Stage::Payload : endsWithRecord ? Stage::Done : Stage::Head;
}

// The hello's bytes go into its records of up to 16 KB, each under the head of the first record that brought it.
void HelloGathering::Join(std::string_view piece) {
  for (size_t index = 0; index < piece.size() && messageBytes < sizeof message; ++index)
    message[messageBytes++] = static_cast<unsigned char>(piece[index]);
  payload += piece.size();
  while (!piece.empty()) {
    size_t length = joined == std::string::npos ? kMostPlainBytes
                                                : size_t{static_cast<unsigned char>(records[joined + 3])} << 8 |
                                                      static_cast<unsigned char>(records[joined + 4]);
    if (length == kMostPlainBytes) {
      joined = records.size();
      records.append({static_cast<char>(kHandshake), static_cast<char>(head[1]), static_cast<char>(head[2]), 0, 0});
      length = 0;
    }
    const size_t taken = std::min(kMostPlainBytes - length, piece.size());
    records.append(piece.substr(0, taken));
    piece.remove_prefix(taken);
    length += taken;
    records[joined + 3] = static_cast<char>(length >> 8);
    records[joined + 4] = static_cast<char>(length & 0xff);
  }
  if (messageBytes < sizeof message) return;
  if (message[0] != kClientHello) {
    endsWithRecord = true;
    return;
  }
  const size_t hello = size_t{message[1]} << 16 | size_t{message[2]} << 8 | message[3];
  if (hello > kMostHelloBytes) {
    stage = Stage::TooLong;
  } else if (payload >= sizeof message + hello) {
    endsWithRecord = true;
  }
}

}  // namespace Lumo::Server
