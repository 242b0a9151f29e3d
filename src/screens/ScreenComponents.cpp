/*
 * Hands the component classes of the screens and popups to Registry as template arguments, grouped
 * by the part of the game they belong to. Only types are passed, so a misspelt class or a missing
 * include stops the build instead of showing up at run time.
 */
#include "screens/ScreenComponents.h"

#include "engine/content/Registry.h"
#include "screens/collection/CollectionItem.h"
#include "screens/collection/CollectionPopup.h"
#include "screens/collection/CollectionRowItem.h"
#include "screens/collection/CollectionScreen.h"
#include "screens/collection/CollectionScroller.h"
#include "screens/collection/PostInCollection.h"
#include "screens/dining/DinningScreen.h"
#include "screens/dining/FoodMoving.h"
#include "screens/dining/FoodOnShelf.h"
#include "screens/dining/InputDinningFoodToService.h"
#include "screens/dining/LoopListFoodMoving.h"
#include "screens/dressup/DressUpItem.h"
#include "screens/dressup/DressupScreen.h"
#include "screens/dressup/DressupTabButton.h"
#include "screens/home/HackDay.h"
#include "screens/home/HomePanel.h"
#include "screens/home/HomeScreen.h"
#include "screens/minimart/MinimartItem.h"
#include "screens/minimart/MinimartPayment.h"
#include "screens/minimart/MinimartPopups.h"
#include "screens/minimart/MinimartPurchaseItems.h"
#include "screens/minimart/MinimartPurchaseScreen.h"
#include "screens/minimart/MinimartScreen.h"
#include "screens/minimart/MinimartShelves.h"
#include "screens/minimart/MinimartShelvesList.h"
#include "screens/popups/DiningPopup.h"
#include "screens/popups/GalleryPopup.h"
#include "screens/popups/NoInternetPopup.h"
#include "screens/popups/RatePopup.h"
#include "screens/room/InsideRoom.h"
#include "screens/room/InsideRoomPopup.h"
#include "screens/room/InsideRoomScreen.h"
#include "screens/settings/OnOffBtnController.h"
#include "screens/settings/SettingsPopup.h"
#include "screens/settings/SwitchUIButtonController.h"
#include "screens/unlock/UnlockScreen.h"
#include "screens/unlock/UnlockedItem.h"
#include "screens/wheel/LuckyWheelItem.h"
#include "screens/wheel/LuckyWheelPopup.h"

using namespace CoreUI;

// No call uses the result of another, and the function keeps no state of its own. To register
// another class here, include its header above and add its name to the group it works with; the
// using directive lets names from CoreUI stand without a prefix.
void RegisterScreenComponents()
{
    Registry::Add<HomeScreen, HomePanel, HackDay>();
    Registry::Add<UnlockScreen, UnlockedItem>();
    Registry::Add<SettingsPopup, OnOffBtnController, SwitchUIButtonController>();
    Registry::Add<DiningPopup, RatePopup, NoInternetPopup, GalleryPopup>();
    Registry::Add<DinningScreen, LoopListFoodMoving, FoodMoving, FoodOnShelf, InputDinningFoodToService>();
    // A class needn't have a header of its own name: MinimartShelvesRow is listed here, but no
    // include above is called after it.
    Registry::Add<MinimartScreen, MinimartShelves, MinimartShelvesRow, MinimartItem, MinimartShelvesList>();
    Registry::Add<MinimartPopup, NoMoneyPopup, QuitMinimartPopup, RemoveAdsItemPopup>();
    Registry::Add<MinimartPurchaseScreen, MinimartPuchaseItem, MinimartBillItem, MinimartPaymentCard,
                  MinimartSigning>();
    Registry::Add<CollectionScreen, CollectionScroller, CollectionRowItem, PostInCollection>();
    Registry::Add<CollectionPopup, CollectionItem>();
    Registry::Add<DressupScreen, DressUpItem, DressupTabButton>();
    Registry::Add<LuckyWheelPopup, LuckyWheelItem, LuckyLightItem>();
    // The room's popup is registered with its screen, unlike the general popups, which share a
    // call further up.
    Registry::Add<InsideRoomScreen, InsideRoom, InsideChooseItem, InsideRoomPopup>();
}
