#pragma once
// Events with ordered subscribers. Subscribe returns the subscription's owner: the handler stays
// subscribed while the owner lives, and the owner's end removes it again (quietly when the event has
// gone first). Copying an event gives an empty one: subscribers belong to the object they subscribed to.
//
//   Engine::Subscription click = button->OnClick.Subscribe([this] { Close(); });
//   subscriptions += game.OnCoinsChanged.Subscribe([this](int coins) { Show(coins); });
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Engine {

namespace Detail {
// What a subscription needs of its event, whatever the event's arguments.
class EventCore {
public:
    virtual ~EventCore() = default;
    virtual void Remove(uint64_t token) = 0;
};
}  // namespace Detail

// One handler's place on one event. Move-only; ends the subscription when it dies or is reset.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    Subscription(std::weak_ptr<Detail::EventCore> subscribedTo, uint64_t handlerToken)
        : event(std::move(subscribedTo)), token(handlerToken) {}
    Subscription(Subscription&& other) noexcept
        : event(std::move(other.event)), token(std::exchange(other.token, 0)) {}
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            Reset();
            event = std::move(other.event);
            token = std::exchange(other.token, 0);
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { Reset(); }

    // Unsubscribes now; nothing happens when the event has already gone.
    void Reset() {
        if (token == 0) return;
        if (auto core = event.lock()) core->Remove(token);
        event.reset();
        token = 0;
    }
    // Still subscribed: reset neither by its owner nor by the event's end or Clear.
    bool Active() const { return token != 0 && !event.expired(); }

private:
    std::weak_ptr<Detail::EventCore> event;
    uint64_t token = 0;
};

// Subscriptions of one follower, ended together when it drops them or goes. Move-only like each of them.
class Subscriptions {
public:
    Subscriptions() = default;
    Subscriptions(Subscriptions&&) noexcept = default;
    Subscriptions& operator=(Subscriptions&&) noexcept = default;
    ~Subscriptions() { Clear(); }

    Subscriptions& operator+=(Subscription subscription) {
        owned.push_back(std::move(subscription));
        return *this;
    }
    bool Empty() const { return owned.empty(); }
    // Unsubscribes all, the latest first.
    void Clear() {
        while (!owned.empty()) owned.pop_back();
    }

private:
    std::vector<Subscription> owned;
};

template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) {}
    Event& operator=(const Event&) { return *this; }

    Subscription Subscribe(Handler handler) {
        if (!core) core = std::make_shared<Core>();
        const uint64_t token = ++core->lastToken;
        core->handlers.push_back({token, std::move(handler)});
        return Subscription(core, token);
    }
    Subscription operator+=(Handler handler) { return Subscribe(std::move(handler)); }
    // Ends every subscription: their owners find them gone.
    void Clear() {
        if (!core) return;
        for (auto& h : core->handlers) h.token = 0;
        if (core->raising == 0) core->handlers.clear();
        core.reset();  // the owners' weak references expire with it
    }
    bool HasSubscribers() const {
        if (core)
            for (auto& h : core->handlers)
                if (h.token != 0) return true;
        return false;
    }
    // Calls each subscriber in subscription order. Subscribers added while raising wait for the next raise.
    void Raise(Args... args) {
        if (!core) return;
        std::shared_ptr<Core> raised = core;  // a handler may clear the event or end its owner
        const RaiseScope scope(*raised);
        const size_t n = raised->handlers.size();
        for (size_t i = 0; i < n; ++i)
            if (raised->handlers[i].token != 0) {
                Handler copy = raised->handlers[i].handler;  // the subscriber may unsubscribe itself
                copy(args...);
            }
    }
    void operator()(Args... args) { Raise(args...); }

private:
    struct Entry {
        uint64_t token;
        Handler handler;
    };
    struct Core final : Detail::EventCore {
        void Remove(uint64_t token) override {
            for (auto& h : handlers)
                if (h.token == token) h.token = 0;  // removed for good; compacted when not raising
            if (raising == 0) Compact();
        }
        void Compact() {
            std::erase_if(handlers, [](const Entry& e) { return e.token == 0; });
        }
        std::vector<Entry> handlers;
        uint64_t lastToken = 0;
        int raising = 0;
    };
    // Counts a raise in progress, also when a handler throws out of it.
    struct RaiseScope {
        explicit RaiseScope(Core& raised) : core(raised) { ++core.raising; }
        ~RaiseScope() {
            if (--core.raising == 0) core.Compact();
        }
        RaiseScope(const RaiseScope&) = delete;
        RaiseScope& operator=(const RaiseScope&) = delete;
        Core& core;
    };
    std::shared_ptr<Core> core;
};

}  // namespace Engine
