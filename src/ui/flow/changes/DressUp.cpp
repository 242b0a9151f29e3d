/*
 * Opens the dress-up screen, which also ends the streamer's looping wave, and the lucky wheel
 * popup; both are shown from the callback of their load.
 */
#include "screens/dressup/DressupScreen.h"
#include "screens/wheel/LuckyWheelPopup.h"
#include "ui/flow/UIManager.h"
#include "ui/spawner/UISpawner.h"

namespace CoreUI {

void ScreenChanges::SpawnDressUpScreen()
{
    Spawner().Spawn(Ui().dressupScr, [] {
        Ui().dressupScr->Show();
        Ui().dressupScr->Transition(true);
        Ui().character.StopLoopWaveAnim();
    });
}

void ScreenChanges::SpawnLuckyPopup()
{
    Spawner().Spawn(Ui().luckyPop, [] { Ui().luckyPop->Show(); });
}

} // namespace CoreUI
