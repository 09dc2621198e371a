#pragma once

#include <string_view>

#include "base/log.h"
#include "engine/scene/time.h"

// Information lines for chasing a fault.

namespace ironwake {

inline void FrameLog(std::string_view message) {
    Log::Info("### frame: {},  {}", Time::Frame(), message);
}

namespace LogUtils {

inline void FrameLog(std::string_view message) {
    Log::Info("{} >> {}", Time::Frame(), message);
}

}  // namespace LogUtils

namespace PhotonDebugLog {

// The tag of lines about the connection to the real-time servers.
inline constexpr std::string_view kConnection = "PhotonConnection";

inline void Log(std::string_view tag, std::string_view message) {
    Log::Info("{}: {}", tag, message);
}

}  // namespace PhotonDebugLog
}  // namespace ironwake
