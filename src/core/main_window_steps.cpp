/*
 * Runs the start-up and exit step lists in order, skipping empty entries.
 */
#include "core/main_window_steps.h"

namespace yk::core {

Outcome runStartSteps(const std::vector<StartStep> &steps)
{
    // The first EndProgram stops the loop, so no later step runs.
    for (const StartStep &step : steps)
        if (step && step() == Outcome::EndProgram)
            return Outcome::EndProgram;
    return Outcome::Continue;
}

void runExitSteps(const std::vector<ExitStep> &steps)
{
    for (const ExitStep &step : steps)
        if (step)
            step();
}

} // namespace yk::core
