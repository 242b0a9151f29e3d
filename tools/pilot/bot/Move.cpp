/*
 * Holds the one list of moves, which each `Move` joins as it is constructed.
 */
#include "pilot/bot/Move.h"

#include <algorithm>

namespace {

std::vector<const Move*>& Enrolled()
{
    // Made on first use, so constants in other source files can enrol in whatever order they are
    // initialised.
    static std::vector<const Move*> moves;
    return moves;
}

} // namespace

Move::Move(Level level, bool (*applies)(Component&), std::function<void(Bot&, Component&)> act)
    : _level(level), _applies(applies), _act(std::move(act))
{
    Enrolled().insert(std::ranges::upper_bound(Enrolled(), level, {}, &Move::GetLevel), this);
}

const std::vector<const Move*>& Move::All()
{
    return Enrolled();
}
