/*
 * Builds, copies, moves and ends the trees that make up a scene. A tree is put together with Adopt
 * and Attach, then Launch hangs it under a parent, works out activity and wakes its components.
 * Activity flows down from the parent: PropagateActive updates the flags and collects the
 * components, and only then do hooks run. Hooks may change the tree, so the loops that call them
 * work on collected pointers, and removed nodes and components are handed to the scene instead of
 * being deleted on the spot.
 */
#include "engine/scene/Node.h"

#include "engine/content/Fields.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/Scene.h"

#include <algorithm>

Node::Node(std::string name) : _name(std::move(name)) {}

Ref<Node> Node::Create(std::string name, const Ref<Node>& parent)
{
    return Launch(std::make_unique<Node>(std::move(name)), parent);
}

Ref<Node> Node::Clone(const Ref<Node>& parent) const
{
    CloneMap map;
    std::unique_ptr<Node> copy = CopyTree(map);
    // Waits for the whole copy, since a field may refer to a node that is copied later.
    copy->ForEachComponent([&](Component& component) { Fields::Of(component).Remap(map); });
    copy->_name += "(Clone)";
    return Launch(std::move(copy), parent);
}

std::unique_ptr<Node> Node::MakeBlankCopy() const
{
    return std::make_unique<Node>(_name);
}

std::unique_ptr<Node> Node::CopyTree(CloneMap& map) const
{
    // Virtual, so a Box yields a Box. The copy has no parent yet and is not active in the tree.
    std::unique_ptr<Node> copy = MakeBlankCopy();
    map.Add(*this, *copy);
    copy->_tag = _tag;
    copy->_position = _position;
    copy->_scale = _scale;
    copy->_rotation = _rotation;
    copy->_layer = _layer;
    copy->_active = _active;

    for (const auto& component : _components) {
        Component& twin = copy->Attach(component->_factory, component->_enabled);
        Fields::Of(twin).CopyFrom(Fields::Of(*component));
        map.Add(*component, twin);
    }
    for (const auto& child : _children)
        copy->Adopt(child->CopyTree(map));
    return copy;
}

void Node::Destroy()
{
    if (!IsAlive() || !_parent)
        return;
    // First, so that OnDisable still finds live handles and the node in its place.
    SetActive(false);
    // An OnDisable may have got there first.
    if (!IsAlive())
        return;

    ExpireTree();
    Scene::Current()._destroyedNodes.push_back(LeaveParent());
    // And one may have switched the node back on.
    RefreshActive();
}

void Node::ExpireTree()
{
    Expire();
    for (const auto& component : _components)
        component->Expire();
    for (const auto& child : _children)
        child->ExpireTree();
}

void Node::SetLayer(std::string_view name)
{
    _layer = LayerNamed(name);
}

LayerMask Node::Layer() const
{
    if (_layer)
        return _layer;
    return _parent ? _parent->Layer() : DEFAULT_LAYER;
}

void Node::SetActive(bool active)
{
    if (std::exchange(_active, active) != active)
        RefreshActive();
}

void Node::RefreshActive()
{
    // The whole subtree changes before any hook runs, so that hooks see a tree that agrees with itself.
    std::vector<Component*> affected;
    PropagateActive(affected);
    for (Component* component : affected)
        component->RefreshActive();
}

void Node::PropagateActive(std::vector<Component*>& affected)
{
    // Without a parent the answer is false, so a detached tree is inactive whatever its own switch
    // says.
    const bool active = _active && _parent && _parent->_activeInTree;
    // The same answer as before means nothing below changes either. A child switched on under an
    // inactive parent stops here and is picked up when the parent comes on.
    if (std::exchange(_activeInTree, active) == active)
        return;
    for (const auto& component : _components) {
        if (!active)
            component->StopRoutines();
        affected.push_back(component.get());
    }
    for (const auto& child : _children)
        child->PropagateActive(affected);
}

void Node::SetParent(const Ref<Node>& parent, Keep keep)
{
    Node& newParent = parent ? *parent : Scene::Root();
    if (!IsAlive() || &newParent == _parent)
        return;
    if (newParent.IsWithin(*this))
        throw std::logic_error("\"" + _name + "\" cannot be moved into itself");

    // Read before the move, because the world values depend on the old parent.
    const Vec2 position = WorldPosition();
    const Vec2 scale = WorldScale();
    const float rotation = WorldRotation();
    // The move itself does not touch activity, so between two active parents no hook runs.
    newParent.Adopt(LeaveParent());

    if (keep == Keep::World) {
        SetWorldPosition(position);
        SetWorldRotation(rotation);
        // World scale 2 under a parent of world scale 4 becomes a local 0.5. If either inherited
        // axis is 0 the local scale stays.
        if (const Vec2 inherited = newParent.WorldScale(); inherited.x != 0 && inherited.y != 0)
            SetScale(scale / inherited);
    }
    RefreshActive();
}

