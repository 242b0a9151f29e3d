#pragma once

#include <string>

// Remote variables by key: the value cached by the latest fetch of any run, or else the table's default.
// A key that the table does not define is a warning, and reads as 0, false or nothing.
namespace KestovaSDK::KS_Data {

int GetIntData(std::string_view key);
bool GetBoolData(std::string_view key);
std::string GetStringData(std::string_view key);
float GetFloatData(std::string_view key);

} // namespace KestovaSDK::KS_Data
