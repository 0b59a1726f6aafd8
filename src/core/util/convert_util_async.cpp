/*
 * Offers the byte conversions as routines: each wraps its synchronous twin in a closure, which
 * OnWorker passes through RunTask to the task manager before it calls back.
 */
#include "core/util/convert_util.h"
#include "resource/task/thread_mng.h"

namespace Lumo {

Routine ConvertUtil::RunTask(std::string name, std::function<void()> work) {
  return ThreadMng::Instance()->TaskCo(name, work);
}

Routine ConvertUtil::StringToBytesAsync(std::string str, Receiver<Bytes> cb) {
  return OnWorker<Bytes>("StringToBytes", [str] { return StringToBytes(str); }, cb);
}

Routine ConvertUtil::BytesToStringAsync(Bytes bytes, Receiver<std::string> cb) {
  return OnWorker<std::string>("BytesToString", [bytes] { return BytesToString(bytes); }, cb);
}

Routine ConvertUtil::BytesEncryptAsync(Bytes data, Receiver<Bytes> cb) {
  return OnWorker<Bytes>("BytesEncrypt", [data] { return BytesEncrypt(data); }, cb);
}

Routine ConvertUtil::BytesDecryptAsync(Bytes data, Receiver<Bytes> cb) {
  // The closure already returns an optional, so a failed hash check reaches the callback as
  // nothing.
  return OnWorker<Bytes>("BytesDecrypt", [data] { return BytesDecrypt(data); }, cb);
}

}  // namespace Lumo
