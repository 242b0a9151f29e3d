#pragma once

#include "core/foundation/Singletons.h"
#include "sdk/clients/ReviewClient.h"

// Asks the store for its own review sheet,
// and opens the game's store page when that cannot be had.
class InAppReview : public Singleton<InAppReview> {
public:
    static void RequestReviewFlow();

    // Makes the review client when there is none.
    void Init();

    void Describe(Fields& fields) override;

private:
    void OnReviewInfo(KestovaSDK::ReviewError error, const KestovaSDK::ReviewInfo& info);
    void OnReviewLaunched(KestovaSDK::ReviewError error);
    void OpenStorePage() const;

    Ref<KestovaSDK::ReviewClient> _reviewManager;
    std::string _appId;
};
