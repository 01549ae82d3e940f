# Files of puzzle/app: core files have no widgets, ui files may use them.
list(APPEND PUZZLE_CORE_SOURCES
  app/CommandLineInfo.cpp app/CommandLineInfo.h
  app/TipFile.cpp app/TipFile.h
)
list(APPEND PUZZLE_UI_SOURCES
  app/AboutDialog.cpp app/AboutDialog.h
  app/CChildFrame.cpp app/CChildFrame.h
  app/CMainFrame.cpp app/CMainFrame.h
  app/CPuzzleApp.cpp app/CPuzzleApp.h
  app/HelpWindow.cpp app/HelpWindow.h
  app/InstanceChannel.cpp app/InstanceChannel.h
  app/SplashWindow.cpp app/SplashWindow.h
  app/TipDialog.cpp app/TipDialog.h
  app/WindowPlacement.cpp app/WindowPlacement.h
)

