/*
 * Supplies CNextPage with the word search's remaining steps as translated texts, listed in working
 * order from adding words through hiding the answers to printing.
 */
#include "page/CPuzzleNextDlg.h"

CPuzzleNextDlg::CPuzzleNextDlg(QWidget* parent)
    : CNextPage(
          155,
          {
              tr("Add words to the puzzle by double clicking the main puzzle square, and entering words "
                 "into the dialog which appears."),
              tr("Use Edit|Redo to rearrange the letters at random until you are happy with the result."),
              tr("Turn off the answers (using View|Answers)"),
              tr("Print the puzzle"),
          },
          parent) {}
