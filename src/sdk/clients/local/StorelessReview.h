#pragma once

#include "sdk/clients/ReviewClient.h"

namespace KestovaSDK {

// The review client of a machine without a store.
// It says so, which sends the game on to its fallback.
class StorelessReview : public ReviewClient {
public:
    void RequestReviewInfo(Callback<ReviewError, const ReviewInfo&> answer) override
    {
        AfterFrameEnds(1, {this, [answer] { answer(ReviewError::StoreNotFound, {}); }});
    }

    void LaunchReview(const ReviewInfo&, Callback<ReviewError> answer) override
    {
        AfterFrameEnds(1, {this, [answer] { answer(ReviewError::StoreNotFound); }});
    }
};

} // namespace KestovaSDK
