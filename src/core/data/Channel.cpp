/*
 * Reads and updates the stored counts of followers, viewers and hearts. Channel-wide counts are
 * members, while the counts of a post are reached through a key built on demand.
 */
#include "core/data/Channel.h"

#include "engine/base/Random.h"

#include <fmt/core.h>

namespace DataCore {

namespace {

constexpr int FIRST_FOLLOWERS = 8;
constexpr int FOLLOWERS_PER_POST = 6;

// Post 3 with "HEART" gives a key ending in "_3_HEART". Readers and writers both come through
// here, so their keys agree; changing the format would orphan saved counts.
StoredInt PostNumber(int post, std::string_view what)
{
    return {fmt::format("{}_{}_{}", CONFIG::KEY_GAMEPLAY_NUMBER, post, what), 0, 0, StoredInt::MAX_AMOUNT};
}

} // namespace

void Channel::AddNumberFollowers()
{
    // From zero, successive calls give 8, 14, 20.
    NumberFollowers.Add(NumberFollowers.Get() == 0 ? FIRST_FOLLOWERS : FOLLOWERS_PER_POST);
}

int Channel::NumberViewers()
{
    if (_viewers.Get() == NOT_DRAWN)
        _viewers.Set(Random::Int(1000, 1500));
    return _viewers.Get();
}

void Channel::SetNewNumberViewers()
{
    // Read through NumberViewers so that a first audience is drawn if needed; otherwise the growth
    // would be added to the NOT_DRAWN marker.
    const int viewers = NumberViewers();
    _viewers.Set(viewers + Random::Int(100, 300));
}

int Channel::GetNumberHeartsEachGamePlay(int gamePlayIndex) const
{
    return PostNumber(gamePlayIndex, "HEART").Get();
}

int Channel::GetNumberViewersEachGamePlay(int gamePlayIndex) const
{
    return PostNumber(gamePlayIndex, "VIEWER").Get();
}

void Channel::SaveNumberHeartsEachGamePlay(int gamePlayIndex, int numberHearts)
{
    PostNumber(gamePlayIndex, "HEART").Set(numberHearts);
}

void Channel::SaveNumberViewersEachGamePlay(int gamePlayIndex, int numberViewers)
{
    PostNumber(gamePlayIndex, "VIEWER").Set(numberViewers);
}

} // namespace DataCore
