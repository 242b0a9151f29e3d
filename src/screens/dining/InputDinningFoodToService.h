#pragma once

#include "engine/scene/Component.h"

#include <optional>

class Button;
class TextInput;

namespace CoreUI {

// For development: lays a tray of its own on the dining table, typed as ids with slashes between, such as "9/12/17".
// Text that is not a whole tray of known ids changes nothing.
class InputDinningFoodToService : public Component {
public:
    static std::optional<std::vector<int>> ParseIds(std::string_view text, int count);

    void Describe(Fields& fields) override;

protected:
    void OnCreate() override;

private:
    void OnClickBtnService();

    Ref<TextInput> _idFoodInput;
    Ref<Button> _btnService;
};

} // namespace CoreUI
