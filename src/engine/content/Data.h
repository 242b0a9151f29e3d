#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

// A fault in authored content. Its message starts with the file and line.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A piece of a YAML file that remembers where it came from: nothing, a scalar, a list or a map.
// Asking for it as something it is not throws a ContentError; nothing also counts as an empty list or map.
class Data {
public:
    // `name` is what errors call the text.
    static Data Parse(const std::string& text, const std::string& name);

    bool IsNothing() const { return _kind == Kind::Nothing; }
    bool IsScalar() const { return _kind == Kind::Scalar; }
    bool IsList() const { return _kind == Kind::List; }
    bool IsMap() const { return _kind == Kind::Map; }

    const std::string& Text() const;
    int Int() const;
    float Float() const;
    bool Bool() const;

    // A map's entries come in the file's order, and each knows its key.
    const std::vector<Data>& Items() const;
    const std::vector<Data>& Entries() const;
    const std::string& Key() const { return _key; }
    const Data* Find(std::string_view key) const;
    const Data& At(std::string_view key) const;

    // Lays `other` over this: maps merge key by key, anything else is replaced.
    void Merge(const Data& other);
    void MergeEntry(const Data& entry);

    std::string Where() const;
    [[noreturn]] void Fail(std::string_view message) const;

private:
    friend class DataParser;
    enum class Kind { Nothing, Scalar, List, Map };

    Kind _kind = Kind::Nothing;
    std::string _key;
    std::string _text;
    std::vector<Data> _children;
    std::shared_ptr<const std::string> _file;
    int _line = 0;
};
