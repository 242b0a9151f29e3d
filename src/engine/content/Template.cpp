/*
 * Turns template data into a tree of NodePlans once, then builds any number of node trees from it.
 * Construction resolves includes, overrides and repeats, so building only walks finished plans.
 * Build works in two passes: it creates the nodes and components, then reads the fields, whose
 * references need the whole tree. The Instantiate methods rename such a tree and launch it, and
 * LoadHandle pairs one inactive instance with the template it came from.
 */
#include "engine/content/Template.h"

#include "engine/base/PerRun.h"
#include "engine/content/Fields.h"
#include "engine/content/NodeKeys.h"
#include "engine/content/Registry.h"

#include <algorithm>
#include <cctype>

namespace {

constexpr int MAX_REPEAT = 1000;

bool NamesComponent(const Data& entry)
{
    // An upper-case first letter marks a component. The cast is needed because isupper is
    // undefined for negative characters.
    return std::isupper(static_cast<unsigned char>(entry.Key()[0])) != 0;
}

// The includes being read right now, to catch a template that ends up including itself.
struct OpenIncludes {
    std::vector<std::string> paths;
};

Asset<Template> LoadIncluded(const Data& include)
{
    auto& open = PerRun<OpenIncludes>().paths;
    if (std::ranges::count(open, include.Text()) > 0)
        include.Fail("\"" + include.Text() + "\" includes itself");

    // The path stays listed while the include is read, because that can construct another Template
    // and come back here.
    open.push_back(include.Text());
    try {
        auto included = ReadValue<Asset<Template>>(include);
        open.pop_back();
        return included;
    } catch (...) {
        // Without this, a failed include would stay listed and a later attempt would be reported
        // as including itself.
        open.pop_back();
        throw;
    }
}

} // namespace

// A node of a template with its includes, overrides and repeats worked out.
struct NodePlan {
    using Unread = std::vector<std::pair<Component*, const Data*>>;

    std::string name = "Node";
    Data keys;
    std::vector<NodePlan> children;
    // Held so that the next node to include the same template finds it loaded.
    Asset<Template> included;

    static NodePlan From(const Data& data)
    {
        NodePlan plan;
        if (const Data* include = data.Find("include")) {
            Asset<Template> base = LoadIncluded(*include);
            // The base's plan is copied, so changes made here never reach the shared template. The
            // copy also overwrites "included", which is why that is set afterwards.
            plan = *base->_root;
            plan.included = std::move(base);
        }
        plan.Apply(data, true);
        return plan;
    }

    void Apply(const Data& data, bool isDefinition)
    {
        // Entries apply in order, so an override finds only children that came with the include or
        // were added by an earlier entry. Children are appended to those already there.
        for (const Data& entry : data.Entries()) {
            const std::string& key = entry.Key();
            if (key == "name")
                name = entry.Text();
            else if (key == "children")
                AddChildren(entry);
            else if (key == "override")
                Override(entry);
            else if (IsNodeKey(key) || NamesComponent(entry))
                keys.MergeEntry(entry);
            else if (!isDefinition || (key != "include" && key != "repeat"))
                entry.Fail("unknown key \"" + key + "\"");
        }
    }

    void AddChildren(const Data& list)
    {
        for (const Data& item : list.Items()) {
            const Data* repeat = item.Find("repeat");
            const int count = repeat ? repeat->Int() : 1;
            // Without a "repeat" key the count is 1, so repeat is not null when this fails.
            if (count < 1 || count > MAX_REPEAT)
                repeat->Fail("that is no sensible number of copies");

            // The item is planned once and then copied. "Slot{n}" repeated 3 times gives Slot1,
            // Slot2 and Slot3, while a name without the mark is shared by all copies. Only the
            // first mark in the copy's own name is replaced, not those in its children.
            const NodePlan child = From(item);
            for (int n = 1; n <= count; ++n) {
                std::string& childName = children.emplace_back(child).name;
                if (const auto mark = childName.find("{n}"); mark != std::string::npos)
                    childName.replace(mark, 3, std::to_string(n));
            }
        }
    }

    void Override(const Data& overrides)
    {
        for (const Data& entry : overrides.Entries()) {
            NodePlan* target = Find(entry.Key());
            if (!target)
                entry.Fail("there is no node \"" + entry.Key() + "\" to override");
            target->Apply(entry, false);
        }
    }

