/*
 * Ends the game inside the destructor and then holds the whole log, shutdown included, against the
 * expected errors in both directions: none missing, none extra.
 */
#include "support/GameTest.h"

#include <algorithm>

GameTest::~GameTest()
{
    // Quitting and teardown are part of what is tested.
    Quit();

    for (const std::string& text : _expectedErrors)
        EXPECT_THAT(Errors(), testing::Contains(testing::HasSubstr(text))) << "an expected error was not logged";
    for (const std::string& error : Errors())
        if (std::ranges::none_of(_expectedErrors,
                                 [&](const auto& text) { return error.find(text) != std::string::npos; }))
            ADD_FAILURE() << "unexpected error in the log: " << error;
}
