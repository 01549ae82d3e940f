# Files of quillgrove/print.
list(APPEND QUILLGROVE_UI_SOURCES
)
