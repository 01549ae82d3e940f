# Files of puzzle/wordsearch: core files have no widgets, ui files may use them.
list(APPEND PUZZLE_CORE_SOURCES
)
list(APPEND PUZZLE_UI_SOURCES
)
