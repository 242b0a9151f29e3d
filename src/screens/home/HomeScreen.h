#pragma once

#include "engine/content/Content.h"
#include "engine/scene/Component.h"

class Button;
class CanvasGroup;
class Sprite;

namespace CoreUI {

class BtnSetting;
class HomePanel;
class MoneyUIController;
class PlayerProfile;
class TapGuide;

// The hub between plays: the streamer, and the buttons that lead everywhere else.
// Its panels slide in on every show, and the popups that are due follow the top one.
class HomeScreen : public Component {
public:
    // What the screens that open over home reach for.
    Ref<PlayerProfile> playerProfile;
    Ref<MoneyUIController> moneyUiController;
    Ref<Button> btnLive;

    // Both start afresh, however the screen was left.
    void Show();
    void HideUiMainHome();
    void ShowUiAnimInHomeFromDressUp();

    // At most one introduction, or else `anotherAction`; the rating popup comes on top of either.
    void ShowFeaturePopup(const Action& anotherAction = {});
    void ShowUnlockItemsScreen();

    void SetUpAllBtnCanLocked() const;
    static bool CanUnlockBtnDinning();
    static bool CanUnlockBtnMinimart();
    static bool CanUnlockBtnRoom();

    void ActiveAllClickEventInHome(bool isActive) const;
    void EnableBtnRubHead(bool isEnable) const;

    void Describe(Fields& fields) override;

protected:
    void OnCreate() override;

private:
    // Coming and going.
    Routine Enter();
    Routine ReplayEntrance();
    Routine ReturnFromDressUp();
    Tween PopUpBtnLive() const;
    void OpenButtons() const;
    void HideUiAnimInHomeWhenStartStream(Action action);
    void BeginLeaving();
    Action HideWhenCovered();

    // What draws the eye.
    void OnTopPanelArrived();
    void PointAtRoomIfNew() const;
    void InviteToLive(Vec2 handOffset);
    void LoopScaleBtnLive();

    // The buttons; see HomeButtons.cpp.
    void OnClickBtnLive();
    void OnClickBtnDining();
    void OnClickBtnRoom();
    void OnClickMinimartBtn();
    void OnClickBtnDressUp();
    void OnClickBtnWheel();
    void OnClickBtnCollection();
    void OnClickBtnRubHead();
    void OnClickBtnHackWin();

    Ref<CanvasGroup> _contentCg;
    Ref<HomePanel> _leftUiRect, _rightUiRect, _topUiRect, _bottomUiRect;
    Ref<Box> _leftPlayerProfileRect, _middlePlayerProfileRect;
    Ref<BtnSetting> _btnSetting;
    Ref<Button> _btnDressUp, _btnWheel, _btnDining, _btnRoom, _btnRubHead, _minimartBtn, _collectionBtn, _btnHackWin;
    Asset<Sprite> _btnDinningLockedSpr, _btnDinningUnlockedSpr;
    Asset<Sprite> _btnRoomLockedSpr, _btnRoomUnlockedSpr;
    Asset<Sprite> _btnMinimartLockedSpr, _btnMinimartUnlockedSpr;
    Ref<TapGuide> _tapGuide;
    float _timeAnimShowUiInHome = 0;
    float _timeAnimHideUiInHome = 0;

    RoutineHandle _entrance;
    Tween _loopSequenceBtnLive;
};

} // namespace CoreUI
