/*
 * Fills a reused button with an option and passes its presses on as `clicked`. `Init` stores the
 * option before anything is drawn from it, and the frame then changes with the pick.
 */
#include "minigames/base/BaseGameplayOptionItem.h"

#include "engine/content/Fields.h"
#include "engine/render/Sprite.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"

namespace GamePlay {

void BaseGameplayOptionItem::Init(const GameplayOptionData& suggestData, BaseOptionFullData data)
{
    _myData = std::move(data);
    const GameplayOptionData& option = _myData.data;
    _icon->SetSprite(option.thumbnail);
    // Without the first test, an option with no thumbnail would match a suggestion that has none
    // either.
    _likeGO->SetActive(option.thumbnail && option.thumbnail == suggestData.thumbnail);
    SetActiveUI();
    SetNodeActive(true);
}

void BaseGameplayOptionItem::SetActiveUI()
{
    const GameplayOptionData& option = _myData.data;
    _myBtn->SetEnabled(true);
    _icon->SetColor(Color::White());
    _miniIcon->SetColor(Color::White());
    _miniIcon->SetSprite(option.miniThumbnail);
    // Hidden when the option has no small picture, so a reused button does not show an empty one.
    _miniIcon->SetNodeActive(option.miniThumbnail != nullptr);
    SetActivedFrame();
}

void BaseGameplayOptionItem::SetSelectedFrame()
{
    _frame->SetSprite(_selectFrame);
}

void BaseGameplayOptionItem::SetActivedFrame()
{
    _frame->SetSprite(_activeFrame);
}

void BaseGameplayOptionItem::Describe(Fields& fields)
{
    fields("myBtn", _myBtn)("frame", _frame)("icon", _icon)("miniIcon", _miniIcon)("likeGO", _likeGO);
    fields("activeFrame", _activeFrame)("selectFrame", _selectFrame);
}

void BaseGameplayOptionItem::OnCreate()
{
    // Sends the item itself, so one handler can serve the whole bar and read `Option()`.
    _myBtn->clicked.Connect(this, [this] { clicked.Emit(*this); });
}

} // namespace GamePlay
