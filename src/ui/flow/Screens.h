/*
 * Forward declarations of the gameplay controllers, screens and popups, with a struct of
 * references to them, so that a header can name them all without pulling in their definitions.
 * There is no logic here: other code fills and clears the references, and a reader has to allow
 * for one that is none. A source file that calls into one of these types needs that type's own
 * header too, as SkeletonFront.cpp does for SkeletonAnimController.
 */
#pragma once

#include "core/foundation/Namespaces.h"
#include "engine/base/Object.h"

namespace GamePlay {

// Streamer::SpawnCharacterMukbangAnim tests for MainGamePlay alone and gives the other two modes
// one common height, so a mode added here takes that height as well unless the test is extended.
enum class MukbangInMode { MainGamePlay, Dining, MiniMart };

class BingsuController;
class BobaTeaController;
class BurgerController;
class CurryController;
class DinningMukbangGamePlay;
class IceCreamController;
class MinimartMukbangGameplay;
class MukbangGamePlay;
class SkeletonAnimController;
class SpicyNoodleController;
class TanghuluController;

} // namespace GamePlay

namespace CoreUI {

class CollectionPopup;
class CollectionScreen;
class CompleteScreen;
class DiningPopup;
class DinningScreen;
class DonationPopup;
class DressupScreen;
class GameScreen;
class HomeScreen;
class InsideRoomPopup;
class InsideRoomScreen;
class LiveStreamEndedScreen;
class LuckyWheelPopup;
class MinimartPopup;
class MinimartPurchaseScreen;
class MinimartScreen;
class MukbangScreen;
class NoMoneyPopup;
class QuitMinimartPopup;
class RatePopup;
class RemoveAdsItemPopup;
class SettingsPopup;
class StreamScreen;
class UnlockScreen;
class WinScreen;

// Everything that the screen loader can load.
// Each reads as none until it is loaded, and again once it has been released.
struct LoadedScreens {
    Ref<HomeScreen> homeScr;
    Ref<StreamScreen> startStreamScr;
    Ref<GameScreen> gameScr;
    Ref<CompleteScreen> completeScr;
    Ref<MukbangScreen> mukbangScr;
    Ref<WinScreen> winScr;
    Ref<LiveStreamEndedScreen> liveStreamEndedScr;
    Ref<CollectionScreen> collectionScr;
    Ref<DinningScreen> dinningScr;
    Ref<UnlockScreen> unlockItemScr;
    Ref<DressupScreen> dressupScr;
    Ref<InsideRoomScreen> insideRoomScr;
    Ref<MinimartScreen> minimartScr;
    Ref<MinimartPurchaseScreen> minimartPurScr;

    Ref<SettingsPopup> settingsPop;
    Ref<RatePopup> ratePop;
    Ref<CollectionPopup> collectionPop;
    Ref<DiningPopup> diningPop;
    Ref<DonationPopup> donationPop;
    Ref<InsideRoomPopup> insideRoomPop;
    Ref<LuckyWheelPopup> luckyPop;
    Ref<MinimartPopup> minimartPop;
    Ref<NoMoneyPopup> noMoneyPop;
    Ref<QuitMinimartPopup> quitMinimartPop;
    Ref<RemoveAdsItemPopup> rmAdsItemPop;

    // The controllers are declared in GamePlay but named here without a qualifier, so this header
    // relies on its includes to make that namespace visible inside CoreUI.
    Ref<TanghuluController> tanghulu;
    Ref<BurgerController> burger;
    Ref<SpicyNoodleController> spicyNoodle;
    Ref<CurryController> curry;
    Ref<IceCreamController> iceCream;
    Ref<BingsuController> bingsu;
    Ref<BobaTeaController> bobaTea;
    Ref<MinimartMukbangGameplay> minimartMukbang;

    // The shared minigame skeleton, and the streamer with the two eating drivers in its template.
    Ref<SkeletonAnimController> anim;
    Ref<SkeletonAnimController> characterAnim;
    Ref<MukbangGamePlay> mainMukbangGamePlay;
    Ref<DinningMukbangGamePlay> dinningMukbangGamePlay;
};

} // namespace CoreUI
