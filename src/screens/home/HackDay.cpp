/*
 * Stores a typed day and number of plays as the player's progress, then opens home through a
 * transition. Both numbers are checked before either is stored, so bad text changes nothing and
 * leaves the panel as it was.
 */
#include "screens/home/HackDay.h"

#include "core/data/DataBaseManager.h"
#include "engine/content/Fields.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/TextInput.h"
#include "ui/flow/UIManager.h"

#include <charconv>

namespace CoreUI {

namespace {

std::optional<int> WholeNumber(std::string_view text)
{
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The number must fill the whole text and not be negative: "2x", "-1" and empty text give
    // nothing, while "0" passes.
    if (error != std::errc() || end != text.data() + text.size() || number < 0)
        return std::nullopt;
    return number;
}

} // namespace

void HackDay::OnCreate()
{
    _btnConfirm->clicked.Connect(this, &HackDay::OnClickBtnConfirm);
    _btnHome->clicked.Connect(this, &HackDay::OnClickBtnBackToHome);
    SetNodeActive(false);
}

void HackDay::OnClickBtnConfirm()
{
    const std::string_view text = _dayInputField->GetText();
    // The text is split at its first slash, so "5/2/1" leaves "2/1" as the second number, which
    // WholeNumber refuses.
    const std::size_t slash = text.find('/');
    if (slash == text.npos)
        return;
    const std::optional<int> day = WholeNumber(text.substr(0, slash));
    const std::optional<int> plays = WholeNumber(text.substr(slash + 1));
    if (!day || !plays)
        return;

    Db().progress.DayOfPlayer.Set(*day);
    Db().progress.PlayTimesCompletedInDay.Set(*plays);
    // Home is spawned only after both values are stored, so it is set up from the new progress.
    OnClickBtnBackToHome();
}

void HackDay::OnClickBtnBackToHome()
{
    Ui().screens.RunTransition([] { Ui().screens.SpawnHomeScreen(false); }, {});
}

void HackDay::Describe(Fields& fields)
{
    fields("dayInputField", _dayInputField)("btnConfirm", _btnConfirm)("btnHome", _btnHome);
}

} // namespace CoreUI
