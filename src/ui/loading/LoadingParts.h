#pragma once

#include "engine/content/Content.h"
#include "engine/scene/Component.h"

class Image;
class Slider;
class Sprite;
class Text;

namespace CoreUI {

// The overlay's bar, which fills over a given time whatever is really going on.
class LoadingProcess : public Component {
public:
    void StartLoading(float time);
    void StopLoading();

    void Describe(Fields& fields) override;

private:
    Ref<Slider> _slideProcessImg;
};

// The word "Loading" with its running dots.
class LoadingText : public Component {
public:
    void Describe(Fields& fields) override;

protected:
    void OnEnable() override { Start(RunDots()); }
    void OnDisable() override { StopRoutines(); }

private:
    Routine RunDots();

    Ref<Text> _loadingTxt;
};

// An icon that goes through its pictures, from a random one.
class LoadingChangeIcon : public Component {
public:
    void Describe(Fields& fields) override;

protected:
    void OnEnable() override { Start(Cycle()); }
    void OnDisable() override { StopRoutines(); }

private:
    Routine Cycle();

    Ref<Image> _icon;
    std::vector<Asset<Sprite>> _iconsSpr;
};

} // namespace CoreUI
