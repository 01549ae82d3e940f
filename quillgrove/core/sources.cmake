# Files of quillgrove/core.
list(APPEND QUILLGROVE_CORE_SOURCES
  core/EventPacer.cpp
  core/EventPacer.h
  core/GeneratorHost.h
  core/GeneratorState.cpp
  core/GeneratorState.h
  core/LetterGrid.cpp
  core/LetterGrid.h
  core/OneBasedArray.h
  core/SilentHost.h
  core/WordPlacement.h
)
