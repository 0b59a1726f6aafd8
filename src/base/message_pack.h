// Records as MessagePack, in the exact forms that the server and the master files use. A record is a map by field
// name. Reading is strict about types, skips unknown keys and leaves a field without a key at zero. Any bad document,
// however cut, garbled or nested, throws FormatError; so does an integer that its member cannot hold, and a byte
// after the value, since what is read is always a whole message.
#pragma once

#include "base/bytes.h"
#include "base/record.h"

namespace Lumo::MessagePack {

Bytes PackValue(const TypeInfo& type, const void* value);
void UnpackValue(const TypeInfo& type, void* value, ByteView bytes);
// The keys of the map that the document's outer map holds under `member`, in their order: none when that member is
// absent, nil or no map, or the document no map. A bad document throws FormatError, as for UnpackValue.
std::optional<std::vector<std::string>> KeysUnder(ByteView bytes, std::string_view member);

template <class T>
Bytes Pack(const T& value) {
  return PackValue(TypeOf<T>(), &value);
}

template <class T>
T Unpack(ByteView bytes) {
  T value{};
  UnpackValue(TypeOf<T>(), &value, bytes);
  return value;
}

}  // namespace Lumo::MessagePack
