# Files of puzzle/framework: core files have no widgets, ui files may use them.
list(APPEND PUZZLE_CORE_SOURCES
  framework/Archive.cpp framework/Archive.h
  framework/CDocument.cpp framework/CDocument.h
  framework/CommandIds.h
  framework/CommandTarget.cpp framework/CommandTarget.h
  framework/CompoundFile.cpp framework/CompoundFile.h
  framework/Prompter.cpp framework/Prompter.h
)
set_source_files_properties(framework/CompoundFile.cpp PROPERTIES COMPILE_DEFINITIONS QT_NO_KEYWORDS)
list(APPEND PUZZLE_UI_SOURCES
  framework/CDocTemplate.h
  framework/CPrintJob.cpp framework/CPrintJob.h
  framework/CView.cpp framework/CView.h
)
