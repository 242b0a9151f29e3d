#pragma once

#include <string>
#include <vector>

// Listens to the log for as long as it lives, and then fails the test for every error that was not expected.
class LogWatch {
public:
    LogWatch();
    LogWatch(const LogWatch&) = delete;
    LogWatch& operator=(const LogWatch&) = delete;
    ~LogWatch();

    // Each accounts for the lines so far that contain `part`, and says how many there were.
    int TakeErrors(const std::string& part);
    int TakeWarnings(const std::string& part);

private:
    std::vector<std::string> _errors;
    std::vector<std::string> _warnings;
};
