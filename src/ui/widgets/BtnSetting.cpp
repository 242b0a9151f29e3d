/*
 * Connects an optional button, when the component is created, to a handler that asks the screen
 * flow for the settings popup.
 */
#include "ui/widgets/BtnSetting.h"

#include "engine/content/Fields.h"
#include "engine/widgets/Button.h"
#include "ui/flow/UIManager.h"

namespace CoreUI {

void BtnSetting::Describe(Fields& fields)
{
    fields("btn", btn);
}

void BtnSetting::OnCreate()
{
    ConnectIfPresent(btn, this, &BtnSetting::OnClickBtnSetting);
}

void BtnSetting::OnClickBtnSetting()
{
    Ui().screens.SpawnSettingsPopup();
}

} // namespace CoreUI
