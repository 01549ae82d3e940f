/*
 * Gives CFontPage three entries, for title, answer letters and clues. Each names its PageSettings
 * font by member pointer and brings its own label, button text and prompt, so the fonts are
 * changed independently of each other.
 */
#include "page/CXWordFontDlg.h"

CXWordFontDlg::CXWordFontDlg(const CPageDocument::SheetValues& values, QWidget* parent)
    : CFontPage(153, values,
                {
                    {&PageSettings::titlefont, tr("T&itle Font"), 1016, 1017, tr("&Change..."),
                     tr("Select the font you wish to use for the page title.")},
                    {&PageSettings::crossfont, tr("&Puzzle Font"), 1018, 1019, tr("&C&hange..."),
                     tr("Select the font you wish to use for the puzzle.")},
                    {&PageSettings::cluefont, tr("C&lue"), 1020, 1021, tr("Ch&ange..."),
                     tr("Select the font you wish to use for the clues.")},
                },
                parent) {}
