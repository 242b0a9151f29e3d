#pragma once

#include "core/data/tables/GameplayData.h"
#include "engine/base/Callback.h"
#include "ui/flow/Screens.h"

namespace DataCore {
struct MinimartItemData;
}

namespace CoreUI {

class TransitionUiScreen;

// Every change of screen, popup and minigame. Each asks the loader for its thing and then shows it, most of them
// behind the white flash: `actionOnStay` runs while the screen is white, `actionOnComplete` when the flash has ended.
class ScreenChanges : public Object {
public:
    Ref<TransitionUiScreen> transitionUi;

    void RunTransition(const Action& actionOnStay, const Action& actionOnComplete = {});

    // A change that failed half way may have hidden what was there and shown nothing in its place, so the player is
    // taken home, unless home is what failed. `failed` is the loader's name for what failed, if it was a thing.
    // The interface also calls it when a failure has left nothing to press for a while.
    void LeaveFailedChange(std::string_view failed = {});

    // Home and its popups.
    void SpawnHomeScreen(bool isShowAfterWin);
    void SpawnHomeScreenWithTransition(bool isShowAfterWin, const Action& actionOnStay = {},
                                       const Action& actionOnComplete = {});
    void ShowHomeAfterLoading();
    void SpawnSettingsPopup();
    void SpawnRatePopup();
    void SpawnDiningPopup();

    // A new day.
    void SpawnUnlockItemScreen();

    // Cooking. `SpawnGameplay` starts the minigame of `gameplayData`.
    void SpawnGameplay();
    void SpawnGameScreen(GameplayName gameplayName);
    void SpawnCompleteScreen(const Action& actionOnStay = {}, const Action& actionOnComplete = {});

    // The stream, before and during the eating.
    void SpawnStreamScreen(const Action& actionOnStay = {}, const Action& actionOnComplete = {});
    void SpawnMukbangScreen(MukbangInMode mode, const Action& action, bool needReleaseAll,
                            const Action& actionOnComplete = {});
    void SpawnDonationPopup();

    // Results and posts.
    void SpawnWinScreen(const Action& actionOnStay = {}, const Action& actionOnComplete = {});
    void SpawnLiveStreamEndedScreen(const Action& actionOnStay = {}, const Action& actionOnComplete = {});
    void SpawnCollectionScreen(bool afterWinScreen, bool setAtLastSibling);
    void SpawnCollectionPopup(int idPhotoShot);

    // The restaurant.
    void SpawnDiningScreen();

    // The minimart.
    void SpawnMinimartScreen(const Action& actionOnStay = {}, const Action& actionOnComplete = {});
    void SpawnMinimartPopup();
    void SpawnNoMoneyPopup();
    void SpawnQuitMinimartPopup();
    void SpawnRemoveAdsItemPopup();

    // Paying for the snacks, and laying them out.
    void SpawnMinimartPurchaseScreen(const std::vector<MinimartItemData>& data);
    void SpawnMinimartMukbang(const std::vector<MinimartItemData>& data);

    // Dress-up and the wheel.
    void SpawnDressUpScreen();
    void SpawnLuckyPopup();

    // The streamer's room.
    void SpawnInsideRoomScreen(const Action& actionOnStay = {}, const Action& actionOnComplete = {});
    void SpawnInsideRoomPopup();

private:
    bool _isLeavingFailure = false;
};

} // namespace CoreUI
