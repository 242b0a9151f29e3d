/*
 * Reduces what decides whether a component runs to one flag and tells its hooks when that flag
 * flips. SetEnabled, Remove, waking and changes in the node's tree lead to RefreshActive, which
 * acts only on a difference. Timers are small coroutines given to Start, which lists them with the
 * component so that StopRoutines can reach them.
 */
#include "engine/scene/Component.h"

#include "engine/base/Names.h"
#include "engine/scene/Box.h"
#include "engine/scene/Scene.h"

#include <stdexcept>

namespace {

Routine RunAfterSeconds(Wait (*wait)(float), float seconds, Action action)
{
    if (seconds > 0)
        co_await wait(seconds);
    action();
}

Routine RunAfterFrameEnds(int count, Action action)
{
    for (int i = 0; i < count; ++i)
        co_await Wait::FrameEnd();
    action();
}

} // namespace

Box& Component::GetBox() const
{
    Box* box = _node->AsBox();
    if (!box)
        throw std::logic_error(std::string(GetTypeName()) + " needs a box, but \"" + _node->Name() + "\" is not one");
    return *box;
}

std::string_view Component::GetTypeName() const
{
    return TypeName(typeid(*this));
}

void Component::SetEnabled(bool enabled)
{
    _enabled = enabled;
    RefreshActive();
}

void Component::SetNodeActive(bool active) const
{
    _node->SetActive(active);
}

bool Component::IsNodeActive() const
{
    return _node->IsActive();
}

void Component::Remove()
{
    // OnDisable runs while handles to the component still work, so this comes before Expire.
    SetEnabled(false);
    // OnDisable may have removed it already.
    if (!IsAlive())
        return;
    StopRoutines();
    Expire();
    _node->RemoveComponent(*this);
}

RoutineHandle Component::Start(Routine routine)
{
    // It is the node that counts: a disabled component on an active node can still start routines.
    if (!IsAlive() || !_node->IsActiveInTree())
        return {};
    return RoutineHandle::Start(std::move(routine), *this, _routines);
}

void Component::StopRoutines()
{
    for (const RoutineHandle& routine : _routines)
        routine.Stop();
    _routines.clear();
}

RoutineHandle Component::After(float seconds, Action action)
{
    return Start(RunAfterSeconds(Wait::Seconds, seconds, std::move(action)));
}

RoutineHandle Component::AfterRealTime(float seconds, Action action)
{
    return Start(RunAfterSeconds(Wait::RealSeconds, seconds, std::move(action)));
}

RoutineHandle Component::AfterFrameEnds(int count, Action action)
{
    return Start(RunAfterFrameEnds(count, std::move(action)));
}

void Component::Run(Hook hook)
{
    try {
        (this->*hook)();
    } catch (...) {
        // The exception ends here, so the caller's loop goes on to the other components.
        LogCaughtException(std::string(GetTypeName()) + " on \"" + _node->Name() + "\"");
    }
}

void Component::RefreshActive()
{
    // _awake holds OnEnable back until OnCreate has had its turn.
    const bool active = _awake && _enabled && IsAlive() && _node->IsActiveInTree();
    if (active == _active)
        return;
    // Stored before the hook, so a hook that calls Remove or SetEnabled compares with the new
    // state.
    _active = active;
    if (active)
        Scene::Current().Activate(*this);
    else
        Scene::Current().Deactivate(*this);
    Run(active ? &Component::OnEnable : &Component::OnDisable);
}
