#include "stream/results/PhotoPost.h"

#include "core/data/DataBaseManager.h"
#include "engine/base/Random.h"
#include "engine/content/Fields.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "ui/flow/UIManager.h"

namespace CoreUI {

namespace {

constexpr int MIN_HEARTS = 3500;
constexpr int MAX_HEARTS = 6000;
constexpr int MIN_MINIMART_VIEWERS = 1000;
constexpr int MAX_MINIMART_VIEWERS = 3000;

// The card grows with a taller screen, as far as the width has room for it.
constexpr float MAX_CARD_SCALE = 1.14f;

} // namespace

void PhotoPost::Show(PhotoPostInUi inUi, int idPost)
{
    Channel& channel = Db().channel;
    const bool isNew = inUi != PhotoPostInUi::Collection;
    const int post = isNew ? channel.NumberPosts.Get() : idPost;
    ShowPictures(post);

    if (isNew) {
        channel.SaveNumberHeartsEachGamePlay(post, Random::Int(MIN_HEARTS, MAX_HEARTS + 1));
        channel.SaveNumberViewersEachGamePlay(post, inUi == PhotoPostInUi::Win
                                                        ? channel.NumberViewers()
                                                        : Random::Int(MIN_MINIMART_VIEWERS, MAX_MINIMART_VIEWERS + 1));
    }
    _numberHearts = channel.GetNumberHeartsEachGamePlay(post);
    _numberViewers = channel.GetNumberViewersEachGamePlay(post);
    _numberHeartsTxt->SetNumber(isNew ? 0 : _numberHearts);
    _numberCommentsTxt->SetNumber(isNew ? 0 : _numberViewers);
}

void PhotoPost::ShowWhenDoneTransition(const Action& actionOnComplete)
{
    DataBaseManager::UpdateTextTween(*_numberHeartsTxt, 0, _numberHearts, _timeRunAnimTxt);
    DataBaseManager::UpdateTextTween(*_numberCommentsTxt, 0, _numberViewers, _timeRunAnimTxt, actionOnComplete);
}

Asset<Sprite> PhotoPost::LoadPhoto(const std::string& file, int maxSide)
{
    const Asset<Sprite> photo = Photos::LoadSpriteByPath(file, maxSide);
    return photo ? photo : Content::Load<Sprite>("Post/StandIn");
}

void PhotoPost::Describe(Fields& fields)
{
    fields("avatarImg", _avatarImg)("nameTxt", _nameTxt)("animationPhotoObj", animationPhotoObj);
    fields("characterPhoto", _characterPhoto)("characterBehindPhoto", _characterBehindPhoto);
    fields("numberHeartsTxt", _numberHeartsTxt)("numberCommentsTxt", _numberCommentsTxt);
    fields("timeRunAnimTxt", _timeRunAnimTxt);
}

void PhotoPost::ShowPictures(int idPost)
{
    // The photo fills its frame on the card, so the card grows as a whole: a photo sized 1024 times the fit factor
    // would spill over the card at every shape. Nor does it shrink on a wider screen, which has room for it.
    GetNode().SetScale(std::min(Ui().NarrowFit(), MAX_CARD_SCALE));
    Stage::UpdateStreamerAvatar(*_avatarImg);
    _nameTxt->SetText(Db().wardrobe.PlayerName());

    _characterPhoto->SetSprite(LoadPhoto(Photos::GetScreenshotPath(idPost)));
    if (_characterBehindPhoto)
        _characterBehindPhoto->SetSprite(_characterPhoto->GetSprite());
}

} // namespace CoreUI
