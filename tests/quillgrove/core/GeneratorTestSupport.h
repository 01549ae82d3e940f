#pragma once
// Small helpers shared by the generator's core tests: a state wired to a recording host, and a
// picture of the used part of the grid.
#include "core/GeneratorState.h"
#include "quillgrove/RecordingHost.h"

#include <QString>
#include <QStringList>

#include <memory>

struct HostedState {
    std::unique_ptr<RecordingHost> host = std::make_unique<RecordingHost>();
    std::unique_ptr<GeneratorState> state = std::make_unique<GeneratorState>();

    HostedState() {
        state->SetHost(host.get());
        state->ResetGrid();
        state->ClearWords();
        state->ResetTitle();
    }

    void SetWords(const QStringList& words) {
        state->ClearWords();
        for (int i = 0; i < words.size(); ++i)
            state->Words[i + 1] = words[i];
        state->WordCount = static_cast<int16_t>(words.size());
        state->WordsEntered = words.isEmpty() ? 0 : 1;
    }
};

// The rows FirstRow..LastRow, columns FirstColumn..LastColumn, '.' for an empty cell.
inline QString UsedAreaPicture(const GeneratorState& s) {
    QString out;
    for (int r = s.FirstRow; r <= s.LastRow; ++r) {
        for (int c = s.FirstColumn; c <= s.LastColumn; ++c) {
            const QString& letter = s.LetterGrid.Letter(r, c);
            out += letter.isEmpty() ? QStringLiteral(".") : letter;
        }
        out += QLatin1Char('\n');
    }
    return out;
}
