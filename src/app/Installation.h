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
// Makes a folder named on the command line, and throws when a file stands where it or a folder above it belongs,
// which is a mistake in the option. Any other failure, such as a full disk, leaves a game that plays without saving.
void MakeNamedDataFolder(const std::string& folder);

} // namespace Installation
