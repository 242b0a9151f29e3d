#pragma once

#include "pilot/bot/Bot.h"

// Plays like a toddler on a train: taps, double taps, holds and drags anywhere, loses the network, and leaves the app.
// Now and then it lets the bot play a little, so that its mischief reaches the far end of every mode.
class Monkey {
public:
    explicit Monkey(Pilot& pilot) : _pilot(pilot), _bot(pilot) {}

    // Leaves the game running and online, with the finger up. A logged error or money below 0 is a PilotError.
    void Run(float seconds);

private:
    void Tap();
    void TapTwoAtOnce();
    void DoubleTap();
    void Hold();
    void Drag();
    void Idle();
    void LoseNetwork();
    void LeaveAndReturn();
    void LetTheBotPlay();

    void DoSomething();
    Vec2 AnyPoint();
    Vec2 LikelyPoint();
    float Seconds(float most);

    Pilot& _pilot;
    Bot _bot;
};
