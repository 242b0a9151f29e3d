/*
 * Turns a level number into an event name and sends it if the level is in range. No record is
 * kept, so a repeated call sends again.
 */
#include "ui/flow/LevelEvents.h"

#include "sdk/SDKManager.h"

#include <fmt/core.h>

namespace CoreUI {

namespace {

constexpr int LAST_TRACKED_LEVEL = 100;
constexpr int LAST_ATTRIBUTED_LEVEL = 200;

void Track(std::string_view what, int level)
{
    // Level 7 gives "start_level_007"; level 101 sends nothing.
    if (level <= LAST_TRACKED_LEVEL)
        KestovaSDK::SDKManager::AddTrackingEvent(fmt::format("{}_level_{:03}", what, level));
}

} // namespace

void LevelEvents::PushStartLevelEvent(int level) const
{
    Track("start", level);
}

void LevelEvents::PushWinLevelEvent(int level) const
{
    Track("win", level);
}

void LevelEvents::PushCompletedLevelAttribution(int level) const
{
    // Unlike the tracked names these are not padded: "completed_level_7".
    if (level >= 1 && level <= LAST_ATTRIBUTED_LEVEL)
        KestovaSDK::SDKManager::PushAttributionEvent(fmt::format("completed_level_{}", level));
}

} // namespace CoreUI
