#pragma once
/// \file
/// The holder of an event handler, shared by every object of the layer that
/// has events.

#include <memory>
#include <utility>

namespace Tessamar {

/// An event of a control: holds a handler (a callable of the event's handler
/// type, Function) or nothing, and is assigned, tested and called as the
/// handler itself would be. It takes the room of one pointer until a handler
/// is assigned: a control has many events, and few are used.
template<class Function>
class TEvent
{
public:
    /// An event without a handler.
    TEvent() = default;
    /// Copies hold copies of the handler.
    ///@{
    TEvent(const TEvent &other) : FHandler(other.FHandler ? std::make_unique<Function>(*other.FHandler) : nullptr) {}
    TEvent(TEvent &&other) noexcept = default;
    TEvent &operator=(const TEvent &other)
    {
        if (this != &other)
            FHandler = other.FHandler ? std::make_unique<Function>(*other.FHandler) : nullptr;
        return *this;
    }
    TEvent &operator=(TEvent &&other) noexcept = default;
    ///@}
    /// An empty handler (or nullptr) leaves the event unassigned.
    ///@{
    TEvent &operator=(Function handler)
    {
        if (handler)
            FHandler = std::make_unique<Function>(std::move(handler));
        else
            FHandler.reset();
        return *this;
    }
    explicit operator bool() const { return FHandler != nullptr; }
    ///@}
    /// The handler, or an empty one.
    operator Function() const { return FHandler ? *FHandler : Function(); }
    /// Calls the handler; an unassigned event does nothing. (A handler type
    /// made from an event, as std::function would wrap it, stays safe so.)
    template<class... Arguments>
    void operator()(Arguments &&...arguments) const
    {
        if (FHandler)
            (*FHandler)(std::forward<Arguments>(arguments)...);
    }

private:
    std::unique_ptr<Function> FHandler;
};

} // namespace Tessamar
