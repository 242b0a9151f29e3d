#pragma once

#include "core/foundation/Singletons.h"
#include "core/sound/SoundManager.h"
#include "engine/content/Template.h"

#include <optional>

namespace CoreUI {

// What is released together. The streamer is a single asset, which stays for good.
enum class Family { Screen, Popup, Gameplay, Anim, Asset, SingleAsset };

// One row of the loader's table.
struct Spawnable {
    // The class of the component on the template's root, or "gameplay" and "character" for the two skeletons.
    std::string name;
    AssetPath<Template> source;
    Family family = Family::Screen;
    // Loading it first releases its own family, or for a screen the popups.
    bool needReleaseAll = false;
    Tune tune = Tune::Home;

    void Describe(Fields& fields);
};

// Where a request departs from the table.
struct SpawnOptions {
    std::optional<bool> needReleaseAll;
    bool setAsLastSibling = true;
    Ref<Node> parent;
};

// Loads screens, popups and minigames on demand, inactive, and releases them by family.
// It never shows anything: the caller's action does. Reach it through `Spawner()`.
class UISpawner : public KSingleton<UISpawner> {
public:
    // `Spawn(Ui().homeScr, action)`. With the thing loaded the action runs at once; otherwise the field is filled and
    // the action runs a frame end or two later, unless the thing is released before. A screen becomes the current one,
    // and its tune starts a frame end after the action.
    template <typename T>
    void Spawn(Ref<T>& field, const Action& action, const SpawnOptions& options = {})
    {
        Spawn(TypeName(typeid(T)), {this, [&field](Node& instance) { field = instance.Get<T>(); }}, action, options);
    }
    void SpawnGameplayAnim(const Action& action);
    void SpawnCharacterAnim(const Action& action);

    // The screen asked for last.
    Ref<Node> CurrentScreen() const;
    // What `ReleaseAllScreen` will release can be put out of sight earlier, while the flash covers it.
    void HideOlderScreens();

    // All but the current screen; and whole families.
    void ReleaseAllScreen();
    void ReleaseAllPopup() { Release(Family::Popup); }
    void ReleaseAllGameplays() { Release(Family::Gameplay); }
    void ReleaseAllAnims() { Release(Family::Anim); }
    void ReleaseAllAsset() { Release(Family::Asset); }
    // One instance, if it is of that family.
    void ReleaseScreen(const Node& screen) { Release(Family::Screen, screen); }
    void ReleaseAnim(const Node& anim) { Release(Family::Anim, anim); }
    void ReleaseSingleAsset(const Node& go) { Release(Family::SingleAsset, go); }

    void Describe(Fields& fields) override;

private:
    using Bind = Callback<Node&>;

    struct Loaded {
        const Spawnable* row;
        LoadHandle handle;
        bool isReady = false;
        // The requests that came while it was not.
        std::vector<Action> waiting;
    };

    void Spawn(std::string_view name, const Bind& bind, const Action& action, const SpawnOptions& options);
    void Load(const Spawnable& row, const Bind& bind, const Action& action, const SpawnOptions& options);
    void Finish(const Ref<Node>& instance, const Bind& bind);
    // False when the action failed.
    bool Announce(const Spawnable& row, const Ref<Node>& instance, const Action& action);
    // What failed to load or show goes, and the flow finds the player a way on.
    void Fail(const Spawnable& row, Ref<Node> instance);
    Ref<Node> DefaultParent(Family family) const;
    void Release(Family family);
    void Release(Family family, const Node& instance);
    void ReleaseIf(const std::function<bool(const Loaded&)>& isUnwanted);

    Ref<Node> _screenTrans;
    Ref<Node> _popupTrans;
    Ref<Node> _assetTrans;
    std::vector<Spawnable> _spawnables;
    // Oldest request first.
    std::vector<Loaded> _loaded;
};

} // namespace CoreUI

inline CoreUI::UISpawner& Spawner()
{
    return *CoreUI::UISpawner::Instance();
}
