// The API's base URL and its polling and retry limits, as bound in the service container. Times are seconds.
#pragma once

#include <string>

namespace Lumo {

struct IVoskConfig {
  virtual ~IVoskConfig() = default;
  virtual float GetPollingInterval() const = 0;
  virtual int GetPollingTimeout() const = 0;
  virtual int GetMaxRetryCount() const = 0;
  virtual float GetMaxRetryDelay() const = 0;
  virtual std::string GetBaseURL() const = 0;
};

class VoskDefaultConfig : public IVoskConfig {
 public:
  explicit VoskDefaultConfig(std::string url) : baseURL(std::move(url)) {}

  float GetPollingInterval() const override { return 1; }
  int GetPollingTimeout() const override { return 5; }
  int GetMaxRetryCount() const override { return 0; }
  float GetMaxRetryDelay() const override { return 30; }
  std::string GetBaseURL() const override { return baseURL; }

 private:
  std::string baseURL;
};

}  // namespace Lumo
