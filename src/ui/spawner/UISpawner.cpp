/*
 * Turns a name into a loaded and bound instance, then runs the caller's action. Spawn finds the
 * table row and either reuses its entry in _loaded or calls Load, which creates an inactive
 * instance and schedules Finish. Finish binds the instance and hands the waiting actions to
 * Announce one by one. The list stays in order of request, which is how CurrentScreen knows the
 * newest screen. A load, bind or action that fails ends in Fail, and releases go through
 * ReleaseIf.
 */
#include "ui/spawner/UISpawner.h"

#include "core/character/SkeletonAnimController.h"
#include "core/data/tables/Lookup.h"
#include "engine/base/Backwards.h"
#include "engine/content/Fields.h"
#include "stream/eating/FoodDriver.h"
#include "ui/flow/UIManager.h"

namespace CoreUI {

namespace {

// A new instance gets a frame or two to settle before it is shown.
int FrameEndsBeforeReady(Family family)
{
    if (family == Family::SingleAsset)
        return 0;
    return family == Family::Screen ? 1 : 2;
}

} // namespace

void Spawnable::Describe(Fields& fields)
{
    fields("name", name)("template", source)("family", family)("needReleaseAll", needReleaseAll)("tune", tune);
}

void UISpawner::SpawnGameplayAnim(const Action& action)
{
    // Finish runs this before the waiting actions, so they already find the new skeleton in Ui().
    // A repeated request for a loaded instance does not bind again.
    const auto bind = [](Node& instance) {
        Ui().anim = instance.Get<SkeletonAnimController>();
        Ui().props.HideAllAnimColliders();
    };
    Spawn("gameplay", bind, action, {});
}

void UISpawner::SpawnCharacterAnim(const Action& action)
{
    const auto bind = [](Node& instance) {
        Ui().characterAnim = instance.Get<SkeletonAnimController>();
        Ui().mainMukbangGamePlay = instance.GetInChildren<MukbangGamePlay>();
        Ui().dinningMukbangGamePlay = instance.GetInChildren<DinningMukbangGamePlay>();
    };
    Spawn("character", bind, action, {});
}

Ref<Node> UISpawner::CurrentScreen() const
{
    // Going from the newest request back, the first screen with a live instance wins; entries
    // whose instance is gone are passed over.
    for (const auto& loaded : Backwards(_loaded))
        if (loaded.row->family == Family::Screen && loaded.handle.IsValid())
            return loaded.handle.Instance();
    return {};
}

void UISpawner::HideOlderScreens()
{
    // With no current screen this is empty, and then every child is hidden.
    const Ref<Node> current = CurrentScreen();
    for (const Ref<Node>& screen : _screenTrans->Children())
        if (screen && screen != current)
            screen->SetActive(false);
}

void UISpawner::ReleaseAllScreen()
{
    // The capture settles the current screen before the list changes. Asked for inside the
    // predicate, it would be read from a list that is being rearranged.
    ReleaseIf([current = CurrentScreen()](const Loaded& loaded) {
        return loaded.row->family == Family::Screen && loaded.handle.Instance() != current;
    });
}

void UISpawner::Describe(Fields& fields)
{
    fields("screenTrans", _screenTrans)("popupTrans", _popupTrans)("assetTrans", _assetTrans);
    fields("spawnables", _spawnables);
}

void UISpawner::Spawn(std::string_view name, const Bind& bind, const Action& action, const SpawnOptions& options)
{
    // _loaded keeps this pointer and is searched by it, so _spawnables must not be resized or
    // reordered while anything is loaded.
    const Spawnable* row = FindBy(_spawnables, &Spawnable::name, std::string(name));
    if (!row)
        throw ContentError("the screen loader's table has no " + std::string(name));
    if (row->family == Family::Screen)
        Sounds().SetScreenTune(row->tune);

    // An instance that was destroyed elsewhere leaves a dead entry. Without this sweep the search
    // below would find it and announce a missing instance instead of loading a new one.
    ReleaseIf([](const Loaded& loaded) { return !loaded.handle.IsValid(); });
    const auto found = std::ranges::find(_loaded, row, &Loaded::row);
    if (found == _loaded.end()) {
        Load(*row, bind, action, options);
        return;
    }

    // Asked for again, it becomes the newest, and so outlives the next release of screens.
    std::rotate(found, found + 1, _loaded.end());
    // The entry is now at the back: with A, B, C loaded, a request for A gives B, C, A. If it is
    // not ready yet, the action waits for Finish. The bind and the options of a repeated request
    // are not used.
    if (_loaded.back().isReady)
        Announce(*row, _loaded.back().handle.Instance(), action);
    else
        _loaded.back().waiting.push_back(action);
}

void UISpawner::Load(const Spawnable& row, const Bind& bind, const Action& action, const SpawnOptions& options)
{
    // An option of false overrides a true in the table as well; only an unset one falls back to
    // the row.
    if (options.needReleaseAll.value_or(row.needReleaseAll))
        Release(row.family == Family::Screen ? Family::Popup : row.family);

    LoadHandle handle;
    try {
        handle = LoadHandle::Load(row.source, options.parent ? options.parent : DefaultParent(row.family));
    } catch (...) {
        LogCaughtException("loading " + row.name);
        // Nothing is on the list yet, so there is no instance to release and only the flow may
        // need to hear of it.
        Fail(row, {});
        return;
    }
    const Ref<Node>& instance = handle.Instance();
    instance->SetActive(false);
    if (row.family != Family::Asset && row.family != Family::SingleAsset) {
        instance->SetScale(1);
        instance->SetRotation(0);
    }
    if (!options.setAsLastSibling)
        instance->MakeFirstSibling();

    // Finish looks the entry up by its instance, so it has to be listed before Finish is
    // scheduled. The lambda copies the Ref itself, not the local reference to it, and so does not
    // depend on this call's handle.
    _loaded.push_back({.row = &row, .handle = handle, .waiting = {action}});
    AfterFrameEnds(FrameEndsBeforeReady(row.family), {this, [=, this] { Finish(instance, bind); }});
}

void UISpawner::Finish(const Ref<Node>& instance, const Bind& bind)
{
    // The instance was released before it was ready. Its waiting actions are dropped with it.
    if (!instance)
        return;
    Loaded& loaded = *std::ranges::find(_loaded, instance, [](const Loaded& other) { return other.handle.Instance(); });
    // Set before the actions run: a request that one of them makes for the same row is then
    // announced at once, and does not join a queue that has already been emptied.
    loaded.isReady = true;
    // The row and the actions are taken out before any callback runs. A callback may spawn or
    // release, which moves the elements of _loaded and makes the reference `loaded` invalid.
    const Spawnable& row = *loaded.row;
    const std::vector<Action> actions = std::move(loaded.waiting);

    if (!bind.TryCall(*instance)) {
        Fail(row, instance);
        return;
    }
    // A failed action has already had the instance released, so the remaining ones must not run.
    for (const Action& action : actions)
        if (!Announce(row, instance, action))
            return;
}

bool UISpawner::Announce(const Spawnable& row, const Ref<Node>& instance, const Action& action)
{
    if (!action.TryCall()) {
        Fail(row, instance);
        return false;
    }
    if (row.family == Family::Screen)
        AfterFrameEnds(1, [] { Sounds().PlayBGM(); });
    return true;
}

void UISpawner::Fail(const Spawnable& row, Ref<Node> instance)
{
    // Half set up, it would be shown as it is when asked for again; and it may cover all there is to press.
    if (instance)
        Release(row.family, *instance);
    if (row.family != Family::Popup)
        Ui().screens.LeaveFailedChange(row.name);
}

Ref<Node> UISpawner::DefaultParent(Family family) const
{
    if (family == Family::Screen)
        return _screenTrans;
    return family == Family::Popup ? _popupTrans : _assetTrans;
}

void UISpawner::Release(Family family)
{
    ReleaseIf([family](const Loaded& loaded) { return loaded.row->family == family; });
}

void UISpawner::Release(Family family, const Node& instance)
{
    ReleaseIf([&](const Loaded& loaded) {
        return loaded.row->family == family && loaded.handle.Instance().Get() == &instance;
    });
}

void UISpawner::ReleaseIf(const std::function<bool(const Loaded&)>& isUnwanted)
{
    // Off the list first: the hooks of what is destroyed may call back in.
    std::vector<LoadHandle> handles;
    // The copied handle outlives its entry, so the release can wait until erase_if has finished
    // moving the elements.
    std::erase_if(_loaded, [&](const Loaded& loaded) {
        const bool unwanted = isUnwanted(loaded);
        if (unwanted)
            handles.push_back(loaded.handle);
        return unwanted;
    });
    for (LoadHandle& handle : handles)
        handle.Release();
}

} // namespace CoreUI
