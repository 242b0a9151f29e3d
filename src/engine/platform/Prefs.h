#pragma once

#include "engine/base/Callback.h"

#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// What the game remembers between runs: integers and texts by key, read from memory.
// All that a frame wrote is stored at that frame's end in one transaction, so there is nothing to flush.
namespace Prefs {

using Value = std::variant<int, std::string>;
using Values = std::map<std::string, Value, std::less<>>;

// A missing value, or one of the other type, reads as the fallback.
int GetInt(std::string_view key, int fallback = 0);
std::string GetText(std::string_view key, std::string_view fallback = {});
bool Has(std::string_view key);
const Values& All();

void SetInt(std::string_view key, int value);
void SetText(std::string_view key, std::string_view value);
void Remove(std::string_view key);

// Whether what is set now reaches the disk. When it does not, whatever could be read still reads, and opening and
// writing are tried again until they work.
bool IsSaving();
// With the new state, each time it changes.
Signal<bool>& SavingChanged();
// False when a saved progress is there but could not be read, so that what this run makes belongs to no save.
bool HoldsTheSave();

// For the engine. Opening throws when another game has the folder. Until then, and with a folder that cannot be
// used, values last only for this run. The files and folders in `keptWith` belong with the save: a damaged save is
// set aside together with them.
void Open(const std::string& dataFolder, std::vector<std::string> keptWith = {});
void Commit();

} // namespace Prefs
