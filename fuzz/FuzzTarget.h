#pragma once
// A fuzz target: one input run the way the programs run it. The editor's targets (EditorTargets)
// and the generator's (GeneratorTargets) are kept apart, as the two programs are: each fuzz
// program and each replaying test links one family. The libFuzzer programs (FuzzMain.cpp) and the
// tests that replay every saved input of tests/fixtures/fuzz call the same runs, so an input that
// once failed is tried again by every normal test run.
//
// A run returns normally when the program coped with the input; a broken invariant (a file that
// reads back differently after it was written, say) ends the process through FuzzViolated, which
// libFuzzer reports like a crash.
#include <QByteArray>
#include <QString>

#include <vector>

struct FuzzTarget {
    const char* name; // the fuzz program is fuzz_<name>, its saved inputs tests/fixtures/fuzz/<name>
    void (*run)(const QByteArray& input);
};

// The targets of the family this program links.
const std::vector<FuzzTarget>& FuzzTargets();
// The editor family's targets of what comes from other programs (ProtocolTargets.cpp).
const std::vector<FuzzTarget>& ProtocolFuzzTargets();

// Reports what went wrong and aborts.
[[noreturn]] void FuzzViolated(const char* what);

// What a fuzz program sets up once before its first input: the offscreen platform, a private
// settings folder and working directory (FuzzHome), and the application object. Tests have their
// own. The fuzz program runs each input in FuzzHome and goes back to its own working directory,
// where libFuzzer keeps the corpus, after it.
void StartFuzzApplication(const char* program);
QString FuzzHome();

// A file of the working directory (which the fuzz program and the test main make private).
QString FuzzWorkPath(const QString& name);
// Puts bytes in place as the whole file at path, making its folder when needed.
void FuzzWriteFile(const QString& path, const QByteArray& bytes);
