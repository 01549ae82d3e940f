# Files of puzzle/web: the interactive web page of a puzzle. The page and its model are core files;
# the export commands of the page views are ui files.
list(APPEND PUZZLE_CORE_SOURCES
  web/WebPage.cpp web/WebPage.h
  web/WebPuzzle.cpp web/WebPuzzle.h
  web/web.qrc
)
list(APPEND PUZZLE_UI_SOURCES
  web/WebOutput.cpp web/WebOutput.h
)
