/*
 * Shared base for the tests of the stream's overlays: it starts the game at home with the gift
 * settings chosen, reads the wallet and the visible comments, and measures time by counting
 * frames.
 */
#pragma once

#include "core/data/DataBaseManager.h"
#include "engine/widgets/CanvasGroup.h"
#include "pilot/bot/Bot.h"
#include "stream/overlay/CommentInStream.h"
#include "support/GameTest.h"
#include "ui/flow/UIManager.h"

// The game at home, with reward gifts on or off.
class StreamTest : public GameTest {
protected:
    static constexpr int GIFT_INTERVAL = 4;

    void GoHome(bool withGifts)
    {
        // The settings are written after the bot is home and before a stream opens, so the screens
        // that follow find them.
        Bot(*this).GoHome();
        Prefs::SetInt(CONFIG::SHOW_REWARD_GIFT_IN_GAME, withGifts);
        Prefs::SetInt("reward_gift_ingame_interval", GIFT_INTERVAL);
    }

    static int Money() { return Db().wallet.GetMoney(); }

    // The comments of one kind that show and have not begun to fade.
    static std::vector<CoreUI::Comment> Comments(CoreUI::TypeCommentOwner type)
    {
        // Holds copies, so the result stays valid after a cell is reused or removed.
        std::vector<CoreUI::Comment> comments;
        for (const auto& cell : Scene::FindAll<CoreUI::CommentInStream>())
            if (cell->IsActive() && cell->CommentInfo().typeCommentOwner == type &&
                cell->GetNode().Get<CanvasGroup>()->Alpha() == 1)
                comments.push_back(cell->CommentInfo());
        return comments;
    }

    void Watch(float seconds, const std::function<void()>& eachFrame)
    {
        // Steps before calling, so the state at the start is not itself checked.
        for (int frame = 0; frame < static_cast<int>(seconds * FRAMES_PER_SECOND); ++frame) {
            Step();
            eachFrame();
        }
    }

    // Seconds until the condition holds.
    float TimeUntil(const std::function<bool()>& condition)
    {
        int frames = 0;
        // The comma expression counts a failed check and still yields false; a condition that
        // already holds gives 0.
        Until([&] { return condition() || (++frames, false); });
        return static_cast<float>(frames) / FRAMES_PER_SECOND;
    }

    void WatchAd()
    {
        Tap("btnClaimByAds");
        Until("btnCloseAd");
        // The close button is not tapped but left to disappear, so the ad counts as watched to the
        // end.
        Until([this] { return !HasTarget("btnCloseAd"); });
    }
};
