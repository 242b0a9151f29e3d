#pragma once

#include "engine/base/Names.h"
#include "engine/content/Content.h"
#include "engine/scene/Box.h"

#include <optional>
#include <span>

class CloneMap;

// How a type of field is read from content, and how the handles in it follow a clone.
// `scope` is the node whose component holds the field; tables have none. Specialise it to teach content a new type.
template <typename T>
struct FieldType;

// The fields of one component or record, as its `Describe` lists them.
// That one list serves to read them from content, bind them to nodes and copy them to a clone.
class Fields {
public:
    template <typename T>
    Fields& operator()(std::string_view name, T& value)
    {
        _fields.push_back({name, &value, &OPERATIONS<T>});
        return *this;
    }

    template <typename T>
    static Fields Of(T& described)
    {
        Fields fields;
        described.Describe(fields);
        return fields;
    }

    // A handle that `data` does not mention binds to the nearest fitting node of its own name under `scope`, if any.
    void Read(const Data& data, Node* scope = nullptr, std::string_view ignoredKey = {}) const;
    void CopyFrom(const Fields& source) const;
    void Remap(const CloneMap& map) const;

private:
    struct Operations {
        void (*read)(void* value, const Data& data, Node* scope);
        void (*bindByName)(void* value, std::string_view name, Node& scope);
        void (*copy)(void* value, const void* source);
        void (*remap)(void* value, const CloneMap& map);
    };

    template <typename T>
    struct Erased {
        static void Read(void* value, const Data& data, Node* scope)
        {
            FieldType<T>::Read(*static_cast<T*>(value), data, scope);
        }
        static void BindByName([[maybe_unused]] void* value, [[maybe_unused]] std::string_view name,
                               [[maybe_unused]] Node& scope)
        {
            if constexpr (requires { &FieldType<T>::BindByName; })
                FieldType<T>::BindByName(*static_cast<T*>(value), name, scope);
        }
        static void Copy(void* value, const void* source) { *static_cast<T*>(value) = *static_cast<const T*>(source); }
        static void Remap([[maybe_unused]] void* value, [[maybe_unused]] const CloneMap& map)
        {
            if constexpr (requires { &FieldType<T>::Remap; })
                FieldType<T>::Remap(*static_cast<T*>(value), map);
        }
    };

    template <typename T>
    static constexpr Operations OPERATIONS{Erased<T>::Read, Erased<T>::BindByName, Erased<T>::Copy, Erased<T>::Remap};

    struct Field {
        std::string_view name;
        void* value;
        const Operations* operations;
    };

    std::vector<Field> _fields;
};

template <typename T>
void ReadRecord(T& record, const Data& data)
{
    Fields::Of(record).Read(data);
}

// Reads any type that a field can have.
template <typename T>
T ReadValue(const Data& data)
{
    T value{};
    FieldType<T>::Read(value, data, nullptr);
    return value;
}

namespace detail {

// A vector is [x, y] or one number for both; a colour is "#RRGGBB" or "#RRGGBBAA".
void ReadPlain(bool& value, const Data& data);
void ReadPlain(int& value, const Data& data);
void ReadPlain(float& value, const Data& data);
void ReadPlain(std::string& value, const Data& data);
void ReadPlain(Vec2& value, const Data& data);
void ReadPlain(Color& value, const Data& data);
int ReadEnum(std::span<const std::string_view> names, const Data& data);

// Picks the node itself or one of its components, or refuses the node.
using Picker = Object* (*)(Node& node);
Object* FindNamed(Node& scope, std::string_view path, Picker pick);
Object* Resolve(const Data& reference, Node* scope, Picker pick, const std::type_info& type);
std::vector<Object*> ResolveChildren(const Data& pattern, Node* scope, Picker pick);
Object* CopyOf(Object* original, const CloneMap& map);

[[noreturn]] void FailMissingAsset(const Data& path, const std::type_info& type);

} // namespace detail

// Plain values, enumerations by name, and records.
template <typename T>
struct FieldType {
    static constexpr bool IS_RECORD = requires(T value, Fields fields) { value.Describe(fields); };

    static void Read(T& value, const Data& data, [[maybe_unused]] Node* scope)
    {
        if constexpr (IS_RECORD)
            Fields::Of(value).Read(data, scope);
        else if constexpr (std::is_enum_v<T>)
            value = static_cast<T>(detail::ReadEnum(ENUM_NAMES<T>, data));
        else
            detail::ReadPlain(value, data);
    }

    static void Remap([[maybe_unused]] T& value, [[maybe_unused]] const CloneMap& map)
    {
        if constexpr (IS_RECORD)
            Fields::Of(value).Remap(map);
    }
};

// A handle to a node or component: a node's name, "a/b", "." for the own node, or ~ for none.
template <typename T>
struct FieldType<Ref<T>> {
    static Object* Pick(Node& node)
    {
        if constexpr (std::is_base_of_v<Node, T>)
            return dynamic_cast<T*>(&node);
        else
            return node.Get<T>().Get();
    }

    static void Read(Ref<T>& value, const Data& data, Node* scope)
    {
        value = static_cast<T*>(detail::Resolve(data, scope, Pick, typeid(T)));
    }

    static void BindByName(Ref<T>& value, std::string_view name, Node& scope)
    {
        value = static_cast<T*>(detail::FindNamed(scope, name, Pick));
    }

    static void Remap(Ref<T>& value, const CloneMap& map) { value = static_cast<T*>(detail::CopyOf(value.Get(), map)); }
};

// A list. For handles, "name/*" stands for every fitting child of that node.
template <typename T>
struct FieldType<std::vector<T>> {
    static void Read(std::vector<T>& list, const Data& data, Node* scope)
    {
        list.clear();
        if constexpr (requires { &FieldType<T>::Pick; }) {
            if (data.IsScalar()) {
                for (Object* child : detail::ResolveChildren(data, scope, FieldType<T>::Pick))
                    list.emplace_back(static_cast<decltype(T().Get())>(child));
                return;
            }
        }
        for (const Data& item : data.Items())
            FieldType<T>::Read(list.emplace_back(), item, scope);
    }

    static void Remap([[maybe_unused]] std::vector<T>& list, [[maybe_unused]] const CloneMap& map)
    {
        if constexpr (requires { &FieldType<T>::Remap; })
            for (T& item : list)
                FieldType<T>::Remap(item, map);
    }
};

template <typename T>
struct FieldType<std::optional<T>> {
    static void Read(std::optional<T>& value, const Data& data, Node* scope)
    {
        value.reset();
        if (!data.IsNothing())
            FieldType<T>::Read(value.emplace(), data, scope);
    }
};

// An asset, by resource path; ~ for none.
template <typename T>
struct FieldType<Asset<T>> {
    static void Read(Asset<T>& value, const Data& data, Node*)
    {
        value = data.IsNothing() ? nullptr : Content::Find<T>(data.Text());
        if (!value && !data.IsNothing())
            detail::FailMissingAsset(data, typeid(T));
    }
};

template <typename T>
struct FieldType<AssetPath<T>> {
    static void Read(AssetPath<T>& value, const Data& data, Node*)
    {
        value.path = data.Text();
        if (!Content::Exists<T>(value.path))
            detail::FailMissingAsset(data, typeid(T));
    }
};
