# Files of puzzle/app: core files have no widgets, ui files may use them.
list(APPEND PUZZLE_CORE_SOURCES
  app/CommandLineInfo.cpp app/CommandLineInfo.h
  app/TipFile.cpp app/TipFile.h
)
list(APPEND PUZZLE_UI_SOURCES
  app/AboutDialog.cpp app/AboutDialog.h
  app/CPuzzleApp.cpp app/CPuzzleApp.h
  app/HelpWindow.cpp app/HelpWindow.h
  app/InstanceChannel.cpp app/InstanceChannel.h
  app/SplashWindow.cpp app/SplashWindow.h
  app/TipDialog.cpp app/TipDialog.h
)

# Start-up registers each document type whose folder provides its template. A compile definition
# (not a header test in the code) so that the file is rebuilt when a type arrives.
foreach(type WORDSEARCH:wordsearch/WordSearchTemplate.h CROSSWORD:crossword/CrosswordTemplate.h)
  string(REPLACE ":" ";" parts ${type})
  list(GET parts 0 name)
  list(GET parts 1 header)
  if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${header})
    set_property(SOURCE app/CPuzzleApp.cpp APPEND PROPERTY COMPILE_DEFINITIONS PUZZLE_HAS_${name}=1)
  endif()
endforeach()
