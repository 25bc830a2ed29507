#pragma once
// The entry points of the readers' fuzz targets: each takes the bytes of one
// file a user or another shop could hand the program and feeds them to the
// program's own reader. The libFuzzer programs (fuzz_main.cpp) and the
// regression test of the normal suite (tests/fuzz) call the same functions,
// so every input that once crashed a reader is read again on every run.

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace yk::fuzz {

using Entry = void (*)(const std::uint8_t *data, std::size_t size);

struct Target {
    const char *name; // also the folder of its seeds and regression inputs
    Entry run;
};

// Every target, in a fixed order.
const std::vector<Target> &targets();
// The target of that name; nullptr when there is none.
const Target *findTarget(std::string_view name);

// Prepares what the readers need once per process: a GUI application on the
// offscreen platform (the metafile player and the picture loaders need one)
// and a scratch folder for the readers that only read from a path.
void initialise(int *argc, char ***argv);

} // namespace yk::fuzz
