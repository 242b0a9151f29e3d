/*
 * Connects home's buttons and answers them, in all cases but the head pat by asking for another
 * screen or popup. Live, dining, room and dress-up go through BeginLeaving, which stops the
 * entrance and blocks touches, so a second tap cannot start another departure. The running
 * entrance is held in `_entrance`, which the code that shows home sets as well.
 */
#include "core/data/DataBaseManager.h"
#include "core/sound/SoundManager.h"
#include "engine/platform/Prefs.h"
#include "engine/widgets/Button.h"
#include "screens/home/HomeScreen.h"
#include "stream/overlay/StreamScreen.h"
#include "stream/results/WinScreen.h"
#include "ui/flow/UIManager.h"
#include "ui/guides/TapGuide.h"
#include "ui/spawner/UISpawner.h"

namespace CoreUI {

namespace {

constexpr float HEAD_PAT_PAUSE = 1.2f;

} // namespace

void HomeScreen::OnCreate()
{
    ConnectIfPresent(btnLive, this, &HomeScreen::OnClickBtnLive);
    ConnectIfPresent(_btnDining, this, &HomeScreen::OnClickBtnDining);
    ConnectIfPresent(_btnRoom, this, &HomeScreen::OnClickBtnRoom);
    ConnectIfPresent(_minimartBtn, this, &HomeScreen::OnClickMinimartBtn);
    ConnectIfPresent(_btnDressUp, this, &HomeScreen::OnClickBtnDressUp);
    ConnectIfPresent(_btnWheel, this, &HomeScreen::OnClickBtnWheel);
    ConnectIfPresent(_collectionBtn, this, &HomeScreen::OnClickBtnCollection);
    ConnectIfPresent(_btnRubHead, this, &HomeScreen::OnClickBtnRubHead);
    ConnectIfPresent(_btnHackWin, this, &HomeScreen::OnClickBtnHackWin);
}

// An entrance still under way would open the buttons again behind the player's back.
void HomeScreen::BeginLeaving()
{
    _entrance.Stop();
    ActiveAllClickEventInHome(false);
}

// The hiding is handed over and not done at once, so that home stays in view until the next
// screen's transition has covered it.
Action HomeScreen::HideWhenCovered()
{
    return {this, [this] { SetNodeActive(false); }};
}

void HomeScreen::OnClickBtnLive()
{
    BeginLeaving();
    _tapGuide->Hide(true);
    // Going live counts as having seen the dining and room introductions, once enough plays are
    // done for them. The popup and the pointing hand then stay away, and the dining button can
    // open at the next Show.
    if (CanUnlockBtnDinning())
        Prefs::SetInt(CONFIG::KEY_SHOW_TUT_DINING, 1);
    if (CanUnlockBtnRoom())
        Prefs::SetInt(CONFIG::KEY_SHOW_TUT_ROOM, 1);

    // This play's list is set before the stream screen is spawned, so it is ready when that screen
    // is made.
    Db().progress.SetListGpInThisPlayTime();
    Ui().events.PushStartLevelEvent(Db().progress.CurrentPlayAllModesTimes.Get());
    Ui().screens.SpawnStreamScreen(HideWhenCovered(), [] {
        if (Ui().startStreamScr)
            Ui().startStreamScr->Transition();
    });
}

void HomeScreen::OnClickBtnDining()
{
    BeginLeaving();
    Ui().screens.SpawnDiningScreen();
}

void HomeScreen::OnClickBtnRoom()
{
    // The stored key is what PointAtRoomIfNew looks for, so the hand does not point here again.
    Prefs::SetInt(CONFIG::KEY_SHOW_TUT_ROOM, 1);
    _tapGuide->Hide(false);
    BeginLeaving();
    Ui().screens.SpawnInsideRoomScreen(HideWhenCovered(), {});
}

void HomeScreen::OnClickMinimartBtn()
{
    Ui().screens.SpawnMinimartScreen(HideWhenCovered(), {});
}

void HomeScreen::OnClickBtnDressUp()
{
    BeginLeaving();
    // Home is not switched off here. Its panels fade, and the shop is spawned when the live
    // button's own fade is complete.
    HideUiAnimInHomeWhenStartStream([] { Ui().screens.SpawnDressUpScreen(); });
}

void HomeScreen::OnClickBtnWheel()
{
    Ui().screens.SpawnLuckyPopup();
}

void HomeScreen::OnClickBtnCollection()
{
    Ui().screens.RunTransition([] { Ui().screens.SpawnCollectionScreen(false, true); },
                               [] { Spawner().ReleaseAllScreen(); });
}

void HomeScreen::OnClickBtnRubHead()
{
    // The button stays off for the 1.2 seconds until the delayed call below, so quick taps cannot
    // pile up pats.
    EnableBtnRubHead(false);
    // While the hand guides a player with at most one main play, a pat takes the hand away and
    // runs the shorter entrance, which ends by pointing at the live button again.
    if (Db().progress.CurrentPlayMainGpTimes.Get() <= 1 && _tapGuide->IsNodeActive())
        _entrance = Start(ReplayEntrance());
    Ui().character.CharacterPlayHeadPatAnim();
    Sounds().PlaySoundCallName();
    After(HEAD_PAT_PAUSE, {this, [this] { EnableBtnRubHead(true); }});
}

void HomeScreen::OnClickBtnHackWin()
{
    const Action celebrate = [] {
        if (Ui().winScr)
            Ui().winScr->ShowWhenDoneTransition();
        Sounds().PlaySound("Result");
    };
    // The result screen's own flash takes over from this one, and so has to end it.
    const auto onCovered = [this, celebrate] {
        // The photo is taken once the screen is covered and before the result screen is spawned.
        Ui().photos.CapturePlayerMukbang({0, 1});
        Ui().screens.SpawnWinScreen({this, [this] { SetNodeActive(false); }}, celebrate);
    };
    Ui().screens.RunTransition({this, onCovered});
}

} // namespace CoreUI
