# Files of puzzle/crossword: core files have no widgets, ui files may use them.
list(APPEND PUZZLE_CORE_SOURCES
  crossword/ClueItem.h
  crossword/CrosswordDialogs.cpp crossword/CrosswordDialogs.h
  crossword/CXWordDoc.cpp crossword/CXWordDoc.h
  crossword/CXWordDrawer.cpp crossword/CXWordDrawer.h
  crossword/CXWordGrid.cpp crossword/CXWordGrid.h
  crossword/XWordFile.cpp crossword/XWordFile.h
)
list(APPEND PUZZLE_UI_SOURCES
  crossword/CCluesDlg.cpp crossword/CCluesDlg.h
  crossword/CEditClueDlg.cpp crossword/CEditClueDlg.h
  crossword/CLayoutClueDlg.cpp crossword/CLayoutClueDlg.h
  crossword/CLayoutDlg.cpp crossword/CLayoutDlg.h
  crossword/ClueListView.cpp crossword/ClueListView.h
  crossword/CrosswordTemplate.cpp crossword/CrosswordTemplate.h
  crossword/CXWordView.cpp crossword/CXWordView.h
  crossword/DialogUnits.cpp crossword/DialogUnits.h
)
