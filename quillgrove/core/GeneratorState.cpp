/*
 * Puts the shared record into its starting states and passes pauses and sounds on to the host. The
 * reset methods cover separate parts of the record, so a caller combines those it needs. Layout
 * values follow PageLayout only when DeriveLayoutValues runs, so it has to be called again after
 * PageLayout changes.
 */
#include "core/GeneratorState.h"

#include "core/SilentHost.h"

GeneratorState::GeneratorState() {
    SetStartupDefaults();
    DeriveLayoutValues();
}

GeneratorHost& GeneratorState::Host() const {
    // One silent host, made on first use, serves every state that has no host set.
    static SilentHost silent;
    return host_ != nullptr ? *host_ : silent;
}

void GeneratorState::ResetGrid() {
    GridRows = 30;
    GridColumns = 30;
    // The :: names the class, which the member of the same name hides here.
    LetterGrid = ::LetterGrid(GridRows, GridColumns);
    DescriptionsEntered = 0;
    PuzzleBuilt = 0;
    PuzzleSaved = 0;
}

void GeneratorState::ClearUnplaced() {
    UnplacedWords.Fill(0);
    UnplacedCount = 0;
}

void GeneratorState::ClearWords() {
    Words.Fill(QString());
    Descriptions.Fill(QString());
    WordCount = 0;
    WordsEntered = 0;
}

void GeneratorState::ResetTitle() {
    PuzzleTitle.clear();
    TitleFontName = DefaultFontName;
    WithSolution = 0;
    CopyCount = 1;
}

void GeneratorState::StatusPause(int n) {
    if (n > 0)
        Host().ProcessEvents(n);
}

void GeneratorState::PlayClick() {
    if (SoundOn == 1)
        Host().PlaySound(QStringLiteral("click1.wav"), false);
}

void GeneratorState::PlayStartupSound() {
    if (SoundOn == 1)
        Host().PlaySound(QStringLiteral("applause.wav"), true);
}

void GeneratorState::SetStartupDefaults() {
    PressDelaySteps = 900;
    StatusDelaySteps = 600;
    TitleFontName = DefaultFontName;
    CluesFontName = DefaultFontName;
    PageLayout = 1;
    SoundOn = 1;
    WindowHeight = 6960;
    WindowWidth = 9225;
    WindowTop = 0;
    WindowLeft = 210;
}

void GeneratorState::DeriveLayoutValues() {
    // Every value other than 1 takes the second set, even one out of range.
    if (PageLayout == 1) {
        GridPrintWidth = 7000;
        GridPrintHeight = 7000;
        CluesTop = 9000;
    } else {
        GridPrintWidth = 9500;
        GridPrintHeight = 9500;
        CluesTop = 1000;
    }
}
