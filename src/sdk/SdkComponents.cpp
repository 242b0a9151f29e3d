/*
 * Registers the concrete components of the SDK folder and its local clients, so that content can
 * name them.
 */
#include "sdk/SdkComponents.h"

#include "engine/content/Registry.h"
#include "sdk/AnalyticsManager.h"
#include "sdk/CheckQC.h"
#include "sdk/ConsentManager.h"
#include "sdk/InAppReview.h"
#include "sdk/MediationManager.h"
#include "sdk/Rewarded.h"
#include "sdk/SDKManager.h"
#include "sdk/clients/local/ConsentForm.h"
#include "sdk/clients/local/HouseAds.h"
#include "sdk/clients/local/HousePromo.h"
#include "sdk/clients/local/LocalConsent.h"
#include "sdk/clients/local/LocalEventClients.h"
#include "sdk/clients/local/UrlRemoteConfig.h"

void RegisterSdkComponents()
{
    using namespace KestovaSDK;
    // A new component has to join these lists before content can name it. AttributionClient and
    // the other abstract interfaces stay out, since only an implementation such as
    // LocalAttribution can be created.
    Registry::Add<AnalyticsManager, SDKManager, MediationManager, Rewarded, CheckQC, ConsentManager, InAppReview>();
    Registry::Add<UrlRemoteConfig, LocalAnalytics, LocalAttribution, LocalGameAnalytics>();
    Registry::Add<LocalConsent, ConsentForm, HouseAds, HousePromo>();
}
