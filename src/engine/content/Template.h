#pragma once

#include "engine/content/Content.h"
#include "engine/scene/Node.h"

struct NodePlan;

// A tree of nodes with their components and field values, from "templates/<path>.yaml".
// Instantiating binds every reference, then runs every OnCreate, then enables what is active.
class Template {
public:
    explicit Template(const Data& data, std::string_view defaultName = "Node");
    ~Template();

    static bool Exists(const std::string& path);
    static Asset<Template> Read(const std::string& path);

    const std::string& Name() const;

    // The copy keeps its authored local placement and is named Name() + "(Clone)". No parent means the scene's root.
    Ref<Node> Instantiate(const Ref<Node>& parent = {}) const;
    Ref<Node> InstantiateInactive(const Ref<Node>& parent = {}) const;

    template <typename T>
    Ref<T> Instantiate(const Ref<Node>& parent = {}) const
    {
        return Instantiate(parent)->Get<T>();
    }

    // The bound tree, outside the scene and with no hook run. Throws a ContentError for anything wrong in it.
    std::unique_ptr<Node> Build() const;

private:
    friend struct NodePlan;
    std::unique_ptr<Node> BuildCopy() const;

    std::unique_ptr<NodePlan> _root;
};

// One instance of a template that was loaded on demand, holding on to the template until it is released.
class LoadHandle {
public:
    // The instance starts inactive.
    static LoadHandle Load(const AssetPath<Template>& path, const Ref<Node>& parent);

    bool IsValid() const { return static_cast<bool>(_instance); }
    const Ref<Node>& Instance() const { return _instance; }

    // Destroys the instance.
    void Release();

private:
    Asset<Template> _template;
    Ref<Node> _instance;
};
