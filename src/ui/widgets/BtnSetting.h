#pragma once

#include "engine/scene/Component.h"

class Button;

namespace CoreUI {

// The cog in the corner of home and of the stream.
// It opens the settings.
class BtnSetting : public Component {
public:
    Ref<Button> btn;

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void OnClickBtnSetting();
};

} // namespace CoreUI
