# Files of puzzle/res: core files have no widgets, ui files may use them.
list(APPEND PUZZLE_CORE_SOURCES
  res/DocumentStrings.cpp res/DocumentStrings.h
  res/ResourceIds.h
)
list(APPEND PUZZLE_UI_SOURCES
  res/Accelerators.cpp res/Accelerators.h
  res/CommandStrings.cpp res/CommandStrings.h
  res/MenuResource.cpp res/MenuResource.h
  res/Pictures.cpp res/Pictures.h
  res/ToolbarResource.cpp res/ToolbarResource.h
)
list(APPEND PUZZLE_RESOURCES res/puzzle.qrc)

# The tips file sits beside the program in the build tree and in the installed data folder; the
# program looks in its working directory first.
configure_file(${CMAKE_CURRENT_SOURCE_DIR}/res/tips.txt ${CMAKE_CURRENT_BINARY_DIR}/tips.txt COPYONLY)
install(FILES res/tips.txt DESTINATION ${CMAKE_INSTALL_DATADIR}/puzzle)
# Desktop integration: the menu entry, the two document types and their icons.
suite_desktop_entry(${CMAKE_CURRENT_SOURCE_DIR}/res/puzzle.desktop.in puzzle)
install(FILES res/puzzle-mime.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages RENAME puzzle.xml)
suite_icon(${CMAKE_CURRENT_SOURCE_DIR}/res/icons/puzzle.svg apps puzzle)
foreach(type wordsearch crossword)
  suite_icon(${CMAKE_CURRENT_SOURCE_DIR}/res/icons/application-x-brambly-${type}.svg mimetypes
             application-x-brambly-${type})
endforeach()
