// Plain requests outside the game's API: a protocol turns records into bodies and back, and a worker decodes the
// answer.
#pragma once

#include "api/http/connection.h"
#include "api/transport/vosk_user_info.h"

namespace Lumo {

struct IConnectionProtocol {
  virtual ~IConnectionProtocol() = default;
  // `request` points to a Shared record, which may be null; `contained` is the same inside a request container.
  struct Value {
    const TypeInfo& type;
    const void* address;
  };
  virtual std::string SerializeRequest(Value request, Value contained) const = 0;
  // Runs on a worker. `response` points to a Shared record.
  virtual void DeserializeResponse(const std::string& body, const TypeInfo& type, void* response) const = 0;
  virtual HttpHeaders GetRequestHeaders(const std::string& url) const = 0;
};

struct DefaultJsonProtocol : IConnectionProtocol {
  std::string SerializeRequest(Value request, Value contained) const override;
  void DeserializeResponse(const std::string& body, const TypeInfo& type, void* response) const override;
  HttpHeaders GetRequestHeaders(const std::string& url) const override;
};

// Unlike the game's API it enciphers under the configured key string itself, and its answers have no container.
class VoskMsgPackProtocol : public IConnectionProtocol {
 public:
  VoskMsgPackProtocol();
  std::string SerializeRequest(Value request, Value contained) const override;
  void DeserializeResponse(const std::string& body, const TypeInfo& type, void* response) const override;
  HttpHeaders GetRequestHeaders(const std::string& url) const override;

 private:
  std::string key;
};

class BasicAPI : public Lifetime {
 public:
  template <class Res>
  using OnFinish = Callback<void(const Shared<Res>&)>;
  using OnFailure = Connection::FailureHandler;

  explicit BasicAPI(Shared<IConnectionProtocol> protocol) : Protocol(std::move(protocol)) {}

  template <class Res>
  Shared<Connection> Get(const std::string& url, const OnFinish<Res>& onFinish, const OnFailure& onError = {},
                         const Callback<>& onCancel = {}) {
    return start(GetConnection::Create(url, Protocol->GetRequestHeaders(url)), Reader::For(onFinish), onError,
                 onCancel);
  }

  // A request that cannot be serialised is cancelled, and the failure is thrown.
  template <class Req, class Res>
  Shared<Connection> Post(const std::string& url, const Shared<Req>& request, const OnFinish<Res>& onSuccess,
                          const OnFailure& onError = {}, const Callback<>& onCancel = {}) {
    const VoskReqContainerOf<Req> contained{VoskUserInfo::NewContainer(), request};
    const std::string body =
        serialize({TypeOf<Shared<Req>>(), &request}, {TypeOf<VoskReqContainerOf<Req>>(), &contained}, onCancel);
    return start(PostConnection::Create(url, body, Protocol->GetRequestHeaders(url)), Reader::For(onSuccess), onError,
                 onCancel);
  }

  template <class Res>
  Shared<Connection> Post(const std::string& url, const OnFinish<Res>& onSuccess, const OnFailure& onError = {},
                          const Callback<>& onCancel = {}) {
    return Post<VoskEmptyReq, Res>(url, nullptr, onSuccess, onError, onCancel);
  }

  Shared<IConnectionProtocol> Protocol;
  Event<const TelmoHttpException&> OnDeserializeError;

 private:
  // Where a response is decoded to, and who gets it then.
  struct Reader {
    const TypeInfo* type;
    std::shared_ptr<void> response;
    Callback<> deliver;

    template <class Res>
    static Reader For(const OnFinish<Res>& onFinish) {
      const auto response = std::make_shared<Shared<Res>>();
      return {&TypeOf<Shared<Res>>(), response, Unowned([response, onFinish] { onFinish(*response); })};
    }
  };

  std::string serialize(IConnectionProtocol::Value request, IConnectionProtocol::Value contained,
                        const Callback<>& onCancel) const;
  Shared<Connection> start(const Shared<Connection>& connection, const Reader& reader, const OnFailure& onError,
                           const Callback<>& onCancel);
  void decodeResponse(const WebRequest& www, const Reader& reader);
};

// The process's BasicAPI for JSON: JsonDataAPI::Instance()->Get<Res>(...).
struct JsonDataAPI {
  static BasicAPI* Instance();
};

}  // namespace Lumo
