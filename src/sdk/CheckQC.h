#pragma once

#include "core/foundation/Singletons.h"

// The ads' master switch, which is a remote variable.
// The first word from the remote configuration starts the consent flow, and that ends in the decision to start ads.
class CheckQC : public KSingleton<CheckQC> {
public:
    // Whether ads may be used at all.
    static bool CheckCondition();

    void Describe(Fields& fields) override;

protected:
    void OnCreate() override;

private:
    void OnRemoteConfigFetched(bool isSuccess);
    static void CheckQCState();
    static void Decide();

    bool _isEnableQC = true;
};
