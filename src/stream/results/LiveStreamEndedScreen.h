#pragma once

#include "stream/results/ResultScreen.h"

namespace CoreUI {

// The result of a minimart play.
// It makes a post and pays like any other, but leaves the day as it is.
class LiveStreamEndedScreen : public ResultScreen {
public:
    LiveStreamEndedScreen() : ResultScreen(PhotoPostInUi::MiniMart) {}
};

} // namespace CoreUI
