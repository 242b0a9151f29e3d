#pragma once

#include "engine/scene/Component.h"

class Button;
class CanvasGroup;
class Image;
class Text;

namespace CoreUI {

class CollectionScroller;
class PostInCollection;

// The streamer's channel page: name, counters and the grid of posts, newest last.
// After a stream it waits behind the result screen for the new photo, gains followers and leads home.
class CollectionScreen : public Component {
public:
    // The tile that waits for the new photo, if there is one.
    Ref<PostInCollection> currentPost;

    void Show(bool afterWinScreen);
    void SwitchScreen(bool isShowAfterWin);

    void Describe(Fields& fields) override;

protected:
    void OnCreate() override;

private:
    void OnClickBtnBack();
    void GoHome(bool isShowAfterWin);

    Ref<Button> _btnBack;
    Ref<CanvasGroup> _screenCg;
    Ref<Image> _avatarImg;
    Ref<Text> _nameTxt;
    Ref<Text> _numberPostsTxt;
    Ref<Text> _numberFollowersTxt;
    Ref<Node> _newFollowersVfx;
    Ref<CollectionScroller> _scroller;
};

} // namespace CoreUI
