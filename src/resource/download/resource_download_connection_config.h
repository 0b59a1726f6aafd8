// The connection settings that the master-data reload binds while it runs.
#pragma once

#include "api/http/connection_config.h"

namespace Lumo {

struct ResourceDownloadConnectionConfig : ConnectionDefaultConfig {
  float GetRequestTimeout() const override { return 360; }
};

}  // namespace Lumo
