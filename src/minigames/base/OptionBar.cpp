/*
 * Puts a step's options in order, deals them out to a fixed set of buttons and slides the bar
 * between its two resting places.
 */
#include "minigames/base/OptionBar.h"

#include "engine/content/Fields.h"
#include "engine/scene/Box.h"
#include "engine/widgets/ScrollView.h"

#include <algorithm>

namespace GamePlay {

// The index is stored before sorting, so it still points into the table. Costs of 5, 0, 3, 0 come
// out as indices 1, 3, 0, 2.
std::vector<BaseOptionFullData> OptionBar::GetLstOptionFullData(int step,
                                                                const std::vector<GameplayOptionData>& options)
{
    std::vector<BaseOptionFullData> offered;
    offered.reserve(options.size());
    for (int index = 0; index < std::ssize(options); ++index)
        offered.push_back({step, index, options[index]});
    std::stable_partition(offered.begin(), offered.end(),
                          [](const BaseOptionFullData& option) { return option.data.cost <= 0; });

    return offered;
}

void OptionBar::SetItemData(int step, const std::vector<GameplayOptionData>& options,
                            const GameplayOptionData& suggestData)
{
    const std::vector<BaseOptionFullData> offered = GetLstOptionFullData(step, options);
    // Buttons left over from a longer step are hidden: four options on six buttons hide the last
    // two.
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i < offered.size())
            items[i]->Init(suggestData, offered[i]);
        else
            items[i]->SetNodeActive(false);
    }

    // A scroll still running from the last step is stopped before the content returns to its
    // start.
    _myScrollRect->StopMovement();
    _myScrollRect->content->SetAnchoredPosition(Vec2(0));
    // The slide in starts from the hidden place even if the bar was still out.
    PutAway();
    GetBox().TweenAnchoredPosition(_shownPos, SLIDE_SECONDS, Ease::InOutSine);
}

Tween OptionBar::SlideAway(float seconds, Ease ease)
{
    return GetBox().TweenAnchoredPosition(_hiddenPos, seconds, ease);
}

void OptionBar::PutAway()
{
    GetBox().SetAnchoredPosition(_hiddenPos);
}

void OptionBar::Describe(Fields& fields)
{
    fields("items", items)("myScrollRect", _myScrollRect)("hiddenPos", _hiddenPos)("shownPos", _shownPos);
}

} // namespace GamePlay
