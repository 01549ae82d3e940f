#pragma once
// The one program-wide record of the crossword generator. Every window, the builder, the file code
// and the print layout read and write its fields directly. Numbers are 16-bit signed, flags hold
// 1 or 0, lists are numbered from 1 with a capacity of 30 and a count of valid entries.
#include "core/GeneratorHost.h"
#include "core/LetterGrid.h"
#include "core/OneBasedArray.h"
#include "core/WordPlacement.h"

#include <QString>

#include <cstdint>

enum class FontTarget { Title, Clues };

class GeneratorState {
public:
    static constexpr int ListCapacity = 30;
    static constexpr const char* DefaultFontName = "Times New Roman";

    GeneratorState();

    // Word list.
    OneBasedArray<QString, ListCapacity> Words;
    int16_t WordCount = 0;
    OneBasedArray<QString, ListCapacity> Descriptions;

    // The grid.
    int16_t GridRows = 30;
    int16_t GridColumns = 30;
    ::LetterGrid LetterGrid;

    // Placements.
    OneBasedArray<WordPlacement, ListCapacity> AcrossPlacements;
    int16_t AcrossCount = 0;
    OneBasedArray<WordPlacement, ListCapacity> DownPlacements;
    int16_t DownCount = 0;
    OneBasedArray<int16_t, ListCapacity> UnplacedWords;
    int16_t UnplacedCount = 0;

    // Used area of the built grid.
    int16_t FirstColumn = 0;
    int16_t LastColumn = 0;
    int16_t FirstRow = 0;
    int16_t LastRow = 0;
    int16_t ColumnSpan = 0;
    int16_t RowSpan = 0;
    int16_t LargerSpan = 0;

    // State flags.
    int16_t WordsEntered = 0;
    int16_t PuzzleBuilt = 0;
    int16_t PuzzleSaved = 0;
    int16_t DescriptionsEntered = 0;

    // Title and fonts.
    QString PuzzleTitle;
    QString TitleFontName = DefaultFontName;
    QString CluesFontName = DefaultFontName;

    // Settings (kept in the settings file).
    int16_t PageLayout = 1;
    int16_t SoundOn = 1;
    int16_t WindowHeight = 6960;
    int16_t WindowWidth = 9225;
    int16_t WindowTop = 0;
    int16_t WindowLeft = 210;

    // Values shared with the print layout.
    int16_t WithSolution = 0;
    int16_t CopyCount = 1;
    int16_t PreviewMode = 0;
    int16_t PreviewPage = 1;
    int16_t GridPrintWidth = 7000;
    int16_t GridPrintHeight = 7000;
    int16_t CluesTop = 9000;
    int16_t ClueLeft = 0;
    int16_t PrintY = 0;
    ::FontTarget FontTarget = ::FontTarget::Clues;

    // Pauses: event-loop yields of the toolbar press effect and of a status pause.
    int16_t PressDelaySteps = 900;
    int16_t StatusDelaySteps = 600;

    // Working values of the builder.
    int16_t CurrentWord = 0;
    int16_t CurrentLength = 0;
    int16_t CrossPosition = 0;
    int16_t ScanRow = 0;
    int16_t ScanColumn = 0;
    int16_t WordPlaced = 0;
    int16_t DownBlocked = 0;
    int16_t AcrossBlocked = 0;
    int16_t RetryPass = 0;
    int16_t RetryPassLimit = 0;

    // Working values of the entry windows and of Open.
    QString DescriptionWord;
    int16_t DescriptionFirstPick = 0;
    QString ChangeWord;
    int16_t ChangeFirstPick = 0;
    int16_t OpenSucceeded = 0;

    // GridRows = GridColumns = 30, a fresh empty grid; clears DescriptionsEntered, PuzzleBuilt and
    // PuzzleSaved. Words, descriptions, title and placements stay.
    void ResetGrid();
    // All 30 entries of UnplacedWords 0, UnplacedCount 0.
    void ClearUnplaced();
    // All words and descriptions empty, WordCount 0, WordsEntered 0.
    void ClearWords();
    // No title, the default title font, WithSolution 0, CopyCount 1.
    void ResetTitle();
    // Lets the event loop process pending window events n times (through the host).
    void StatusPause(int n);
    // Starts "click1.wav" (the host finds the generator's sound files) without waiting, when
    // SoundOn = 1.
    void PlayClick();
    // Plays "applause.wav" and waits for its end, when SoundOn = 1.
    void PlayStartupSound();

    // The start-up defaults, set before the settings file is read over them.
    void SetStartupDefaults();
    // GridPrintWidth, GridPrintHeight and CluesTop from PageLayout: 7000, 7000, 9000 for one
    // page, 9500, 9500, 1000 for two.
    void DeriveLayoutValues();

    // Unsaved work: PuzzleBuilt = 1 and PuzzleSaved = 0.
    bool HasUnsavedWork() const { return PuzzleBuilt == 1 && PuzzleSaved == 0; }

    // The host for everything the core asks of the windows (not owned; nullptr: a silent one).
    GeneratorHost& Host() const;
    void SetHost(GeneratorHost* host) { host_ = host; }

private:
    GeneratorHost* host_ = nullptr;
};
