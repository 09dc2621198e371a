/*
 * Turns the request queue's events into message boxes and a maintenance countdown. Start
 * subscribes the handlers. Failed replies, definition updates, shared logic exceptions and
 * maintenance all end in ShowCritical, where the _criticalError flag lets only the first through.
 * OnConnectionRestored takes the announced maintenance time from an OK reply, and Update then
 * compares it with the shared clock. RequestServerDefs stands apart: it is a check that writes its
 * findings to the log.
 */
#include "server/link/request_queue_event_processor.h"

#include "base/format.h"
#include "base/log.h"
#include "engine/assets/component_type.h"
#include "engine/platform/device.h"
#include "foundation/config/config.h"
#include "foundation/core/format/clock_format.h"
#include "foundation/localization/localized_string.h"
#include "serialization/json_walker.h"
#include "serialization/message_pack.h"
#include "server/link/request_queue.h"
#include "server/link/shared_time.h"
#include "shared_logic/client/command_processor.h"
#include "shared_logic/definitions/definitions.h"

namespace ironwake {

REGISTER_COMPONENT(RequestQueueEventProcessor);

namespace {

using LocalizedString::GetValue;

// The token and the session id would let a reader of the log act as the player.
std::string WithoutSecrets(const Response& response) {
    Json text = ToJson(response);
    std::erase_if(text.Members(),
                  [](const auto& member) { return member.first == "Token" || member.first == "SessionId"; });
    return text.Dump();
}

void LogHashMismatch(const std::string& debugInfo) {
    try {
        // Both states are decoded before either is logged, so text that does not fit leaves
        // neither in the log.
        const auto info = FromJson<HashMismatchInfo>(Json::Parse(debugInfo));
        Log::Info("Server state: {}", info.Server);
        Log::Info("Client state: {}", info.Client);
    } catch (const SerializationError&) {
        // The box is shown all the same.
    }
}

// For outcomes that leave the player nothing to go on with. The notices built without it keep
// CantClose false, though ShowCritical freezes the queue for them as well.
ServerNotice FinalNotice(std::string_view captionKey, std::string description) {
    return {.Caption = GetValue(captionKey), .Description = std::move(description), .CantClose = true};
}

ServerNotice MaintenanceNotice() {
    return FinalNotice("SystemServerMaintenanceCaption", GetValue("SystemServerMaintenanceDescription"));
}

// Tables differ in their row types; as Json they share one type and can be compared with a plain
// !=.
std::map<std::string, Json> TablesAsJson(const Definitions& definitions) {
    std::map<std::string, Json> tables;
    Definitions::Tables(definitions, [&](std::string_view, std::string_view name, const auto& table) {
        Json::Array rows;
        for (const auto& row : table) rows.push_back(ToJson(row));
        tables.emplace(name, std::move(rows));
    });
    return tables;
}

}  // namespace

// Measured on the shared clock, not the device's. With a beginning at 12:00 it gives two minutes
// at 11:58 and minus one minute at 12:01; Update relies on that negative value.
std::optional<TimeSpan> RequestQueueEventProcessor::TimeToMaintenance() const {
    if (!_maintenanceBeginTimestamp) return std::nullopt;
    return *_maintenanceBeginTimestamp - _sharedTime->Now();
}

void RequestQueueEventProcessor::RequestServerDefs() {
    if (!_clientDefinitions) {
        return Log::Error(
            "Please register IGameDefinitions in ContainerHolder.Container. Use something like that: "
            "container.RegisterCustom<IGameDefinitions>(() => container.Resolve<DefinitionsContainer>().Defs);");
    }
    // Runs when the reply arrives, and not at all in offline mode, where SendRequest queues
    // nothing. The server's tables are built up from empty Definitions, so nothing of the client's
    // can hide a difference.
    const auto compare = [this](const Response&, const DataCollection& body) {
        Definitions server;
        DefinitionsUtils::UpdateDefinitions(MessagePack::Deserialize<DefsData>(body.Data), server);
        const std::map<std::string, Json> theirs = TablesAsJson(server);
        for (const auto& [name, ours] : TablesAsJson(*_clientDefinitions)) {
            // at() relies on both maps having the same names, which come from the same
            // Definitions::Tables. An exception that leaves this callback is caught and logged in
            // RequestQueue::Complete.
            if (ours != theirs.at(name)) Log::Error("Definitions '{0}' are different on client and server", name);
        }
    };
    _requestQueue->SendRequest("DefsRequest", {.DefsRequest = DefsRequest()}, Callback(compare));
}

void RequestQueueEventProcessor::Start() {
    // Offline no request is ever queued, so there is nothing to subscribe to.
    if (_config->UseLocalState) return SetEnabled(false);

    WhileAlive(_requestQueue->OnFailed, &RequestQueueEventProcessor::OnFailedRequest);
    // OnConnectionWarning gets no handler here, so a lost connection opens no box while the game
    // can play on offline.
    WhileAlive(_requestQueue->OnConnectionProblem, &RequestQueueEventProcessor::OnConnectionProblem);
    // Raised for each OK reply, not just the first after a failure, so the handler must do no harm
    // when nothing was wrong.
    WhileAlive(_requestQueue->OnComplete,
               [this](const Response& response, const DataCollection&) { OnConnectionRestored(response); });
    WhileAlive(_requestQueue->OnDefUpdate, &RequestQueueEventProcessor::OnDefsUpdated);
    WhileAlive(OnSharedLogicExceptionEvent(), &RequestQueueEventProcessor::OnSharedLogicException);
}

void RequestQueueEventProcessor::Update() {
    const std::optional<TimeSpan> timeLeft = TimeToMaintenance();
    if (!timeLeft) return;
    // Exactly zero still shows the countdown; the box comes once the time is past.
    if (timeLeft->Ticks >= 0)
        return _dialogs->ShowStatus(GetValue("SystemMaintenanceBeginsIn", FormatTime::Format(*timeLeft)));

    // Reached again on later frames, as the time stays past; ShowCritical turns the repeats away.
    ShowCritical(MaintenanceNotice());
    _dialogs->HideStatus();
}

void RequestQueueEventProcessor::OnFailedRequest(const Response& response, const std::exception& exception) {
    // Logged before the check below, so a failure that gets no box still leaves a trace.
    Log::Warning("TaskInitRequestQueue: {} {}", WithoutSecrets(response), Json(exception.what()).Dump());
    if (_criticalError) return;
    if (response.ResponseCode == ResponseCode::HASH_CHECK_FAILED) LogHashMismatch(response.DebugInfo);
    ShowCritical(NoticeFor(response, exception));
}

void RequestQueueEventProcessor::OnSharedLogicException(const std::string& message) {
    ShowCritical({.Caption = GetValue("SystemErrorException"), .Description = message});
}

void RequestQueueEventProcessor::OnDefsUpdated() {
    // RequestQueue raises this in the middle of reading a reply. The freeze therefore does not
    // cost that reply its completion; it holds back the requests after it.
    ShowCritical({.Caption = GetValue("SystemDefinitionsUpdateCaption"),
                  .Description = GetValue("SystemDefinitionsUpdateDescription"),
                  .IsRoutine = true});
}

void RequestQueueEventProcessor::OnConnectionProblem() {
    // The queue reports a problem again with each failure from the third on, and without this
    // check boxes would pile up. Once the player has closed the box the reference is false, and
    // the next failure opens a new one.
    if (_connectionProblemMessageBox) return;
    _connectionProblemMessageBox = _dialogs->ShowMessageBox({
        .Caption = GetValue("SystemConnectionProblemCaption"),
        .Description = GetValue("SystemConnectionProblemDescription"),
        .ButtonALabel = GetValue("SystemConnectionProblemRetry"),
        .ButtonAAction = Callback([this] {
            _requestQueue->TryToConnectImmediately();
            // The failure count is not reset by the button, so if the next attempt fails too, the
            // box comes back.
            CloseConnectionProblemMessage();
        }),
    });
}

void RequestQueueEventProcessor::OnConnectionRestored(const Response& response) {
    // A reply whose timestamp is zero or out of range changes nothing, so a time announced earlier
    // stands.
    if (const DateTime begin{response.MaintenanceTimestamp}; begin.Ticks > 0 && begin.IsInRange()) {
        _maintenanceBeginTimestamp = begin;
        // The dereference is valid because the beginning has just been set. Here zero time left
        // already counts as begun.
        if (const TimeSpan timeLeft = *TimeToMaintenance(); timeLeft.Ticks > 0) {
            Log::Info("Maintenance begin in {}", timeLeft.ToString());
        } else {
            ShowCritical(MaintenanceNotice());
        }
    }
    CloseConnectionProblemMessage();
}

ServerNotice RequestQueueEventProcessor::NoticeFor(const Response& response, const std::exception& exception) const {
    switch (response.ResponseCode) {
        case ResponseCode::HASH_CHECK_FAILED:
            return FinalNotice("SystemErrorHashMismatch", GetValue("SystemErrorHashMismatchDescription"));
        // Both codes share one text; the code's name in brackets tells them apart.
        case ResponseCode::LOST_COMMANDS:
        case ResponseCode::WRONG_SESSION:
            return FinalNotice("SystemServerErrorProcessingRequest", GetValue("SystemServerErrorWrongSession") + " (" +
                                                                         EnumName(response.ResponseCode) + ")");
        case ResponseCode::WRONG_CLIENT_VERSION: return OldVersionNotice();
        case ResponseCode::SERVER_MAINTENANCE: return MaintenanceNotice();
        case ResponseCode::BANNED: return BannedNotice(response.DebugInfo);
        // Other codes, WRONG_REQUEST_SERIAL_NUMBER among them, show the text of the exception that
        // RequestQueue::Reject raised.
        default: return {.Caption = GetValue("SystemServerErrorProcessingRequest"), .Description = exception.what()};
    }
}

ServerNotice RequestQueueEventProcessor::OldVersionNotice() const {
    ServerNotice notice = FinalNotice("SystemErrorWrongVersionCaption", GetValue("SystemErrorWrongVersionAndroid"));
    notice.ShowIdentity = true;
    // Without a configured address the box has no button. The action holds its own copy of the
    // address, since it may be pressed long after this method has returned.
    if (const std::string storePage = _config->AndroidMarketUrl; !storePage.empty()) {
        notice.ButtonALabel = GetValue("SystemErrorWrongVersionUpdate");
        notice.ButtonAAction = [storePage] { Global<Device>().OpenUrl(storePage); };
    }
    return notice;
}

ServerNotice RequestQueueEventProcessor::BannedNotice(const std::string& reason) const {
    // The reason is the reply's DebugInfo. When it is empty, a text made for that case is chosen.
    const std::string text = GetValue(reason.empty() ? "SystemUserBannedNoReasonDesc" : "SystemUserBannedDesc", reason);
    return FinalNotice("SystemUserBannedCaption", text + "\nID=" + _requestQueue->PlayerId().ToString() + ".");
}

void RequestQueueEventProcessor::ShowCritical(const ServerNotice& notice) {
    // The flag is set before anything else happens, so a call made while the queue freezes or the
    // box opens is already turned away.
    if (std::exchange(_criticalError, true)) return;
    _requestQueue->Freeze();
    _dialogs->ShowMessageBox(notice);
}

void RequestQueueEventProcessor::CloseConnectionProblemMessage() {
    // The member is emptied before the box is closed, so a second call finds nothing to close. A
    // box the player has already closed gives a false reference and is skipped.
    if (const Ref<SceneObject> box = std::exchange(_connectionProblemMessageBox, nullptr))
        _dialogs->CloseMessageBox(*box);
}

}  // namespace ironwake
