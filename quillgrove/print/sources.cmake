# Files of quillgrove/print.
list(APPEND QUILLGROVE_UI_SOURCES
  print/CancelFont.cpp
  print/CancelFont.h
  print/FontCheck.cpp
  print/FontCheck.h
  print/FontDialog.cpp
  print/FontDialog.h
  print/FontSource.cpp
  print/FontSource.h
)