    NodePlan* Find(std::string_view path)
    {
        // The search goes breadth first, so the shallowest match for the first part of the path
        // wins, and the rest is sought at any depth below it. It does not go back: if the first
        // "Arm" has no "Hand", "Arm/Hand" gives null even when another "Arm" has one. The plan
        // itself is never a match.
        const std::size_t slash = path.find('/');
        std::vector<NodePlan*> queue{this};
        for (std::size_t next = 0; next < queue.size(); ++next) {
            for (NodePlan& child : queue[next]->children) {
                if (child.name == path.substr(0, slash))
                    return slash == std::string_view::npos ? &child : child.Find(path.substr(slash + 1));
                queue.push_back(&child);
            }
        }
        return nullptr;
    }

    // Fields are left unread, because a reference may name any node of the finished tree.
    std::unique_ptr<Node> Build(bool parentIsBox, Unread& unread) const
    {
        std::unique_ptr<Node> node = MakeNode(name, keys, parentIsBox);
        for (const Data& entry : keys.Entries()) {
            // Writing "remove" in place of a component's fields drops one that an include brought
            // in.
            if (!NamesComponent(entry) || (entry.IsScalar() && entry.Text() == "remove"))
                continue;
            const ComponentFactory factory = Registry::Find(entry.Key());
            if (!factory)
                entry.Fail("unknown component \"" + entry.Key() + "\"");
            const Data* enabled = entry.Find("enabled");
            // The list points into this plan's keys, so the plan must outlive the reading of the
            // fields. "enabled" is used here and ignored later, since it is no field.
            unread.emplace_back(&node->Attach(factory, !enabled || enabled->Bool()), &entry);
        }
        for (const NodePlan& child : children)
            node->Adopt(child.Build(node->AsBox() != nullptr, unread));
        return node;
    }
};

Template::Template(const Data& data, std::string_view defaultName)
    : _root(std::make_unique<NodePlan>(NodePlan::From(data)))
{
    // The data's own name decides, so a root that only inherits a name from its include takes the
    // default instead.
    if (!data.Find("name"))
        _root->name = defaultName;
}

// Defined here because destroying the unique_ptr needs the complete NodePlan.
Template::~Template() = default;

bool Template::Exists(const std::string& path)
{
    return Content::HasDocument("templates", path);
}

Asset<Template> Template::Read(const std::string& path)
{
    // "ui/Menu" is named "Menu" by default. Without a slash, rfind gives npos, and adding 1 wraps
    // to 0, which keeps the whole path.
    return std::make_shared<Template>(Content::ReadDocument("templates", path), path.substr(path.rfind('/') + 1));
}

const std::string& Template::Name() const
{
    return _root->name;
}

std::unique_ptr<Node> Template::Build() const
{
    NodePlan::Unread unread;
    std::unique_ptr<Node> tree = _root->Build(false, unread);
    // Each component's own node is the scope for its references. If a read throws, the unfinished
    // tree is freed with its unique_ptr.
    for (const auto& [component, data] : unread)
        Fields::Of(*component).Read(*data, &component->GetNode(), "enabled");
    return tree;
}

std::unique_ptr<Node> Template::BuildCopy() const
{
    std::unique_ptr<Node> tree = Build();
    // Renaming waits until the references are bound, because they may use the root's authored
    // name.
    tree->SetName(Name() + "(Clone)");
    return tree;
}

Ref<Node> Template::Instantiate(const Ref<Node>& parent) const
{
    return Node::Launch(BuildCopy(), parent);
}

Ref<Node> Template::InstantiateInactive(const Ref<Node>& parent) const
{
    std::unique_ptr<Node> tree = BuildCopy();
    // Deactivating comes before the launch, so the tree enters the scene inactive whatever its
    // "active" key says.
    tree->SetActive(false);
    return Node::Launch(std::move(tree), parent);
}

LoadHandle LoadHandle::Load(const AssetPath<Template>& path, const Ref<Node>& parent)
{
    LoadHandle handle;
    handle._template = path.Load();
    handle._instance = handle._template->InstantiateInactive(parent);
    return handle;
}

void LoadHandle::Release()
{
    if (_instance)
        _instance->Destroy();
    _template = nullptr;
}
