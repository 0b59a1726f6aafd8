/*
 * Turns request objects into bodies and response bodies back into objects, through a replaceable
 * protocol. An API serializes first, then starts the connection with its handlers; when that
 * finishes, the body is decoded on a worker and the result delivered. The JSON protocol sends the
 * request itself, the MessagePack one just the contained value, encrypted.
 */
#include "api/plain/basic_api.h"

#include "api/crypto/basic_crypto.h"
#include "base/json.h"
#include "base/message_pack.h"
#include "core/container.h"
#include "engine/routine/workers.h"

namespace Lumo {

std::string DefaultJsonProtocol::SerializeRequest(Value request, Value) const {
  return Json::WriteValue(request.type, request.address);
}

void DefaultJsonProtocol::DeserializeResponse(const std::string& body, const TypeInfo& type, void* response) const {
  // An empty body is no error: the response object keeps the values it had.
  if (!body.empty()) Json::ReadValue(type, response, body);
}

HttpHeaders DefaultJsonProtocol::GetRequestHeaders(const std::string&) const {
  return {{"Content-Type", "application/json; charset=utf-8"}};
}

// The key is read once, so IMsgPackConfig must be bound before this is constructed.
VoskMsgPackProtocol::VoskMsgPackProtocol() : key(DefaultContainer::Resolve<IMsgPackConfig>()->GetCryptKey()) {}

std::string VoskMsgPackProtocol::SerializeRequest(Value, Value contained) const {
  return BasicCrypto::Encrypt(key, AsText(MessagePack::PackValue(contained.type, contained.address)));
}

void VoskMsgPackProtocol::DeserializeResponse(const std::string& body, const TypeInfo& type, void* response) const {
  // Undoes SerializeRequest in reverse order: decrypt, then unpack.
  MessagePack::UnpackValue(type, response, AsBytes(BasicCrypto::Decrypt(key, body)));
}

HttpHeaders VoskMsgPackProtocol::GetRequestHeaders(const std::string&) const {
  return {{"Content-Type", kMsgPackContentType}};
}

std::string BasicAPI::serialize(IConnectionProtocol::Value request, IConnectionProtocol::Value contained,
                                const Callback<>& onCancel) const {
  try {
    return Protocol->SerializeRequest(request, contained);
  } catch (...) {
    // No connection exists yet to report the end, so onCancel is called here before the exception
    // goes on to the caller.
    onCancel();
    throw;
  }
}

Shared<Connection> BasicAPI::start(const Shared<Connection>& connection, const Reader& reader, const OnFailure& onError,
                                   const Callback<>& onCancel) {
  const auto onFinish = [this, reader](const WebRequest& www) { decodeResponse(www, reader); };
  // Handlers are attached before Start, so no outcome can be missed.
  return connection->SetEventHandlers(Guard(onFinish), onError, onCancel)->Start();
}

void BasicAPI::decodeResponse(const WebRequest& www, const Reader& reader) {
  // Shared by both lambdas: the worker fills it on failure, and the completion reads it to choose
  // between OnDeserializeError and delivery.
  const auto failure = MakeShared<std::optional<TelmoHttpException>>();
  // Body and URL are taken now because the connection lets go of its request a frame later,
  // perhaps while the worker is still decoding.
  const auto decode = [protocol = Protocol, body = www.Body(), url = www.Url(), type = reader.type,
                       response = reader.response, failure] {
    try {
      protocol->DeserializeResponse(body, *type, response.get());
    } catch (const std::exception& exception) {
      failure->emplace(TelmoHttpException::Reason::DecodeError, exception.what(), url);
    }
  };
  Workers::Run(decode, Guard([this, deliver = reader.deliver, failure] {
                 *failure ? OnDeserializeError(**failure) : deliver();
               }));
}

BasicAPI* JsonDataAPI::Instance() {
  // Built on the first call and shared from then on; C++ guarantees a single construction even
  // with several threads.
  static BasicAPI api(MakeShared<DefaultJsonProtocol>());
  return &api;
}

}  // namespace Lumo
