# Files of quillgrove/core.
list(APPEND QUILLGROVE_CORE_SOURCES
  core/ArrangeJob.cpp core/ArrangeJob.h
  core/Arranger.cpp core/Arranger.h
  core/CrosswordBuilder.cpp core/CrosswordBuilder.h
  core/EventPacer.cpp core/EventPacer.h
  core/GeneratorHost.h
  core/GeneratorState.cpp core/GeneratorState.h
  core/GridFit.cpp core/GridFit.h
  core/LastFolder.cpp core/LastFolder.h
  core/LetterGrid.cpp core/LetterGrid.h
  core/LineFile.cpp core/LineFile.h
  core/OneBasedArray.h
  core/PrinterChoice.h
  core/ProgressJob.h
  core/PuzzleFile.cpp core/PuzzleFile.h
  core/SettingsFile.cpp core/SettingsFile.h
  core/SilentHost.h
  core/SplitMix.h
  core/StoredText.cpp core/StoredText.h
  core/WordOrder.cpp core/WordOrder.h
  core/WordPlacement.h
)
