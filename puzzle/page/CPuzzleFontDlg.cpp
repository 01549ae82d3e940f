/*
 * Gives CFontPage one entry per font, each tied to its PageSettings field by a member pointer, so
 * the page can work on either font in the same way.
 */
#include "page/CPuzzleFontDlg.h"

CPuzzleFontDlg::CPuzzleFontDlg(const CPageDocument::SheetValues& values, QWidget* parent)
    : CFontPage(137, values,
                {
                    {&PageSettings::titlefont, tr("T&itle Font"), 1016, 1017, tr("&Change..."),
                     tr("Select the font you wish to use for the page title.")},
                    {&PageSettings::textfont, tr("&Puzzle Font"), 1018, 1019, tr("C&hange..."),
                     tr("Select the font you wish to use for the puzzle and clues")},
                },
                parent) {}
