#pragma once

#include "engine/scene/Component.h"

class Bot;

// What the bot does about one kind of screen. Defining a constant of this type enrols it:
// `const Move BURGER(Move::Screen, StackBurger);` with `void StackBurger(Bot& bot, BurgerController& burger)`.
// A move makes one gesture, or none if it finds nothing to do yet. It is asked again for as long as it applies.
class Move {
public:
    // Moves are asked in this order. Those of screens wait while any of the others applies.
    enum Level { Cover, Popup, AnyPopup, Screen };

    // Applies while such a component is active.
    template <typename T>
    Move(Level level, void (*act)(Bot&, T&))
        : Move(
              level, [](Component& component) { return dynamic_cast<T*>(&component) != nullptr; },
              [act](Bot& bot, Component& component) { act(bot, dynamic_cast<T&>(component)); })
    {
    }

    Move(const Move&) = delete;

    static const std::vector<const Move*>& All();

    Level GetLevel() const { return _level; }
    bool AppliesTo(Component& component) const { return _applies(component); }
    void Make(Bot& bot, Component& component) const { _act(bot, component); }

private:
    Move(Level level, bool (*applies)(Component&), std::function<void(Bot&, Component&)> act);

    Level _level;
    bool (*_applies)(Component&);
    std::function<void(Bot&, Component&)> _act;
};

// The move for whatever ends by itself.
template <typename T>
void SitOut(Bot&, T&)
{
}
