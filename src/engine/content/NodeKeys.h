#pragma once

#include "engine/content/Data.h"
#include "engine/scene/Node.h"

// The lower-case keys of a node in a template, which place it: see docs/content.md.
bool IsNodeKey(std::string_view key);

// A Box when the keys or its parent call for one.
std::unique_ptr<Node> MakeNode(std::string name, const Data& keys, bool parentIsBox);
