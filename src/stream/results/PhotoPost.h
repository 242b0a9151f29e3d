#pragma once

#include "engine/content/Content.h"
#include "engine/scene/Node.h"
#include "ui/flow/Photos.h"

class Image;
class Sprite;
class Text;

namespace CoreUI {

enum class PhotoPostInUi { Win, Collection, MiniMart };

// The card of one post: the stream's photo with its hearts and viewers.
// On a result screen it draws and stores the numbers of the new post; in the collection it reads them back.
class PhotoPost : public Component {
public:
    // The framed photo, which flies into the collection.
    Ref<Node> animationPhotoObj;

    // `idPost` counts only in the collection: a result always shows the newest post.
    void Show(PhotoPostInUi inUi, int idPost);
    void ShowWhenDoneTransition(const Action& actionOnComplete = {});

    // The picture in a photo file, or a stand-in where the file is missing or damaged.
    static Asset<Sprite> LoadPhoto(const std::string& file, int maxSide = Photos::MAX_PHOTO_SIDE);

    void Describe(Fields& fields) override;

private:
    void ShowPictures(int idPost);

    Ref<Image> _avatarImg;
    Ref<Text> _nameTxt;
    Ref<Image> _characterPhoto;
    Ref<Image> _characterBehindPhoto;
    Ref<Text> _numberHeartsTxt;
    Ref<Text> _numberCommentsTxt;
    float _timeRunAnimTxt = 1;

    int _numberHearts = 0;
    int _numberViewers = 0;
};

} // namespace CoreUI
