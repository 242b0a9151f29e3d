/*
 * Records that the rating was asked for, and turns the two answers into closing the popup, with a
 * review request after a yes.
 */
#include "screens/popups/RatePopup.h"

#include "core/foundation/Config.h"
#include "engine/content/Fields.h"
#include "engine/platform/Prefs.h"
#include "engine/widgets/Button.h"
#include "sdk/InAppReview.h"

namespace CoreUI {

void RatePopup::OnCreate()
{
    OvershootPopup::OnCreate();
    ConnectIfPresent(_btnYes, this, &RatePopup::OnClickBtnYes);
    ConnectIfPresent(_btnNo, this, &RatePopup::OnClickBtnNo);
}

// The mark is stored on opening rather than on an answer, so a popup left unanswered counts as
// shown too.
void RatePopup::Show(Action closeAct)
{
    OvershootPopup::Show(std::move(closeAct));
    Prefs::SetInt(CONFIG::KEY_HAS_SHOW_RATE_POPUP, 1);
}

void RatePopup::OnClickBtnYes()
{
    ClosePopup({});
    InAppReview::RequestReviewFlow();
}

void RatePopup::OnClickBtnNo()
{
    ClosePopup({});
}

void RatePopup::Describe(Fields& fields)
{
    OvershootPopup::Describe(fields);
    fields("btnYes", _btnYes)("btnNo", _btnNo);
}

} // namespace CoreUI
