/*
 * Asks for a review in two asynchronous steps, first the review info and then the launch that
 * needs it, and turns to the store page if either step reports an error.
 */
#include "sdk/InAppReview.h"

#include "engine/base/Log.h"
#include "engine/content/Fields.h"
#include "engine/platform/Device.h"
#include "sdk/clients/local/StorelessReview.h"

using namespace KestovaSDK;

void InAppReview::RequestReviewFlow()
{
    InAppReview& review = *Instance();
    review.Init();
    review._reviewManager->RequestReviewInfo({&review, &InAppReview::OnReviewInfo});
}

void InAppReview::Init()
{
    // A client that is already set is kept, so repeated requests add only one fallback component
    // to the node.
    if (!_reviewManager)
        _reviewManager = GetNode().Add<StorelessReview>();
}

void InAppReview::Describe(Fields& fields)
{
    fields("reviewClient", _reviewManager)("appId", _appId);
}

void InAppReview::OnReviewInfo(ReviewError error, const ReviewInfo& info)
{
    if (error == ReviewError::None) {
        _reviewManager->LaunchReview(info, {this, &InAppReview::OnReviewLaunched});
        return;
    }
    // A machine without a store is ordinary, not a fault of the game.
    Log::Write(error == ReviewError::StoreNotFound ? Log::Level::Warning : Log::Level::Error,
               fmt::format("Lỗi khi yêu cầu Review: {}", EnumName(error)));
    OpenStorePage();
}

void InAppReview::OnReviewLaunched(ReviewError error)
{
    if (error == ReviewError::None) {
        Log::Info("In-App Review đã hiển thị thành công!");
        return;
    }
    Log::Error("Lỗi khi hiển thị Review: {}", EnumName(error));
    OpenStorePage();
}

// The last resort of both failure paths. Offline it only logs, since the page could not load.
void InAppReview::OpenStorePage() const
{
    if (!Device::Current().IsNetworkReachable()) {
        Log::Warning("Không có kết nối mạng, không thể mở cửa hàng.");
        return;
    }
    Log::Info("Mở trang đánh giá trên cửa hàng...");
    // The market scheme is Android's link to a store app, which finds the page by the application
    // id appended here.
    Device::Current().OpenUrl("market://details?id=" + _appId);
}