std::unique_ptr<Node> Node::LeaveParent()
{
    auto& siblings = _parent->_children;
    const auto place = siblings.begin() + SiblingIndex();
    std::unique_ptr<Node> self = std::move(*place);
    siblings.erase(place);
    _parent = nullptr;
    return self;
}

bool Node::IsWithin(const Node& ancestor) const
{
    return this == &ancestor || (_parent && _parent->IsWithin(ancestor));
}

std::vector<Ref<Node>> Node::Children() const
{
    std::vector<Ref<Node>> children;
    children.reserve(_children.size());
    for (const auto& child : _children)
        children.emplace_back(child.get());
    return children;
}

Ref<Node> Node::Find(std::string_view path) const
{
    return FindWhere(path, [](Node&) { return true; });
}

Ref<Node> Node::FindWhere(std::string_view path, const std::function<bool(Node&)>& fits) const
{
    const std::size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);

    // Breadth first, so nearer nodes are tried before deeper ones. Indexing the queue holds while
    // it grows, where an iterator would not.
    std::vector<const Node*> queue{this};
    for (std::size_t next = 0; next < queue.size(); ++next) {
        for (const auto& child : queue[next]->_children) {
            queue.push_back(child.get());
            if (child->_name != name)
                continue;
            // Only the last name in the path is put to fits. A match higher up with nothing
            // suitable below it does not end the search.
            if (slash == std::string_view::npos) {
                if (fits(*child))
                    return *child;
            } else if (Ref<Node> found = child->FindWhere(path.substr(slash + 1), fits)) {
                return found;
            }
        }
    }
    return {};
}

int Node::SiblingIndex() const
{
    if (!_parent)
        return 0;
    const auto& siblings = _parent->_children;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin());
}

void Node::SetSiblingIndex(int index)
{
    if (!_parent)
        return;
    const auto from = _parent->_children.begin() + SiblingIndex();
    const auto to = _parent->_children.begin() + std::clamp(index, 0, _parent->ChildCount() - 1);
    // Of A B C D, moving A to 2 gives B C A D, and moving D to 1 gives A D B C.
    if (from < to)
        std::rotate(from, from + 1, to + 1);
    else
        std::rotate(to, from, from + 1);
}

void Node::MakeLastSibling()
{
    if (_parent)
        SetSiblingIndex(_parent->ChildCount() - 1);
}

// Walks the live lists, so visit must not add or remove nodes or components.
void Node::ForEachComponent(const std::function<void(Component&)>& visit) const
{
    for (const auto& component : _components)
        visit(*component);
    for (const auto& child : _children)
        child->ForEachComponent(visit);
}

Node& Node::Adopt(std::unique_ptr<Node> child)
{
    child->_parent = this;
    child->MarkMoved();
    return *_children.emplace_back(std::move(child));
}

Component& Node::Attach(ComponentFactory factory, bool enabled)
{
    Component& component = *_components.emplace_back(factory());
    component._node = this;
    component._factory = factory;
    component._enabled = enabled;
    return component;
}

Ref<Node> Node::Launch(std::unique_ptr<Node> tree, const Ref<Node>& parent)
{
    Node& node = (parent ? *parent : Scene::Root()).Adopt(std::move(tree));
    node.RefreshActive();

    // Collected first: what a hook adds is woken by its own call and must not be woken twice.
    std::vector<Component*> components;
    node.ForEachComponent([&](Component& component) { components.push_back(&component); });
    Wake(components);
    return node;
}

Component& Node::AddAndWake(ComponentFactory factory)
{
    Component& component = Attach(factory);
    Wake({&component});
    return component;
}

void Node::Wake(const std::vector<Component*>& components)
{
    for (Component* component : components) {
        // An earlier OnCreate may have destroyed this one; it then gets no OnCreate.
        component->_created = component->IsAlive();
        if (component->_created)
            component->Run(&Component::OnCreate);
    }
    // A second pass, so every OnCreate of the batch is over before its first OnEnable.
    for (Component* component : components) {
        component->_awake = true;
        component->RefreshActive();
    }
}

void Node::RemoveComponent(Component& component)
{
    const auto place = std::ranges::find(_components, &component, &std::unique_ptr<Component>::get);
    Scene::Current()._removedComponents.push_back(std::move(*place));
    _components.erase(place);
}
