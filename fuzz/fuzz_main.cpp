// One libFuzzer program per reader: YK_FUZZ_TARGET names its entry.

#include "entries/fuzz_entries.h"

#include <cstdio>
#include <cstdlib>

namespace {
const yk::fuzz::Target *target = nullptr;
}

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    target = yk::fuzz::findTarget(YK_FUZZ_TARGET);
    if (!target) {
        std::fprintf(stderr, "no fuzz target %s\n", YK_FUZZ_TARGET);
        std::abort();
    }
    yk::fuzz::initialise(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    target->run(data, size);
    return 0;
}
