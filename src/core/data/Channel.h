#pragma once

#include "core/data/StoredInt.h"
#include "core/foundation/Config.h"

namespace DataCore {

// The streamer's audience and posts.
// Posts are numbered from 1, and each keeps the hearts and viewers it was made with.
class Channel {
public:
    StoredInt NumberPosts{CONFIG::KEY_NUMBER_POSTS, 0, 0, StoredInt::MAX_COUNT};
    StoredInt NumberFollowers{CONFIG::KEY_NUMBER_FOLLOWERS, 0, 0, StoredInt::MAX_AMOUNT};

    void AddNumberFollowers();

    // The first read draws the audience that the channel starts with.
    int NumberViewers();
    void SetNumberViewers(int viewers) { _viewers.Set(viewers); }
    void SetNewNumberViewers();

    int GetNumberHeartsEachGamePlay(int gamePlayIndex) const;
    int GetNumberViewersEachGamePlay(int gamePlayIndex) const;
    void SaveNumberHeartsEachGamePlay(int gamePlayIndex, int numberHearts);
    void SaveNumberViewersEachGamePlay(int gamePlayIndex, int numberViewers);

private:
    static constexpr int NOT_DRAWN = -1;

    StoredInt _viewers{CONFIG::KEY_NUMBER_VIEWERS, NOT_DRAWN, 0, StoredInt::MAX_AMOUNT};
};

} // namespace DataCore
