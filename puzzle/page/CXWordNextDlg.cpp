/*
 * Builds the closing page by handing CNextPage the number 156, four translated instructions in the
 * order the user follows them, and the parent widget.
 */
#include "page/CXWordNextDlg.h"

CXWordNextDlg::CXWordNextDlg(QWidget* parent)
    : CNextPage(
          156,
          {
              tr("Define the format of the puzzle by using shift-drag in the main puzzle grid to produce "
                 "Across and Down answer boxes. Boxes can also be moved by dragging."),
              tr("Double click each answer box to add a clue and answer to it."),
              tr("Turn off the answers (using View|Answers)"),
              tr("Print the puzzle"),
          },
          parent) {}
