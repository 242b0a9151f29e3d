#pragma once

#include "engine/base/Object.h"

#include <functional>
#include <string_view>
#include <vector>

// Logs the exception being handled. Every hook and callback ends in this, so one fault never stops the game.
void LogCaughtException(std::string_view where);

template <typename Work>
void RunGuarded(std::string_view where, Work work)
{
    try {
        work();
    } catch (...) {
        LogCaughtException(where);
    }
}

// A function tied to an owner: `{this, [this] { ... }}` or `{this, &Screen::OnClickBtnBack}`.
// Calling it does nothing when it is empty or the owner is gone, and never throws.
template <typename... Args>
class Callback {
public:
    Callback() = default;

    template <typename Owner, typename Function>
    Callback(Owner* owner, Function function) : _lifeline(owner->GetLifeline())
    {
        if constexpr (std::is_member_function_pointer_v<Function>)
            _function = [owner, function](Args... args) { (owner->*function)(args...); };
        else
            _function = std::move(function);
    }

    // A lambda that captures nothing cannot dangle, so it needs no owner.
    template <std::convertible_to<void (*)(Args...)> Function>
    Callback(Function function) : _function(function)
    {
    }

    explicit operator bool() const { return _function && (!_lifeline || *_lifeline); }
    bool IsOwnedBy(const Object& owner) const { return _lifeline == owner.GetLifeline(); }

    void operator()(Args... args) const { TryCall(args...); }

    // The same, telling whether it ran through: false when it threw, which is logged as ever.
    bool TryCall(Args... args) const
    {
        if (!*this)
            return true;
        try {
            // A copy, because the function may overwrite the callback that holds it.
            const auto function = _function;
            function(args...);
            return true;
        } catch (...) {
            LogCaughtException("a callback");
            return false;
        }
    }

private:
    Lifeline _lifeline;
    std::function<void(Args...)> _function;
};

using Action = Callback<>;

// A list of callbacks, called in the order they were connected.
// A listener leaves with its owner; listeners may connect and disconnect while being called.
template <typename... Args>
class Signal {
public:
    void Connect(Callback<Args...> listener)
    {
        std::erase_if(_listeners, [](const auto& other) { return !other; });
        _listeners.push_back(std::move(listener));
    }

    template <typename Owner, typename Function>
    void Connect(Owner* owner, Function function)
    {
        Connect({owner, std::move(function)});
    }

    void Disconnect(const Object& owner)
    {
        std::erase_if(_listeners, [&](const auto& listener) { return listener.IsOwnedBy(owner); });
    }

    void Emit(Args... args) const
    {
        const auto listeners = _listeners;
        for (const auto& listener : listeners)
            listener(args...);
    }

private:
    std::vector<Callback<Args...>> _listeners;
};

// Raised after each failure that `LogCaughtException` logs, so that the game can see that the player is not left
// with nothing to do. A failure of a listener is only logged.
Signal<>& CaughtFailures();
