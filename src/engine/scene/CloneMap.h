#pragma once

#include "engine/base/Object.h"

#include <unordered_map>

// Which copy stands for which node or component while a tree is cloned.
class CloneMap {
public:
    void Add(const Object& original, Object& copy) { _copies[&original] = &copy; }

    // Anything outside the cloned tree stands for itself.
    Object* CopyOf(Object* original) const
    {
        const auto found = _copies.find(original);
        return found == _copies.end() ? original : found->second;
    }

private:
    std::unordered_map<const Object*, Object*> _copies;
};
