#pragma once

#include "engine/content/Fields.h"
#include "stream/results/PhotoPost.h"
#include "ui/popups/OvershootPopup.h"

namespace CoreUI {

// One post of the collection at full size,
// with the hearts and viewers that it was made with.
class CollectionPopup : public OvershootPopup {
public:
    void ShowPhotoPost(int idPost) { _photoPost->Show(PhotoPostInUi::Collection, idPost); }

    void Describe(Fields& fields) override
    {
        OvershootPopup::Describe(fields);
        fields("photoPost", _photoPost);
    }

private:
    Ref<PhotoPost> _photoPost;
};

} // namespace CoreUI
