/*
 * Follows a FLOAT variable from the remote client through CacheRemoteValue into Prefs as text, and
 * back out through KS_Data as a number.
 */
#include "sdk/RemoteCache.h"

#include "engine/content/Fields.h"
#include "engine/platform/Prefs.h"
#include "sdk/KS_Data.h"
#include "sdk/KS_RemoteConfig.h"
#include "sdk/clients/local/UrlRemoteConfig.h"
#include "support/EngineTest.h"

#include <cmath>

using namespace KestovaSDK;

using RemoteCache = EngineTest;

// No shipped variable is a FLOAT, so the table that the manager will find is made here.
TEST_F(RemoteCache, AFloatIsKeptAsTextAndReadBack)
{
    const auto table = std::make_shared<KS_RemoteConfig>();
    ReadRecord(*table, Data::Parse("data: [{ name: pace, type: FLOAT, default: 0.5 }]", "test.yaml"));
    Content::CacheSlot(typeid(KS_RemoteConfig), "RemoteConfig/RemoteConfigData") = table;
    EXPECT_EQ(KS_Data::GetFloatData("pace"), 0.5f);

    UrlRemoteConfig client;
    // The order matters: 1.25 is stored first, then NaN and 1e300, which is beyond a float's
    // range, must both leave it in place.
    for (const double value : {1.25, std::nan(""), 1e300}) {
        client.SetDefault("pace", value);
        CacheRemoteValue(table->Data()[0], client);
        EXPECT_EQ(Prefs::GetText("pace"), "1.25");
        EXPECT_EQ(KS_Data::GetFloatData("pace"), 1.25f);
    }

    // The key has a stored value but no row in the table, so it reads as false and warns.
    Prefs::SetInt("undefined", 1);
    EXPECT_FALSE(KS_Data::GetBoolData("undefined"));
    EXPECT_EQ(log.TakeWarnings("Key undefined not found!"), 1);
}
