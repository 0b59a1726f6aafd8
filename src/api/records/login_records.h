// The login call: the device's description goes up, the session comes back.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "api/records/api_endpoint.h"
#include "api/records/containers.h"
#include "api/records/user_status.h"
#include "base/record.h"

namespace Lumo {

enum class OsType { iOS = 1, Android = 2, PC = 99 };
enum class StoreType { Apple = 1, Google = 2, KDDI = 3, None = 99 };

struct UserStatusReq {
  std::string appVersion;
  std::optional<std::string> urlParam;
  std::string deviceModel;
  OsType osType = OsType::Android;
  std::string osVersion;
  int graphicsDeviceId = 0;
  int graphicsDeviceVendorId = 0;
  int processorCount = 0;
  std::string processorType;
  int supportedRenderTargetCount = 1;
  bool supports3DTextures = false;
  bool supportsAccelerometer = false;
  bool supportsComputeShaders = false;
  bool supportsGyroscope = false;
  bool supportsImageEffects = false;
  bool supportsInstancing = false;
  bool supportsLocationService = true;
  bool supportsRenderTextures = true;
  bool supportsRenderToCubemap = false;
  bool supportsShadows = false;
  bool supportsSparseTextures = false;
  int supportsStencil = 1;
  bool supportsVibration = false;
};

// Its fields travel between those of its base, so the list names them all.
struct LoginReq : UserStatusReq {
  StoreType storeType = StoreType::Google;
  std::optional<std::string> uuid;  // never set: the container carries it
  int xuid = 0;
};
LUMO_RECORD(LoginReq, void, appVersion, urlParam, deviceModel, osType, osVersion, storeType, graphicsDeviceId,
            graphicsDeviceVendorId, processorCount, processorType, supportedRenderTargetCount, supports3DTextures,
            supportsAccelerometer, supportsComputeShaders, supportsGyroscope, supportsImageEffects, supportsInstancing,
            supportsLocationService, supportsRenderTextures, supportsRenderToCubemap, supportsShadows,
            supportsSparseTextures, supportsStencil, supportsVibration, uuid, xuid);

struct LoginRes {
  std::string sessionId;
  uint32_t userId = 0;
  EUserStatus status = EUserStatus::UnknownUserStatus;
  BanType banType = BanType::None;
  int isAvailableVersion = 0;  // 0: this version of the application may no longer be used
};
LUMO_RECORD(LoginRes, void, sessionId, userId, status, banType, isAvailableVersion);

struct DevPrepareUserRequest {
  std::string uuid;
  uint32_t userId = 0;
};
LUMO_RECORD(DevPrepareUserRequest, void, uuid, userId);

// The endpoints of these records.
namespace Endpoints {
#include "api/records/login_endpoints.def"

}  // namespace Endpoints

}  // namespace Lumo
