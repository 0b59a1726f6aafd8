// One HTTP exchange, run by the connection scheduler: it waits its turn, waits for the network, times out when idle and
// turns every failure into a TelmoHttpException. A started connection lives until it has ended, handle or not.
#pragma once

#include <future>
#include <memory>

#include "api/http/telmo_http_exception.h"
#include "base/event.h"
#include "base/shared.h"
#include "engine/net/web_request.h"

namespace Lumo {

class WwwOperation;

class Connection : public std::enable_shared_from_this<Connection> {
 public:
  using RequestHandler = Callback<void(const WebRequest&)>;
  using FailureHandler = Callback<void(const TelmoHttpException&)>;

  Connection(std::string url, HttpHeaders headers);
  virtual ~Connection() = default;

  Shared<Connection> SetEventHandlers(const RequestHandler& onFinish, const FailureHandler& onError,
                                      const Callback<>& onCancel = {}, const RequestHandler& onProgress = {});
  Shared<Connection> AddHeader(const std::string& field, std::string value);
  // Does nothing while it is running.
  Shared<Connection> Start();
  void Cancel();
  // Happens by itself a frame after the end.
  void Close();
  void Reset();
  // Gives the engine request once, then null.
  Shared<WebRequest> DetachWWW();

  bool IsDone() const { return Succeeded || Cancelled || LastError; }
  std::string ToString() const;

  float timeout;  // seconds without a sign of life
  std::string Url;
  HttpHeaders Headers;
  HttpHeaders responseHeaders;
  std::string responseError;
  int ErrorStatusCode = 0;
  Event<const WebRequest&> OnFinish;
  Event<const TelmoHttpException&> OnError;
  Event<> OnCancel;
  Event<const WebRequest&> OnProgress;
  bool Succeeded = false;
  bool Cancelled = false;
  Shared<TelmoHttpException> LastError;
  Shared<WebRequest> www;

 protected:
  virtual Shared<WebRequest> createWWW() = 0;

 private:
  friend class WwwOperation;

  void finish(const WebRequest& request);
  void fail(const TelmoHttpException& failure);
  void cancel();
  void closeOnNextFrame();

  bool detached = false;
  std::weak_ptr<WwwOperation> operation;  // the scheduler owns it, and it owns this connection
};

class GetConnection : public Connection {
 public:
  using Connection::Connection;
  static Shared<Connection> Create(std::string url, HttpHeaders headers = {});

 protected:
  Shared<WebRequest> createWWW() override;
};

class PostConnection : public Connection {
 public:
  PostConnection(std::string url, std::string body, HttpHeaders headers,
                 std::shared_future<HttpHeaders> laterHeaders = {});
  // An empty body goes out as one zero byte. `laterHeaders` are those that a worker is still making.
  static Shared<Connection> Create(std::string url, std::string postData = {}, HttpHeaders headers = {},
                                   std::shared_future<HttpHeaders> laterHeaders = {});

 protected:
  Shared<WebRequest> createWWW() override;

 private:
  std::string postData;
  std::shared_future<HttpHeaders> laterHeaders;
};

// A group of connections that is awaited and cancelled as one.
class ConnectionTask {
 public:
  virtual ~ConnectionTask() = default;
  void Run() { Init(); }
  void Cancel();
  bool IsWorking() const;
  bool IsDone() const { return !IsWorking(); }

 protected:
  virtual void Init() = 0;

  SharedList<Connection> connections;
};

struct UserAgent {
  static inline std::string productName;
  static inline std::string bundleVersion;
  static std::string Text();
};

}  // namespace Lumo
