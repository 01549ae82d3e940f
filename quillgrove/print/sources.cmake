# Files of quillgrove/print.
list(APPEND QUILLGROVE_UI_SOURCES
  print/CancelFont.cpp
  print/CancelFont.h
  print/Crset.cpp
  print/Crset.h
  print/FontCheck.cpp
  print/FontCheck.h
  print/FontDialog.cpp
  print/FontDialog.h
  print/FontSource.cpp
  print/FontSource.h
)
