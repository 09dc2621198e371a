#pragma once

#include <optional>

#include "base/date_time.h"
#include "engine/scene/component.h"
#include "foundation/core/di/injected.h"
#include "server/link/server_dialogs.h"

namespace ironwake {

class Config;
class Definitions;
class RequestQueue;
class SharedTime;
struct Response;

// Tells the player what has gone wrong with the server. A lost connection brings a box that goes when the
// connection returns; anything worse freezes the request queue for the rest of the run, and only the first such
// outcome shows its box.
class RequestQueueEventProcessor final : public Component {
public:
    bool CriticalError() const { return _criticalError; }

    // Absent while no maintenance is announced.
    std::optional<TimeSpan> TimeToMaintenance() const;

    // Fetches the server's tables, and logs each one that differs from ours.
    void RequestServerDefs();

private:
    void Start() override;
    void Update() override;

    void OnFailedRequest(const Response& response, const std::exception& exception);
    void OnSharedLogicException(const std::string& message);
    void OnDefsUpdated();
    void OnConnectionProblem();
    void OnConnectionRestored(const Response& response);

    ServerNotice NoticeFor(const Response& response, const std::exception& exception) const;
    ServerNotice OldVersionNotice() const;
    ServerNotice BannedNotice(const std::string& reason) const;
    void ShowCritical(const ServerNotice& notice);
    void CloseConnectionProblemMessage();

    Injected<RequestQueue> _requestQueue;
    Injected<Config> _config;
    Injected<IServerDialogs> _dialogs;
    Injected<SharedTime> _sharedTime;
    Injected<Definitions> _clientDefinitions;
    Ref<SceneObject> _connectionProblemMessageBox;
    std::optional<DateTime> _maintenanceBeginTimestamp;
    bool _criticalError = false;
};

}  // namespace ironwake
