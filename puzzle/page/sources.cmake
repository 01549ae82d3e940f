# Files of puzzle/page: core files have no widgets, ui files may use them.
list(APPEND PUZZLE_CORE_SOURCES
  page/CPageDocument.cpp page/CPageDocument.h
  page/CPageDrawer.cpp page/CPageDrawer.h
  page/CPuzzleDrawer.cpp page/CPuzzleDrawer.h
  page/CXWordDrawer.cpp page/CXWordDrawer.h
  page/FontRecord.cpp page/FontRecord.h
  page/PageGeometry.h
  page/PageSettings.cpp page/PageSettings.h
  page/PainterSurface.cpp page/PainterSurface.h
  page/RunProperties.cpp page/RunProperties.h
  page/Surface.cpp page/Surface.h
)
list(APPEND PUZZLE_UI_SOURCES
)
