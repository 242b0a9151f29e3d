#pragma once

#include <string>

class Pilot;

// Carries out one line of the pilot's protocol. The answer is one line of JSON with "ok" and, on failure, "error".
std::string Answer(Pilot& pilot, std::string_view line);
