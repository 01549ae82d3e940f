# Files of puzzle/crossword: core files have no widgets, ui files may use them.
list(APPEND PUZZLE_CORE_SOURCES
  crossword/ClueItem.h
  crossword/CrosswordDialogs.cpp crossword/CrosswordDialogs.h
  crossword/CXWordDoc.cpp crossword/CXWordDoc.h
  crossword/CXWordGrid.cpp crossword/CXWordGrid.h
  crossword/XWordFile.cpp crossword/XWordFile.h
)
list(APPEND PUZZLE_UI_SOURCES
)
