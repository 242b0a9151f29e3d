#pragma once

#include <string_view>

namespace DataCore {

// Things that happen to a player once, or once a day.
class Milestones {
public:
    // The restaurant's two tutorials, and its first tray, which is free.
    bool CheckIsFirstTimeChooseFoodInDining() const;
    void DoneFirstTimeChooseFoodInDining();
    bool CheckIsFirstTimeShowTutBuyFoodInDining() const;
    void DoneFirstTimeShowTutBuyFoodInDining();
    bool CheckIsFirstTimeBuyFoodInDining() const;
    void DoneFirstTimeBuyFoodInDining();

    // 1 once today's free spin is used.
    int GetFreeLuckyWheel() const;
    void SetFreeLuckyWheel();

    int GetRateViewStatus() const;
    void SetRateViewStatus(int status);

    // Whether a minigame's option was paid for, with money or with an ad.
    int GetPaidOption(std::string_view gameplay, int step, int index) const;
    void SetPaidOption(std::string_view gameplay, int step, int index, int value);
    int GetAdsOptionStatus(std::string_view gameplay, int step, int index) const;
    void SetAdsOptionStatus(std::string_view gameplay, int step, int index, int value);
};

} // namespace DataCore
