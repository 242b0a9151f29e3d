#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

#include <string>

class CloneMap;

// What stays as it was when a node moves to another parent.
enum class Keep { Local, World };

// A place in the scene's tree: a name, a transform, components and children. Its parent owns it.
// Positions are y up; rotations are degrees counter-clockwise and read back as 0 to 360.
class Node : public Object {
public:
    explicit Node(std::string name);

    // Making and ending. No parent means the scene's root. A destroyed node is inactive, out of the tree and
    // none to every handle at once; its memory lasts to the end of the frame.
    static Ref<Node> Create(std::string name, const Ref<Node>& parent = {});
    Ref<Node> Clone(const Ref<Node>& parent) const;
    void Destroy();

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }

    // A node without a layer of its own is on its parent's.
    void SetLayer(std::string_view name);
    LayerMask Layer() const;

    void SetActive(bool active);
    bool IsActive() const { return _active; }
    bool IsActiveInTree() const { return _activeInTree; }

    // The tree. `Child` throws for an index that does not exist; `Children` is a copy, safe to change the tree under.
    Ref<Node> Parent() const { return _parent; }
    void SetParent(const Ref<Node>& parent, Keep keep);
    bool IsWithin(const Node& ancestor) const;
    int ChildCount() const { return static_cast<int>(_children.size()); }
    Node& Child(int index) const { return *_children.at(index); }
    std::vector<Ref<Node>> Children() const;
    // The nearest descendant of that name; "a/b" is the nearest b under the nearest a.
    Ref<Node> Find(std::string_view path) const;
    Ref<Node> FindWhere(std::string_view path, const std::function<bool(Node&)>& fits) const;

    // Later siblings draw over earlier ones.
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void MakeFirstSibling() { SetSiblingIndex(0); }
    void MakeLastSibling();

    // The transform, in the parent's space.
    virtual Vec2 Position() const { return _position; }
    virtual void SetPosition(Vec2 position);
    float Rotation() const { return _rotation; }
    void SetRotation(float degrees);
    Vec2 Scale() const { return _scale; }
    void SetScale(Vec2 scale);
    void SetScale(float scale) { SetScale(Vec2(scale)); }

    // The same in the world.
    const Affine& ToWorld() const;
    Vec2 ToLocal(Vec2 worldPoint) const { return ToWorld().Inverse().Point(worldPoint); }
    Vec2 WorldPosition() const { return ToWorld().origin; }
    void SetWorldPosition(Vec2 position);
    float WorldRotation() const;
    void SetWorldRotation(float degrees);
    Vec2 WorldScale() const;

    // Tweens, with this node as their target. A rotation takes the short way; a spin turns the whole difference.
    Tween TweenPosition(Vec2 to, float seconds, Ease ease = DEFAULT_EASE);
    Tween TweenX(float to, float seconds, Ease ease = DEFAULT_EASE);
    Tween TweenY(float to, float seconds, Ease ease = DEFAULT_EASE);
    Tween TweenWorldPosition(Vec2 to, float seconds, Ease ease = DEFAULT_EASE);
    Tween TweenScale(Vec2 to, float seconds, Ease ease = DEFAULT_EASE);
    Tween TweenScale(float to, float seconds, Ease ease = DEFAULT_EASE) { return TweenScale(Vec2(to), seconds, ease); }
    Tween TweenRotation(float to, float seconds, Ease ease = DEFAULT_EASE);
    Tween TweenSpin(float to, float seconds, Ease ease = DEFAULT_EASE);
    // Springs out by `amount` and swings back to rest; `elasticity` is how far it swings the other way.
    Tween PunchScale(Vec2 amount, float seconds, int swingsPerSecond = 10, float elasticity = 1);
    // From where it stands through the points, on a Catmull-Rom curve at even speed.
    Tween TweenWorldPath(std::vector<Vec2> points, float seconds, Ease ease = DEFAULT_EASE);

    // Components. The searches include this node and inactive ones, and go in tree order.
    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

    template <typename T>
    Ref<T> Add()
    {
        return static_cast<T*>(&AddAndWake(MakeComponent<T>));
    }

    template <typename T>
    Ref<T> Get() const
    {
        for (const auto& component : _components)
            if (auto* match = dynamic_cast<T*>(component.get()))
                return match;
        return {};
    }

    template <typename T>
    Ref<T> GetInParents() const
    {
        const Ref<T> own = Get<T>();
        return own || !_parent ? own : _parent->GetInParents<T>();
    }

    template <typename T>
    Ref<T> GetInChildren() const
    {
        Ref<T> found = Get<T>();
        for (int i = 0; !found && i < ChildCount(); ++i)
            found = Child(i).GetInChildren<T>();
        return found;
    }

    template <typename T>
    std::vector<Ref<T>> GetAllInChildren() const
    {
        std::vector<Ref<T>> found;
        ForEachComponent([&](Component& component) {
            if (auto* match = dynamic_cast<T*>(&component))
                found.emplace_back(match);
        });
        return found;
    }

    void ForEachComponent(const std::function<void(Component&)>& visit) const;

    // Assembly, for whatever builds a tree outside the scene: nothing runs until `Launch` puts it in.
    Node& Adopt(std::unique_ptr<Node> child);
    Component& Attach(ComponentFactory factory, bool enabled = true);
    static Ref<Node> Launch(std::unique_ptr<Node> tree, const Ref<Node>& parent);

    // Cheaper than a cast, for code that walks the whole tree every frame.
    virtual Box* AsBox() { return nullptr; }

protected:
    virtual std::unique_ptr<Node> MakeBlankCopy() const;
    Box* ParentIfBox() const { return _parent ? _parent->AsBox() : nullptr; }
    void MarkMoved();

private:
    friend class Component;
    friend class Scene;

    std::unique_ptr<Node> CopyTree(CloneMap& map) const;
    std::unique_ptr<Node> LeaveParent();
    Component& AddAndWake(ComponentFactory factory);
    void RemoveComponent(Component& component);
    static void Wake(const std::vector<Component*>& components);
    void RefreshActive();
    void PropagateActive(std::vector<Component*>& affected);
    void ExpireTree();

    std::string _name;
    std::string _tag;
    Node* _parent = nullptr;
    std::vector<std::unique_ptr<Node>> _children;
    std::vector<std::unique_ptr<Component>> _components;

    Vec2 _position{0};
    Vec2 _scale{1};
    float _rotation = 0;
    mutable Affine _toWorld;
    mutable bool _moved = true;

    LayerMask _layer = 0;
    bool _active = true;
    bool _activeInTree = false;
};
