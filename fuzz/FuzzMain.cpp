// The libFuzzer entry points of one fuzz target: FUZZ_TARGET names it among the FuzzTargets() of
// the family linked in.
#include "FuzzTarget.h"

#include <QDir>

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace {
const FuzzTarget* target = nullptr;
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    StartFuzzApplication(*argc > 0 ? (*argv)[0] : "fuzz");
    for (const FuzzTarget& t : FuzzTargets())
        if (std::strcmp(t.name, FUZZ_TARGET) == 0)
            target = &t;
    if (!target)
        FuzzViolated("no such fuzz target: " FUZZ_TARGET);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString back = QDir::currentPath();
    QDir::setCurrent(FuzzHome());
    // A copy, as the programs read files: a QByteArray ends in a NUL that raw fuzz data lacks.
    target->run(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    QDir::setCurrent(back);
    return 0;
}
