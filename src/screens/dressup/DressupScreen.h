#pragma once

#include "core/data/tables/DressUpData.h"
#include "engine/content/Template.h"

class Button;
class Toggle;

namespace CoreUI {

class DressUpItem;
class MoneyUIController;
class PlayerProfile;

// The shop of outfits, wallpapers, tables and table decorations, in a panel that slides up over home
// while the table and the streamer rise to stay in view above it.
class DressupScreen : public Component {
public:
    Ref<PlayerProfile> playerProfile;
    Ref<MoneyUIController> moneyUiController;

    void Show();
    void Transition(bool isShow, const Action& actionOnTransitionHideComplete = {});
    // Out of sight at once, and closed to touches.
    void Hide();

    // The items on show, in catalogue order.
    const std::vector<Ref<DressUpItem>>& Items() const { return _listDressUpItemObj; }

    void Describe(Fields& fields) override;

protected:
    void OnCreate() override;

private:
    struct Tab {
        Ref<Toggle> toggle;
        Ref<Node> activeIcon, disActiveIcon;
        DataCore::TypeDressUp kind;
    };

    void OnTabChanged(const Tab& tab, bool isOn);
    void SpawnItems(DataCore::TypeDressUp kind);
    void OnClickBtnBack();
    void OnHidden();
    std::array<Tab*, 4> Tabs();

    Ref<Node> _maskUi;
    Ref<Box> _dressShopRect;
    Ref<Button> _btnBack;
    Tab _clothes{.kind = DataCore::TypeDressUp::Clothes};
    Tab _wallpaper{.kind = DataCore::TypeDressUp::Wallpaper};
    Tab _table{.kind = DataCore::TypeDressUp::Table};
    Tab _food{.kind = DataCore::TypeDressUp::Food};
    Ref<Node> _contentTf;
    Asset<Template> _dressUpItemPrefab;
    Vec2 _hideDressShopPos{0}, _showDressShopPos{0};
    float _showDressShopDuration = 0.5f;
    std::vector<Ref<DressUpItem>> _listDressUpItemObj;
    bool _isFirst = true;
};

} // namespace CoreUI
