// One libFuzzer program per reader: YK_FUZZ_TARGET names its entry.

#include "entries/fuzz_entries.h"

#include <QtGlobal>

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
    // Qt's warnings about damaged pictures would be most of the output and
    // a good part of the time; a reader's failure shows as a crash.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    yk::fuzz::initialise(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    target->run(data, size);
    return 0;
}
