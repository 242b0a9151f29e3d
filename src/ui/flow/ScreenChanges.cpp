/*
 * Passes a transition's two actions on to `transitionUi`, which must be set first.
 */
#include "ui/flow/ScreenChanges.h"

#include "ui/flow/TransitionUiScreen.h"

namespace CoreUI {

void ScreenChanges::RunTransition(const Action& actionOnStay, const Action& actionOnComplete)
{
    transitionUi->RunTransition(actionOnStay, actionOnComplete);
}

} // namespace CoreUI
