#pragma once

#include "core/data/tables/GameplayData.h"
#include "core/foundation/Namespaces.h"
#include "engine/scene/Component.h"

class Button;
class Slider;

namespace CoreUI {

class GamePlayProgressBar;

struct NumberStagesPerGameplay {
    GameplayName gameplayName = GameplayName::Unknown;
    int numberSteps = 1;

    void Describe(Fields& fields);
};

// What shows above every minigame: how far the dish has come,
// and the button that reopens the viewer's request.
class GameScreen : public Component {
public:
    void ShowUi(GameplayName gameplayName);
    void HideUi();
    // One more step is done.
    void RunProgress();

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void OnClickBtnRequest();

    Ref<Node> _bg;
    Ref<Button> _btnRequest;
    Ref<Slider> _progressSlider;
    Ref<GamePlayProgressBar> _progressBar;
    std::vector<NumberStagesPerGameplay> _numberStagesPerGameplays;
    Vec2 _btnRequestHidePos{0}, _btnRequestShowPos{0};
    float _timeAnimShow = 0, _timeAnimRunProgress = 0;

    int _numberSteps = 1;
    int _currentStageDone = 0;
};

} // namespace CoreUI
