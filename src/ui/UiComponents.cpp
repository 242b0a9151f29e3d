/*
 * Registers the component types of the interface with the engine in a single call. A new component
 * needs its header included above and its name in one of the lists below, which group the types
 * roughly by kind.
 */
#include "ui/UiComponents.h"

#include "engine/content/Registry.h"
#include "ui/effects/DraggableUiButton.h"
#include "ui/effects/FadeEffects.h"
#include "ui/effects/ListVFXController.h"
#include "ui/effects/MoveEffects.h"
#include "ui/effects/MultiScoreBarUI.h"
#include "ui/effects/RewardEffectController.h"
#include "ui/effects/RewardEffectItem.h"
#include "ui/effects/RotationEffects.h"
#include "ui/effects/TransitionScreen.h"
#include "ui/effects/ZoomEffects.h"
#include "ui/flow/TransitionUiScreen.h"
#include "ui/flow/UIManager.h"
#include "ui/guides/RotatingGuide.h"
#include "ui/guides/SwipeFoodGuide.h"
#include "ui/guides/SwipeGuideUIController.h"
#include "ui/guides/TapGuide.h"
#include "ui/guides/TapHoldGuide.h"
#include "ui/loading/LoadingParts.h"
#include "ui/loading/LoadingScreen.h"
#include "ui/popups/OvershootPopup.h"
#include "ui/spawner/UISpawner.h"
#include "ui/widgets/BtnSetting.h"
#include "ui/widgets/MoneyUIController.h"
#include "ui/widgets/PlayerProfile.h"

void RegisterUiComponents()
{
    using namespace CoreUI;
    // The function itself stands outside CoreUI, so the using directive lets the lists name the
    // types without a prefix, and only within this body.
    Registry::Add<UIManager, UISpawner, TransitionUiScreen>();
    Registry::Add<BasePopupController, OvershootPopup, PlayerProfile, BtnSetting>();
    Registry::Add<TapGuide, RotatingGuide, SwipeFoodGuide, SwipeGuideUIController, TapHoldGuide>();
    Registry::Add<AutoZoomOnEnable, AutoZoomUI, ScaleLoopingUi, AutoRotatingZ, LikeIconRotating, RotatingHighlight>();
    // One header can bring several types: all four of these come from FadeEffects.h.
    // AutoFadingSpriteRend is listed by its own name although it derives from AutoFadingImage.
    Registry::Add<AutoFadeOnEnable, SharpenOnEnable, AutoFadingImage, AutoFadingSpriteRend>();
    // MoveAlongCurve looks on its node for an AutoMovingAnchorPosEffect, so these two work
    // together.
    Registry::Add<AutoMovingAnchorPosEffect, MoveAlongCurve, DraggableUiButton, ListVFXController>();
    Registry::Add<MultiScoreBarUI, TransitionScreen>();
    Registry::Add<LoadingScreen, LoadingProcess, LoadingText, LoadingChangeIcon>();
    Registry::Add<MoneyUIController, RewardEffectController, RewardEffectItem>();
}
