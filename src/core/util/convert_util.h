// Conversions between texts, records and bytes, and the cipher that protects local files and saves.
// The blob is a stored format: CBC over 32-byte Rijndael blocks with PKCS#7 padding, behind one leading block that is
// the same for every blob of a key. Equal data therefore gives equal blobs.
#pragma once

#include <optional>
#include <string>

#include "base/bytes.h"
#include "base/callback.h"
#include "base/json.h"
#include "engine/routine/routine.h"

namespace Lumo {

class ConvertUtil {
 public:
  static Bytes StringToBytes(std::string_view str) { return ToBytes(str); }
  static std::string BytesToString(ByteView bytes) { return std::string(AsText(bytes)); }
  template <class T>
  static Bytes TypeToBytes(const T& value) {
    return ToBytes(Json::Write(value));
  }
  template <class T>
  static T BytesToType(ByteView bytes) {
    return Json::Read<T>(AsText(bytes));
  }

  // SHA-256 of the salt followed by the data; for a text, in hexadecimal digits.
  static Bytes GetHash(ByteView data, std::string_view salt = "");
  static std::string GetHash(std::string_view strData, std::string_view salt = "");
  static Bytes AddHash(ByteView data, std::string_view salt = "");
  static std::optional<Bytes> CheckRemoveHash(ByteView src, std::string_view salt = "");

  // Decrypt throws FormatError for a blob that is cut or, usually, under another key.
  static Bytes Encrypt(ByteView data, ByteView key);
  static Bytes Encrypt(ByteView data, std::string_view key);
  static Bytes Decrypt(ByteView data, ByteView key);
  static Bytes Decrypt(ByteView data, std::string_view key);

  // With a salted check inside; the key and the salt default to the settings'. A failed check gives nothing.
  using Secret = std::optional<std::string>;
  static Bytes BytesEncrypt(ByteView data, const Secret& key = {}, const Secret& salt = {});
  static std::optional<Bytes> BytesDecrypt(ByteView data, const Secret& key = {}, const Secret& salt = {});

  // The same on a worker thread. The callback runs on the main thread, with nothing when the work failed.
  template <class T>
  using Receiver = Callback<void(std::optional<T>)>;
  static Routine StringToBytesAsync(std::string str, Receiver<Bytes> cb);
  static Routine BytesToStringAsync(Bytes bytes, Receiver<std::string> cb);
  static Routine BytesEncryptAsync(Bytes data, Receiver<Bytes> cb);
  static Routine BytesDecryptAsync(Bytes data, Receiver<Bytes> cb);
  template <class T>
  static Routine TypeToBytesAsync(T value, Receiver<Bytes> cb) {
    return OnWorker<Bytes>("TypeToBytes", [value] { return TypeToBytes(value); }, cb);
  }
  template <class T>
  static Routine BytesToTypeAsync(Bytes bytes, Receiver<T> cb) {
    return OnWorker<T>("BytesToType", [bytes] { return BytesToType<T>(bytes); }, cb);
  }

 private:
  static Routine RunTask(std::string name, std::function<void()> work);

  // The result is shared with the worker, which may outlive a stopped routine.
  template <class T>
  static Routine OnWorker(std::string name, std::function<std::optional<T>()> work, Receiver<T> cb) {
    const auto result = std::make_shared<std::optional<T>>();
    co_await RunTask(name, [result, work] { *result = work(); });
    cb(std::move(*result));
  }
};

}  // namespace Lumo
