/*
 * Installs a file, reads it from local storage and passes its content to a callback. The loads end
 * in TextLoader::readLocal: the byte loads wrap their callback to turn the text into bytes, and
 * JsonLoader parses the text into a record.
 */
#include "resource/loader/file_loaders.h"

#include "core/debug.h"
#include "kits/media/file_system.h"
#include "resource/file_util.h"
#include "resource/mdw_mng.h"
#include "resource/resource_util.h"

namespace Lumo {

RoutineHandle ByteArrayLoader::LoadByteArray(const std::string& pathToBinary, Callback<void(const Bytes&)> onLoad) {
  return StartRoutine(loadByteArray(pathToBinary, onLoad));
}

Routine ByteArrayLoader::loadByteArray(std::string pathToBinary, Callback<void(const Bytes&)> onLoad) {
  // The lambda that wraps onLoad is never empty itself, so loadText could not notice a missing
  // onLoad; hence the test here.
  if (!onLoad) return {};
  return TextLoader::loadText(pathToBinary, Unowned([onLoad](const std::string& text) { onLoad(ToBytes(text)); }));
}

RoutineHandle TextLoader::LoadText(const std::string& pathToText, Callback<void(const std::string&)> onLoad) {
  return StartRoutine(loadText(pathToText, onLoad));
}

Routine ByteArrayLoader::loadCachedByteArray(std::string pathToBinary, Callback<void(const Bytes&)> onLoad) {
  if (!onLoad) return {};
  return TextLoader::readLocal(pathToBinary, Unowned([onLoad](const std::string& text) { onLoad(ToBytes(text)); }));
}

Routine TextLoader::loadText(std::string pathToText, Callback<void(const std::string&)> onLoad) {
  if (pathToText.empty() || !onLoad) co_return;
  // An install that leaves no file shows up in readLocal, whose read then fails and is logged.
  co_await ResourceUtil::CheckInstallCo(pathToText);
  co_await readLocal(pathToText, onLoad);
}

Routine TextLoader::readLocal(std::string pathToText, Callback<void(const std::string&)> onLoad) {
  if (pathToText.empty() || !onLoad) co_return;
  co_await Until(&MdwMng::CanReadFile);
  const auto request = MakeShared<MdwFsLoadFileRequest>(MdwFsBinder(), FileUtil::GetLocalPath(pathToText));
  co_await request;
  if (!request->error.empty()) co_return Debug::LogErrorFormat("{0}\n{1}", request->error, pathToText);
  onLoad(request->bytes);
}

void JsonLoader::Parse(const std::string& path, const std::string& text, const TypeInfo& type, void* record) {
  try {
    Json::ReadValue(type, record, text);
  } catch (const FormatError& error) {
    // A parse that throws may have filled part of the record. Zeroing it gives the null that
    // loadJson tests before it calls onLoad.
    type.Zero(record);
    Debug::LogErrorFormat("{0}\n{1}", error.what(), path);
  }
}

}  // namespace Lumo
