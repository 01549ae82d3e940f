// The generator's fuzz targets: the data file with its build, Word Changes and print preview, and
// both settings files.
#include "FuzzTarget.h"

#include "core/CrosswordBuilder.h"
#include "core/GeneratorState.h"
#include "core/PuzzleFile.h"
#include "core/SettingsFile.h"
#include "core/SilentHost.h"
#include "print/PrintControl.h"
#include "print/PrintLayout.h"
#include "ui/PuzzleDisplay.h"
#include "ui/WordChangesWindow.h"

#include <QCoreApplication>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <algorithm>

namespace {

// Answers the generator core quietly, and remembers that Word Changes was asked for; the drawing
// of the built puzzle is worked out as the main window's picture works it out.
class FuzzHost final : public SilentHost {
public:
    explicit FuzzHost(GeneratorState& state) : state_(state) {}
    bool wordChangesAsked = false;

    void OpenWordChanges() override { wordChangesAsked = true; }
    void DrawPuzzle() override {
        PuzzleDisplay::Boxes(state_);
        PuzzleDisplay::Letters(state_);
    }

private:
    GeneratorState& state_;
};

// A state with its own host, as the generator's main window keeps it.
struct Generator {
    GeneratorState state;
    FuzzHost host{state};
    Generator() { state.SetHost(&host); }
    ~Generator() { state.SetHost(nullptr); }
};

// What the person types for a word in the change box: the letters of its description in capitals
// (the change box takes letters only), so the input decides the replacements.
QString Replacement(const GeneratorState& s, int wordIndex) {
    QString word;
    if (wordIndex >= 1 && wordIndex <= GeneratorState::ListCapacity)
        for (QChar ch : s.Descriptions[wordIndex])
            if (ch.isLetter())
                word += ch.toUpper();
    return word;
}

// The Word Changes window as a person works it: every listed word picked and changed, then Done;
// on the third time the window opens, No New Words.
void WorkWordChanges(Generator& g) {
    for (int round = 0; g.host.wordChangesAsked && round < 3; ++round) {
        g.host.wordChangesAsked = false;
        auto* window = new WordChangesWindow(g.state); // deletes itself when it closes
        for (int row = 0; row < window->WordList()->count(); ++row) {
            window->Pick(row);
            window->ChangeBox()->setText(Replacement(g.state, g.state.UnplacedWords[row + 1]));
        }
        if (round < 2)
            window->DoneButton()->click();
        else
            window->NoNewWordsButton()->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

void Preview(GeneratorState& state) {
    PrintControl control(state.Host());
    PrintLayout(state, control).PreviewPuzzle();
}

struct SavedPuzzle {
    QString title, font;
    int count = 0;
    QStringList words, descriptions;
    bool operator==(const SavedPuzzle&) const = default;
};

SavedPuzzle Saved(const GeneratorState& s) {
    SavedPuzzle p{s.PuzzleTitle, s.TitleFontName, s.WordCount, {}, {}};
    for (int i = 1; i <= std::clamp<int>(s.WordCount, 0, GeneratorState::ListCapacity); ++i) {
        p.words << s.Words[i];
        p.descriptions << s.Descriptions[i];
    }
    return p;
}

void Qg3(const QByteArray& input) {
    const QString path = FuzzWorkPath(QStringLiteral("fuzz.qg3"));
    FuzzWriteFile(path, input);
    Generator g;
    // As Open runs it: read, then build when the file held words.
    if (!PuzzleFile(g.state).ReadFrom(path) || g.state.WordsEntered != 1)
        return;
    g.state.ClearUnplaced();
    if (!CrosswordBuilder(g.state).BuildPuzzle())
        return;
    WorkWordChanges(g);
    if (g.state.PuzzleBuilt == 1 && g.state.LargerSpan > 0) {
        g.state.WithSolution = 1;
        Preview(g.state);
    }
    // Save As and Open again give the same list.
    const QString copy = FuzzWorkPath(QStringLiteral("fuzz-saved.qg3"));
    if (!PuzzleFile(g.state).WriteTo(copy))
        return;
    Generator reopened;
    if (!PuzzleFile(reopened.state).ReadFrom(copy))
        FuzzViolated("a saved data file does not open");
    if (!(Saved(reopened.state) == Saved(g.state)))
        FuzzViolated("a saved data file opens with other words, descriptions or title");
}

void GeneratorSettings(const QByteArray& input) {
    // Start-up: the defaults, then "Quillgrove ini.ini" over them (rewritten when it is refused).
    Generator g;
    g.state.SetStartupDefaults();
    FuzzWriteFile(SettingsFile::SettingsPath(), input);
    SettingsFile(g.state).LoadSettings();
    g.state.DeriveLayoutValues();
    // What was read is used: the clue font and the page layout in a preview of a small puzzle.
    g.state.ClearWords();
    g.state.Words[1] = QStringLiteral("FUZZ");
    g.state.Words[2] = QStringLiteral("ZONE");
    g.state.Descriptions[1] = QStringLiteral("Many random tries");
    g.state.WordCount = 2;
    g.state.WordsEntered = 1;
    if (CrosswordBuilder(g.state).BuildPuzzle())
        Preview(g.state);
    // The values written back read back.
    Generator again;
    again.state.SetStartupDefaults();
    if (SettingsFile(g.state).SaveSettings() && !SettingsFile(again.state).LoadSettings())
        FuzzViolated("saved settings are refused when read");
    // At exit the older "qg25.ini" takes the window's place.
    FuzzWriteFile(SettingsFile::OldSettingsPath(), input);
    SettingsFile(g.state).ExitProgram();
    QFile::remove(SettingsFile::SettingsPath());
    QFile::remove(SettingsFile::OldSettingsPath());
}

} // namespace

const std::vector<FuzzTarget>& FuzzTargets() {
    static const std::vector<FuzzTarget> targets = {
        {"qg3", Qg3},
        {"generator_settings", GeneratorSettings},
    };
    return targets;
}
