# Files of puzzle/framework: core files have no widgets, ui files may use them.
list(APPEND PUZZLE_CORE_SOURCES
  framework/Archive.cpp framework/Archive.h
  framework/Canvas.cpp framework/Canvas.h
  framework/ChildPlacement.cpp framework/ChildPlacement.h
  framework/CDocument.cpp framework/CDocument.h
  framework/CommandIds.h
  framework/CommandTarget.cpp framework/CommandTarget.h
  framework/CompoundFile.cpp framework/CompoundFile.h
  framework/FrameHost.cpp framework/FrameHost.h
  framework/FrameResources.h
  framework/IniFile.cpp framework/IniFile.h
  framework/MenuItem.h
  framework/Paper.cpp framework/Paper.h
  framework/Prompter.cpp framework/Prompter.h
  framework/PrintableDocument.cpp framework/PrintableDocument.h
  framework/SheetLayout.cpp framework/SheetLayout.h
  framework/RecentFileList.cpp framework/RecentFileList.h
  framework/RegularFile.cpp framework/RegularFile.h
  framework/ReplaceQuestion.cpp framework/ReplaceQuestion.h
  framework/SaveFile.cpp framework/SaveFile.h
  framework/ServerSite.cpp framework/ServerSite.h
)
set_source_files_properties(framework/CompoundFile.cpp PROPERTIES COMPILE_DEFINITIONS QT_NO_KEYWORDS
  SKIP_PRECOMPILE_HEADERS ON SKIP_UNITY_BUILD_INCLUSION ON)
list(APPEND PUZZLE_UI_SOURCES
  framework/AcceleratorKeys.cpp framework/AcceleratorKeys.h
  framework/CDocTemplate.h
  framework/CPrintJob.cpp framework/CPrintJob.h
  framework/CView.cpp framework/CView.h
  framework/CMDIChildWnd.cpp framework/CMDIChildWnd.h
  framework/CMDIFrameWnd.cpp framework/CMDIFrameWnd.h
  framework/CWinApp.cpp framework/CWinApp.h
  framework/DialogRunner.cpp framework/DialogRunner.h
  framework/QtPrompter.cpp framework/QtPrompter.h
)
