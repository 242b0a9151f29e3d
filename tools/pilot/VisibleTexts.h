#pragma once

#include <string>
#include <vector>

// In tree order, the texts that are not empty, faded out, scaled to nothing, clipped away or off screen.
// One that something else is drawn over still counts.
std::vector<std::string> FindVisibleTexts();
