// Another program, run by a test. It is ended, if need be, when the test lets go of it.
#pragma once

#include <string>
#include <vector>

#include "tests/support/temp_folder.h"

class ChildProcess {
public:
    explicit ChildProcess(std::vector<std::string> command, std::string_view input = {});
    ~ChildProcess() { end(); }

    int wait();                  // its exit code, or -1 if a signal ended it
    int end();                   // asks it to end, and waits
    std::string output() const;  // standard output and error so far

private:
    TempFolder folder_;
    int id_ = 0;
    int exitCode_ = -1;
};
