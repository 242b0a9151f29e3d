#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>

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

// For the engine. Opening throws when another game has the folder. Until then, and with a folder that cannot be
// used, values last only for this run.
void Open(const std::string& dataFolder);
void Commit();

} // namespace Prefs
