# Files of quillgrove/ui.
list(APPEND QUILLGROVE_UI_SOURCES
)
