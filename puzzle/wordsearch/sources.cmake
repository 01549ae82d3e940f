# Files of puzzle/wordsearch: core files have no widgets, ui files may use them.
list(APPEND PUZZLE_CORE_SOURCES
  wordsearch/CPuzzleDoc.cpp wordsearch/CPuzzleDoc.h
  wordsearch/CPuzzleDrawer.cpp wordsearch/CPuzzleDrawer.h
  wordsearch/RunTimeRandom.cpp wordsearch/RunTimeRandom.h
)
list(APPEND PUZZLE_UI_SOURCES
  wordsearch/CPuzzleView.cpp wordsearch/CPuzzleView.h
  wordsearch/CWordListDlg.cpp wordsearch/CWordListDlg.h
  wordsearch/WordSearchTemplate.cpp wordsearch/WordSearchTemplate.h
)
