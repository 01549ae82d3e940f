# Files of quillgrove/print.
list(APPEND QUILLGROVE_UI_SOURCES
  print/FontCheckWindow.cpp
  print/FontCheckWindow.h
  print/PrintSettingsWindow.cpp
  print/PrintSettingsWindow.h
  print/FontCheck.cpp
  print/FontCheck.h
  print/FontDialog.cpp
  print/FontDialog.h
  print/FontSource.cpp
  print/FontSource.h
)
# The print control and the layout: no widgets, so they sit with the core.
list(APPEND QUILLGROVE_CORE_SOURCES
  print/PagePlayer.cpp print/PagePlayer.h
  print/PrintControl.cpp print/PrintControl.h
  print/PrintDocument.cpp print/PrintDocument.h
  print/PrintFont.cpp print/PrintFont.h
  print/PrintFontMaker.cpp print/PrintFontMaker.h
  print/PrintLayout.cpp print/PrintLayout.h
  print/PrintOp.cpp print/PrintOp.h
  print/PrinterOutput.cpp print/PrinterOutput.h
  print/TextMeasurer.cpp print/TextMeasurer.h
)
# The print windows and the Qt printer, above the main window's library.
list(APPEND QUILLGROVE_PRINT_SOURCES
  print/PreviewControl.cpp print/PreviewControl.h
  print/PreviewOptionsWindow.cpp print/PreviewOptionsWindow.h
  print/PreviewWindow.cpp print/PreviewWindow.h
  print/PrintOptionsWindow.cpp print/PrintOptionsWindow.h
  print/PrintWindows.cpp print/PrintWindows.h
  print/QtPrinterOutput.cpp print/QtPrinterOutput.h
)
