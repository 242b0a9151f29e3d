/*
 * Adds to the shared result what a win needs: progress for a main play, and the player's profile
 * with its collection button blocked.
 */
#include "stream/results/WinScreen.h"

#include "core/data/DataBaseManager.h"
#include "engine/content/Fields.h"
#include "ui/flow/UIManager.h"
#include "ui/widgets/PlayerProfile.h"

namespace CoreUI {

void WinScreen::Describe(Fields& fields)
{
    ResultScreen::Describe(fields);
    fields("playerProfile", _playerProfile);
}

void WinScreen::OnPlayCounted()
{
    if (Ui().mukbangInMode == MukbangInMode::MainGamePlay) {
        DayProgress& progress = Db().progress;
        progress.CurrentPlayMainGpTimes.Add(1);
        progress.PlayTimesCompletedInDay.Add(1);
        // Comes after both counters have gone up, so the check runs with this play included.
        progress.CheckDoneDayProgress();
    }

    _playerProfile->Show(TypeProfileUi::Home);
    // The collection leads home, which would leave the reward behind.
    _playerProfile->BlockBtnCollection(true);
}

} // namespace CoreUI
