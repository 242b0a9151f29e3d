#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace KestovaSDK {

enum class ReviewError { None, StoreNotFound, RequestFailed, LaunchFailed };

// The store's permission to show its sheet once.
struct ReviewInfo {
    std::string token;
};

// A store's in-app review sheet.
// Both operations answer on a later frame.
class ReviewClient : public Component {
public:
    virtual void RequestReviewInfo(Callback<ReviewError, const ReviewInfo&> answer) = 0;
    virtual void LaunchReview(const ReviewInfo& info, Callback<ReviewError> answer) = 0;
};

} // namespace KestovaSDK
