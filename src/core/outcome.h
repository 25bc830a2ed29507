#pragma once
// What a start-up step reports upwards. Nothing below the start routine ends
// the process: a loader that finds the program cannot go on says so, and the
// start routine ends the program.

namespace yk::core {

enum class Outcome {
    Continue, // go on
    EndProgram, // the program ends (the message has been shown already)
};

} // namespace yk::core
