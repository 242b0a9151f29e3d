#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

class CanvasGroup;
class Image;
class Text;

namespace CoreUI {

// The card of a viewer's request: who asks, for which option, and what they offer.
// It shows before the stream, on demand while cooking, and once more to pay.
class Donation : public Component {
public:
    // The action runs when the card is in. The rewarded form leaves again by itself.
    void ShowDonation(Action action = {});
    void ShowDonationRewarded(Action action);
    void HideDonation();
    void HideDonationAnim(Action actionOnComplete = {});

    void UpdateInfos();
    void AddDonatedMoney();

    void Describe(Fields& fields) override;

private:
    void Halt();
    Tween Slide(Vec2 position, float alpha) const;

    Ref<CanvasGroup> _donationCg;
    Ref<Text> _nameTxt;
    Ref<Text> _moneyTxt;
    Ref<Image> _itemImg;
    Ref<Node> _moneyIcon;
    Vec2 _hidePos{0};
    Vec2 _showPos{0};
    float _timeAnimShow = 0.5f;
};

} // namespace CoreUI
