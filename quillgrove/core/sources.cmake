# Files of quillgrove/core.
list(APPEND QUILLGROVE_CORE_SOURCES
)
