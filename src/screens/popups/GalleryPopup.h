#pragma once

#include "ui/popups/BasePopupController.h"

namespace CoreUI {

// A framed picture, opened for one entry of a gallery.
// It remembers which; the picture is its template's.
class GalleryPopup : public BasePopupController {
public:
    using BasePopupController::Show;
    void Show(int id)
    {
        _id = id;
        Show();
    }

    int Id() const { return _id; }

private:
    int _id = 0;
};

} // namespace CoreUI
