#pragma once

#include "stream/eating/FoodViews.h"
#include "stream/eating/GamePlayFood.h"
#include "stream/eating/MouthCeiling.h"

namespace GamePlay {

// A cooked dish that is gone after so many bites.
// A press swaps its view on the table for the one under the finger, and a release swaps them back.
class BittenFood : public GamePlayFood {
public:
    void OnClickedDownEvent() override;
    void OnClickedUpEvent() override;
    Vec2 CarriedPosition() const override { return Moved().GetNode().WorldPosition(); }
    void Moving(Vec2 target) override { Moved().Moving(_atMouth.Apply(target)); }
    void OnEatenEvent() override;

    int EatenTimes() const { return _eatenTimes; }
    virtual int BiteCount() const = 0;

protected:
    void ShowOnTable();

private:
    virtual ClickedFood& Clicked() const = 0;
    virtual MovedFood& Moved() const = 0;

    int _eatenTimes = 0;
    MouthCeiling _atMouth;
};

} // namespace GamePlay
