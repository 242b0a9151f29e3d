#pragma once

#include "stream/results/PhotoPost.h"

class Button;
class CanvasGroup;

namespace CoreUI {

class MoneyUIController;

// What every finished stream ends on. It counts the play, makes its post and pays one of two rewards,
// then flies the photo into the collection, which waits behind it and leads home.
class ResultScreen : public Component {
public:
    // The first while the flash covers the screen, the second when it has ended.
    void Show();
    void ShowWhenDoneTransition();

    void Describe(Fields& fields) override;

protected:
    explicit ResultScreen(PhotoPostInUi form) : _form(form) {}

    void OnCreate() override;
    // For what only one kind of result counts and shows.
    virtual void OnPlayCounted() {}

private:
    void CountPlay();
    void ShowBtnClaimMoneyByAds();
    void ShowBtnClaimMoney();
    void SlideIn(Button& button, float y);

    // Claiming.
    void OnClickBtnClaimMoney();
    void OnClickBtnClaimMoneyByAds();
    void ClaimMoney(int value, const Ref<Node>& moneyIconTf);

    // Leaving.
    void SwitchScreen() { Start(MovePhotoToTargetPosition()); }
    Routine MovePhotoToTargetPosition();
    void HandOverToCollection();

    Ref<CanvasGroup> _screenCg;
    Ref<MoneyUIController> _money;
    Ref<PhotoPost> _photoPost;
    Ref<Button> _btnClaimMoneyByAds;
    Ref<Button> _btnClaimMoneyNormal;
    Ref<Text> _adsMoneyTxt;
    Ref<Text> _normalMoneyTxt;
    Ref<Text> _multiTxt;
    Ref<Node> _moneyIconInBtnAds;
    Ref<Node> _moneyIconInBtnNormal;
    int _moneyClaimedDefault = 0;
    float _timeFadeScreen = 0;

    PhotoPostInUi _form;
    int _multi = 1;
    bool _isClaimed = false;
};

} // namespace CoreUI
