/*
 * Keeps the player's answer in the preferences and shows the form only while none is stored. The
 * answer is saved as soon as a button is pressed, and the caller hears back once the form has
 * closed, so CanRequestAds is up to date by then.
 */
#include "sdk/clients/local/LocalConsent.h"

#include "engine/content/Fields.h"
#include "engine/content/Template.h"
#include "engine/platform/Prefs.h"
#include "sdk/clients/local/ConsentForm.h"

namespace KestovaSDK {

namespace {

// Differs from both stored answers, 0 for declined and 1 for allowed, so a refusal is not asked
// about again.
constexpr int NOT_ASKED = -1;

} // namespace

void LocalConsent::Update(const ConsentRequest&, Answer updated)
{
    AfterFrameEnds(1, {this, [updated] { updated({}); }});
}

void LocalConsent::LoadAndShowFormIfRequired(Answer dismissed)
{
    if (Prefs::GetInt(KEY_ADS_ALLOWED, NOT_ASKED) != NOT_ASKED) {
        dismissed({});
        return;
    }
    const Ref<ConsentForm> form = _form.Load()->Instantiate(GetNode())->Get<ConsentForm>();
    form->answered.Connect([](bool allowed) { Prefs::SetInt(KEY_ADS_ALLOWED, allowed); });
    form->closed.Connect(this, [dismissed] { dismissed({}); });
}

bool LocalConsent::CanRequestAds() const
{
    return Prefs::GetInt(KEY_ADS_ALLOWED) == 1;
}

void LocalConsent::Describe(Fields& fields)
{
    fields("form", _form);
}

} // namespace KestovaSDK
