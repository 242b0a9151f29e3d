#pragma once

#include "sdk/clients/EventClients.h"

// "events.jsonl" in the data folder: one line of JSON for each event.
// A full file becomes "events.jsonl.1", in place of the one before. Failing to write costs one warning.
namespace KestovaSDK::EventFile {

constexpr std::size_t MAX_BYTES = 1 << 20;

void Append(std::string_view service, const std::string& name, const EventParams& params);

} // namespace KestovaSDK::EventFile
