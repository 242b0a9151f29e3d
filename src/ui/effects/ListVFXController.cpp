/*
 * Drives a list of particle emitters as one, moving, waking and stopping them together.
 */
#include "ui/effects/ListVFXController.h"

#include "engine/content/Fields.h"
#include "engine/render/Particles.h"

namespace CoreUI {

void ListVFXController::Play(const Ref<Node>& parent, bool isLoop)
{
    if (parent) {
        GetNode().SetParent(parent, Keep::Local);
        // Set after the change of parent, because both scale and position are relative to it.
        GetNode().SetScale(1);
        GetBox().SetAnchoredPosition(Vec2(0));
    }
    SetNodeActive(true);
    for (const Ref<Particles>& emitter : ps) {
        // Set on every play, since the last one may have asked for the opposite.
        emitter->loop = isLoop;
        emitter->Play();
    }
}

void ListVFXController::Stop()
{
    for (const Ref<Particles>& emitter : ps)
        emitter->Stop();
    SetNodeActive(false);
}

void ListVFXController::Describe(Fields& fields)
{
    fields("ps", ps);
}

} // namespace CoreUI
