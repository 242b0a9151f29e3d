#pragma once

namespace CoreUI {

// Tells the analytics and attribution services how far a new player gets. Later levels are not reported.
class LevelEvents {
public:
    void PushStartLevelEvent(int level) const;
    void PushWinLevelEvent(int level) const;
    void PushCompletedLevelAttribution(int level) const;
};

} // namespace CoreUI
