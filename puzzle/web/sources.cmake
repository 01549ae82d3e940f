# Files of puzzle/web: the interactive web page of a puzzle. Core only: no widgets.
list(APPEND PUZZLE_CORE_SOURCES
  web/WebPage.cpp web/WebPage.h
  web/WebPuzzle.cpp web/WebPuzzle.h
  web/web.qrc
)
