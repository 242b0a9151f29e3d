#pragma once

#include "core/data/tables/GameplayData.h"
#include "core/foundation/Namespaces.h"
#include "engine/scene/Component.h"

class Button;
class Image;

namespace GamePlay {

// An option, and where it stands in its dish's table.
struct BaseOptionFullData {
    int step = 0;
    int index = 0;
    GameplayOptionData data;
};

// One button of the option bar, reused from step to step.
// It shows a thumbnail, whether it is the pick, and a like if a viewer asked for it.
class BaseGameplayOptionItem : public Component {
public:
    Signal<BaseGameplayOptionItem&> clicked;

    void Init(const GameplayOptionData& suggestData, BaseOptionFullData data);
    const BaseOptionFullData& Option() const { return _myData; }
    // The unpicked look of the option held.
    void SetActiveUI();

    void SetSelectedFrame();
    void SetActivedFrame();

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;

    BaseOptionFullData _myData;
    Ref<Button> _myBtn;
    Ref<Image> _frame, _icon, _miniIcon;
    Asset<Sprite> _activeFrame, _selectFrame;
    Ref<Node> _likeGO;
};

} // namespace GamePlay
