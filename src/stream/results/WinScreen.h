#pragma once

#include "stream/results/ResultScreen.h"

namespace CoreUI {

class PlayerProfile;

// The result of a main or a dining play.
// Only a main play counts towards the day and what home unlocks.
class WinScreen : public ResultScreen {
public:
    WinScreen() : ResultScreen(PhotoPostInUi::Win) {}

    void Describe(Fields& fields) override;

private:
    void OnPlayCounted() override;

    Ref<PlayerProfile> _playerProfile;
};

} // namespace CoreUI
