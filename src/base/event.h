#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace ironwake {

namespace detail {

struct Listener {
    bool IsSubscribed = true;
};

}  // namespace detail

// Keeps one handler subscribed, until the token is reset or destroyed. It may outlive its event.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::weak_ptr<detail::Listener> listener) : _listener(std::move(listener)) {}
    Subscription(Subscription&&) noexcept = default;
    Subscription& operator=(Subscription&& other) noexcept {
        Reset();
        _listener = std::move(other._listener);
        return *this;
    }
    ~Subscription() { Reset(); }

    void Reset() {
        if (const auto listener = _listener.lock()) listener->IsSubscribed = false;
        _listener.reset();
    }

    explicit operator bool() const { return !_listener.expired(); }

private:
    std::weak_ptr<detail::Listener> _listener;
};

// Something that happened, announced to whoever cares. Handlers run in the order in which they subscribed.
// One that subscribes during a raise hears the next raise; one that unsubscribes hears no more.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(const Args&...)>;

    Event() = default;
    Event(Event&&) noexcept = default;
    Event& operator=(Event&&) noexcept = default;

    Subscription Subscribe(Handler handler) { return Subscription(Append(std::move(handler))); }

    // Subscribes for the life of the event: for its owner, or for a handler that holds nothing shorter-lived.
    void Add(Handler handler) { Append(std::move(handler)); }

    void Clear() {
        if (!_listeners) return;
        for (const auto& listener : *_listeners) listener->IsSubscribed = false;
        _listeners.reset();
    }

    bool HasSubscribers() const {
        if (!_listeners) return false;
        for (const auto& listener : *_listeners) {
            if (listener->IsSubscribed) return true;
        }
        return false;
    }

    // A copy of those subscribed now, for a raiser that calls them all whatever the first ones do.
    std::vector<Handler> Handlers() const {
        std::vector<Handler> handlers;
        if (!_listeners) return handlers;
        for (const auto& listener : *_listeners) {
            if (listener->IsSubscribed) handlers.push_back(listener->Call);
        }
        return handlers;
    }

    // A handler may destroy the event. An exception that leaves a handler ends the raise.
    void Raise(const Args&... args) const {
        const auto snapshot = _listeners;
        if (!snapshot) return;
        for (const auto& listener : *snapshot) {
            if (listener->IsSubscribed) listener->Call(args...);
        }
    }

private:
    struct Listener : detail::Listener {
        Handler Call;
    };
    using Listeners = std::vector<std::shared_ptr<Listener>>;

    // The list is replaced rather than changed, so that a raise takes its snapshot without copying.
    std::shared_ptr<Listener> Append(Handler handler) {
        auto listeners = _listeners ? std::make_shared<Listeners>(*_listeners) : std::make_shared<Listeners>();
        std::erase_if(*listeners, [](const auto& listener) { return !listener->IsSubscribed; });
        listeners->push_back(std::make_shared<Listener>());
        listeners->back()->Call = std::move(handler);
        _listeners = listeners;
        return listeners->back();
    }

    std::shared_ptr<const Listeners> _listeners;
};

}  // namespace ironwake
