// Time-outs and limits of HTTP connections, as bound in the service container.
#pragma once

namespace Lumo {

struct IConnectionConfig {
  virtual ~IConnectionConfig() = default;
  virtual float GetRequestTimeout() const = 0;  // seconds without a sign of life
  virtual int GetConnectMaxRetry() const = 0;
  virtual int GetMaxConcurrentConnection() const = 0;
  virtual int GetMaxConcurrentLocalConnection() const = 0;  // 0 is no limit
  virtual int GetDownloaderBufferSize() const = 0;
};

struct ConnectionDefaultConfig : IConnectionConfig {
  float GetRequestTimeout() const override { return 30; }
  int GetConnectMaxRetry() const override { return 1; }
  int GetMaxConcurrentConnection() const override { return 5; }
  int GetMaxConcurrentLocalConnection() const override { return 0; }
  int GetDownloaderBufferSize() const override { return 0x10000; }
};

}  // namespace Lumo
