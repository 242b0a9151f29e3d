#pragma once

#include "minigames/base/BaseGameplayOptionItem.h"

class ScrollView;

namespace GamePlay {

// The scrolling row, or column, of option buttons that slides in for each step.
// Its template says which way it runs and where it rests.
class OptionBar : public Component {
public:
    static constexpr float SLIDE_SECONDS = 0.35f;

    std::vector<Ref<BaseGameplayOptionItem>> items;

    // Slides in afresh from its start. Options with a cost come last; those beyond the buttons are not offered.
    void SetItemData(int step, const std::vector<GameplayOptionData>& options, const GameplayOptionData& suggestData);
    // The options of a step in the order offered: those without a cost first, each group in the table's order.
    static std::vector<BaseOptionFullData> GetLstOptionFullData(int step,
                                                                const std::vector<GameplayOptionData>& options);
    Tween SlideAway(float seconds = SLIDE_SECONDS, Ease ease = Ease::InOutSine);
    void PutAway();

    void Describe(Fields& fields) override;

private:
    Ref<ScrollView> _myScrollRect;
    Vec2 _hiddenPos{0}, _shownPos{0};
};

} // namespace GamePlay
