#pragma once

#include <string>

// This copy of the game, in a build folder or installed. The folders throw, with a line for the player, when not found.
namespace Installation {

std::string Version();

// Found from where the program is, whatever the working folder.
std::string ProgramFolder();
std::string ContentFolder();

// Where a player's progress goes unless told otherwise.
std::string UserDataFolder();

} // namespace Installation
