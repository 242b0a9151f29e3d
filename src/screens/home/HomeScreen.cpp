/*
 * Brings home's interface in and out and decides which features are open. Show puts every piece in
 * its hidden state with touches blocked, then starts Enter, which slides the panels in, pops up
 * the live button and at last opens the buttons. For dress-up the pieces fade out, and
 * ReturnFromDressUp brings them back without that full reset. These routines are kept in
 * `_entrance`, so that leaving can stop them. Locks follow the count of main plays, and for dining
 * and the minimart also a stored key.
 */
#include "screens/home/HomeScreen.h"

#include "core/data/DataBaseManager.h"
#include "engine/content/Fields.h"
#include "engine/platform/Prefs.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Image.h"
#include "screens/home/HomePanel.h"
#include "sdk/KS_Data.h"
#include "ui/flow/UIManager.h"
#include "ui/guides/TapGuide.h"
#include "ui/widgets/BtnSetting.h"
#include "ui/widgets/MoneyUIController.h"
#include "ui/widgets/PlayerProfile.h"

namespace CoreUI {

namespace {

constexpr float ENTRANCE_DELAY = 0.75f;
// Counted from the call to PopUpBtnLive. In Enter that call follows the 0.75 second wait, so the
// button begins to grow 1.9 seconds after the routine starts.
constexpr float LIVE_POP_DELAY = 1.15f;
constexpr float LIVE_FADE_DELAY = 0.75f;
constexpr float BEAT = 0.15f;
constexpr float RATE_POPUP_DELAY = 0.5f;

constexpr float PULSE_SCALE = 1.12f;
constexpr float PULSE_SECONDS = 0.35f;

constexpr Vec2 HAND_ON_LIVE{172, 0};
constexpr Vec2 HAND_ON_ROOM{-70, 20};
constexpr Vec2 SETTING_SHOW_POS{101.7f, 22.5f};
// Only x differs from the shown place, so the settings button leaves and returns sideways.
constexpr Vec2 SETTING_HIDE_POS{-236, 22.5f};

int MainCount()
{
    return Db().progress.CurrentPlayMainGpTimes.Get();
}

// The image has to be on the button's own node, not on a child.
Image& ImageOf(const Button& button)
{
    return *button.GetNode().Get<Image>();
}

void SetUnlocked(const Ref<Button>& button, bool unlocked, const Asset<Sprite>& open, const Asset<Sprite>& locked)
{
    // A layout may leave a button out, and then there is nothing to lock.
    if (!button)
        return;
    button->SetEnabled(unlocked);
    ImageOf(*button).SetSprite(unlocked ? open : locked);
}

void PlaceAtOnce(Node& node, Vec2 position)
{
    // Without this, a tween still running would move the node away again at its next step.
    node.KillTweens();
    node.SetPosition(position);
}

} // namespace

void HomeScreen::Show()
{
    Ui().stage.ShowBackground();
    Ui().stage.ShowDecorFoodOnTable();
    Ui().character.SpawnCharacterAnim();

    // Touches stay blocked until OpenButtons runs at the end of the entrance, so nothing can be
    // pressed while it is still moving in.
    ActiveAllClickEventInHome(false);
    HideUiMainHome();
    // The locks are worked out at each Show, which is where a higher play count or a newly stored
    // key takes effect.
    SetUpAllBtnCanLocked();
    if (playerProfile)
        playerProfile->Show(TypeProfileUi::Home);
    moneyUiController->Show();
    // The node comes on only after the pieces are in their hidden places, so the finished layout
    // does not flash up before the entrance.
    SetNodeActive(true);
    _entrance = Start(Enter());
}

void HomeScreen::HideUiMainHome()
{
    // Routines are stopped first, or an entrance left from an earlier Show could bring pieces back
    // after they are put away below.
    StopRoutines();
    EnableBtnRubHead(false);
    for (const Ref<HomePanel>& panel : {_leftUiRect, _rightUiRect, _topUiRect, _bottomUiRect})
        panel->Hide();
    btnLive->GetNode().KillTweens();
    // PopUpBtnLive grows the button from here to full size.
    btnLive->GetNode().SetScale(0);
    _tapGuide->Hide(true);

    // Dress-up can be left through the collection, and then nothing else undoes its changes.
    btnLive->SetEnabled(true);
    ImageOf(*btnLive).KillTweens();
    ImageOf(*btnLive).SetAlpha(1);
    _btnSetting->GetNode().KillTweens();
    _btnSetting->GetBox().SetAnchoredPosition(SETTING_SHOW_POS);
    if (playerProfile)
        PlaceAtOnce(playerProfile->GetNode(), _middlePlayerProfileRect->Position());
}

Routine HomeScreen::Enter()
{
    co_await Wait::Seconds(ENTRANCE_DELAY);
    // The panels slide side by side and are not waited for. What depends on an arrival hangs on
    // that panel: popups on the top one, the hand at the room button on the right one.
    _topUiRect->SlideIn(_timeAnimShowUiInHome).OnComplete(this, &HomeScreen::OnTopPanelArrived);
    _leftUiRect->SlideIn(_timeAnimShowUiInHome);
    _rightUiRect->SlideIn(_timeAnimShowUiInHome).OnComplete(this, &HomeScreen::PointAtRoomIfNew);
    _bottomUiRect->SlideIn(_timeAnimShowUiInHome);
    // The pop is the step the routine waits for, so the buttons do not open before the live button
    // has reached full size.
    co_await PopUpBtnLive();

    // Exactly one main play gets the guided ending with the hand; counts of 0 or 2 take the other
    // branch. Both end with the buttons open and the live button pulsing, as InviteToLive does
    // that too.
    if (MainCount() == 1) {
        co_await Wait::Seconds(BEAT);
        InviteToLive(HAND_ON_LIVE);
    } else {
        OpenButtons();
        EnableBtnRubHead(true);
        co_await Wait::Seconds(BEAT);
        LoopScaleBtnLive();
    }
}

Routine HomeScreen::ReplayEntrance()
{
    _tapGuide->Hide(true);
    co_await Wait::Seconds(BEAT);
    // SlideIn starts from wherever a panel is, and nothing is hidden first, so a panel already in
    // its place just stays there.
    for (const Ref<HomePanel>& panel : {_topUiRect, _leftUiRect, _rightUiRect, _bottomUiRect})
        panel->SlideIn(_timeAnimShowUiInHome);
    co_await PopUpBtnLive();
    co_await Wait::Seconds(BEAT);
    InviteToLive({0, 0});
}

Tween HomeScreen::PopUpBtnLive() const
{
    // Returned so that both entrance routines can wait for it. The easing swings a little past
    // full size before it settles.
    return btnLive->GetNode().TweenScale(1, _timeAnimShowUiInHome, Ease::OutBack).Delay(LIVE_POP_DELAY);
}

void HomeScreen::OpenButtons() const
{
    ActiveAllClickEventInHome(true);
    // The live button has a switch of its own, turned off on the way to dress-up, so opening the
    // touches of the content alone would not bring it back.
    btnLive->SetEnabled(true);
    if (playerProfile)
        playerProfile->BlockBtnCollection(false);
}

void HomeScreen::HideUiAnimInHomeWhenStartStream(Action action)
{
    const float seconds = _timeAnimHideUiInHome;
    // The top panel is left out here and in ReturnFromDressUp, so it keeps its place while the
    // shop is up.
    for (const Ref<HomePanel>& panel : {_leftUiRect, _rightUiRect, _bottomUiRect})
        panel->FadeOut(seconds);
    // Ends the pulse wherever it is between 1 and 1.12, which is why ReturnFromDressUp sets the
    // scale to 1.
    btnLive->GetNode().KillTweens();
    btnLive->SetEnabled(false);
    // The action hangs on this fade, which lasts as long as the panels' fades, so it runs when
    // they have faded as well.
    ImageOf(*btnLive).TweenAlpha(0, seconds, Ease::InOutSine).OnComplete(std::move(action));
    if (playerProfile)
        playerProfile->GetNode().TweenPosition(_leftPlayerProfileRect->Position(), seconds, Ease::InOutSine);
    _btnSetting->GetBox().TweenAnchoredPosition(SETTING_HIDE_POS, seconds, Ease::InOutSine);
}

void HomeScreen::ShowUiAnimInHomeFromDressUp()
{
    // Stopped before the new one starts, so that two routines never drive the same buttons.
    _entrance.Stop();
    _entrance = Start(ReturnFromDressUp());
}

Routine HomeScreen::ReturnFromDressUp()
{
    const float seconds = _timeAnimHideUiInHome;
    if (playerProfile)
        playerProfile->GetNode().TweenPosition(_middlePlayerProfileRect->Position(), seconds, Ease::InOutSine);
    _btnSetting->GetBox().TweenAnchoredPosition(SETTING_SHOW_POS, seconds, Ease::InOutSine);
    for (const Ref<HomePanel>& panel : {_leftUiRect, _rightUiRect, _bottomUiRect})
        panel->SlideIn(seconds);
    // The pulse was stopped part of the way.
    btnLive->GetNode().SetScale(1);
    // The fade begins 0.75 seconds after the panels are sent in, and touches open only when it has
    // finished.
    co_await ImageOf(*btnLive).TweenAlpha(1, seconds, Ease::InOutSine).Delay(LIVE_FADE_DELAY);

    OpenButtons();
    EnableBtnRubHead(true);
    co_await Wait::Seconds(BEAT);
    LoopScaleBtnLive();
}

void HomeScreen::OnTopPanelArrived()
{
    // After a single main play this is what enables the head pat, since Enter does so only in its
    // other branch.
    EnableBtnRubHead(true);
    ShowFeaturePopup({this, &HomeScreen::ShowUnlockItemsScreen});
}

void HomeScreen::ShowFeaturePopup(const Action& anotherAction)
{
    // At most one of these shows: dining comes before the minimart, and the action passed in runs
    // only when neither introduction is due. It is the presence of a key that counts, not its
    // value.
    if (CanUnlockBtnDinning() && !Prefs::Has(CONFIG::KEY_SHOW_TUT_DINING))
        Ui().screens.SpawnDiningPopup();
    else if (CanUnlockBtnMinimart() && !Prefs::Has(CONFIG::KEY_SHOW_TUT_MINIMART))
        Ui().screens.SpawnMinimartPopup();
    else
        anotherAction();

    // Runs whichever branch was taken. The conditions are read when the half second is over, not
    // when the delay is set.
    After(RATE_POPUP_DELAY, [] {
        if (Db().progress.CanShowRatePopup(KestovaSDK::KS_Data::GetBoolData("rating_popup")))
            Ui().screens.SpawnRatePopup();
    });
}

void HomeScreen::ShowUnlockItemsScreen()
{
    if (Db().progress.CheckWillShowUnlockItemScreen())
        Ui().screens.SpawnUnlockItemScreen();
}

void HomeScreen::PointAtRoomIfNew() const
{
    // The key is stored when the player enters the room or goes live with the room unlocked, so
    // the hand comes back at each full entrance until then.
    if (_btnRoom && CanUnlockBtnRoom() && !Prefs::Has(CONFIG::KEY_SHOW_TUT_ROOM))
        _tapGuide->ShowTapGuide(_btnRoom->GetBox(), HAND_ON_ROOM, true);
}

void HomeScreen::InviteToLive(Vec2 handOffset)
{
    _tapGuide->ShowTapGuide(btnLive->GetBox(), handOffset);
    LoopScaleBtnLive();
    OpenButtons();
}

void HomeScreen::LoopScaleBtnLive()
{
    // The test for a running pulse keeps repeated calls from laying a second one over the first.
    // Yoyo swings the scale back and forth between its present value and 1.12.
    if (Ui().homeScr && !_loopSequenceBtnLive.IsRunning())
        _loopSequenceBtnLive = btnLive->GetNode().TweenScale(PULSE_SCALE, PULSE_SECONDS, Ease::InOutQuad).Yoyo();
}

void HomeScreen::SetUpAllBtnCanLocked() const
{
    // Dining and the minimart open once their introductions have been seen.
    SetUnlocked(_btnDining, CanUnlockBtnDinning() && Prefs::Has(CONFIG::KEY_SHOW_TUT_DINING), _btnDinningUnlockedSpr,
                _btnDinningLockedSpr);
    SetUnlocked(_minimartBtn, CanUnlockBtnMinimart() && Prefs::Has(CONFIG::KEY_SHOW_TUT_MINIMART),
                _btnMinimartUnlockedSpr, _btnMinimartLockedSpr);
    // The room needs only the play count. Its introduction is a hand pointing at this button,
    // which must already be open to be pressed.
    SetUnlocked(_btnRoom, CanUnlockBtnRoom(), _btnRoomUnlockedSpr, _btnRoomLockedSpr);
}

bool HomeScreen::CanUnlockBtnDinning()
{
    // The limit itself is enough: with a limit of 3, the third main play opens the button. The two
    // checks below work alike.
    return MainCount() >= CONFIG::NUMBER_GAME_PLAY_UNLOCK_BTN_DINING;
}

bool HomeScreen::CanUnlockBtnMinimart()
{
    return MainCount() >= CONFIG::NUMBER_GAME_PLAY_UNLOCK_BTN_MINIMART;
}

bool HomeScreen::CanUnlockBtnRoom()
{
    return MainCount() >= CONFIG::NUMBER_GAME_PLAY_UNLOCK_BTN_ROOM;
}

void HomeScreen::ActiveAllClickEventInHome(bool isActive) const
{
    // Acts on the whole content group and leaves each button's own enabled state alone, so locked
    // buttons stay locked when touches open again.
    _contentCg->SetTakesTouches(isActive);
}

void HomeScreen::EnableBtnRubHead(bool isEnable) const
{
    // The head pat has its own switch, apart from the group's, so that it can pause during a pat
    // while the other buttons go on working.
    if (_btnRubHead)
        _btnRubHead->SetEnabled(isEnable);
}

void HomeScreen::Describe(Fields& fields)
{
    fields("contentCg", _contentCg)("playerProfile", playerProfile)("moneyUiController", moneyUiController);
    fields("leftPlayerProfileRect", _leftPlayerProfileRect)("middlePlayerProfileRect", _middlePlayerProfileRect);
    fields("leftUiRect", _leftUiRect)("rightUiRect", _rightUiRect);
    fields("topUiRect", _topUiRect)("bottomUiRect", _bottomUiRect);
    fields("btnSetting", _btnSetting)("btnDressUp", _btnDressUp)("btnWheel", _btnWheel)("btnDining", _btnDining);
    fields("btnRoom", _btnRoom)("btnLive", btnLive)("btnRubHead", _btnRubHead)("minimartBtn", _minimartBtn);
    fields("collectionBtn", _collectionBtn)("btnHackWin", _btnHackWin)("tapGuide", _tapGuide);
    fields("btnDinningLockedSpr", _btnDinningLockedSpr)("btnDinningUnlockedSpr", _btnDinningUnlockedSpr);
    fields("btnRoomLockedSpr", _btnRoomLockedSpr)("btnRoomUnlockedSpr", _btnRoomUnlockedSpr);
    fields("btnMinimartLockedSpr", _btnMinimartLockedSpr)("btnMinimartUnlockedSpr", _btnMinimartUnlockedSpr);
    fields("timeAnimShowUiInHome", _timeAnimShowUiInHome)("timeAnimHideUiInHome", _timeAnimHideUiInHome);
}

} // namespace CoreUI
