#pragma once

#include "engine/content/Content.h"
#include "sdk/clients/ConsentClient.h"

class Template;

namespace KestovaSDK {

// Consent through the game's own form. Everyone is asked once, wherever they are,
// and the answer is kept with the preferences.
class LocalConsent : public ConsentClient {
public:
    static constexpr const char* KEY_ADS_ALLOWED = "consent_ads_allowed";

    void Update(const ConsentRequest& request, Answer updated) override;
    void LoadAndShowFormIfRequired(Answer dismissed) override;
    bool CanRequestAds() const override;

    void Describe(Fields& fields) override;

private:
    AssetPath<Template> _form;
};

} // namespace KestovaSDK
