# Files of quillgrove/ui.
list(APPEND QUILLGROVE_UI_SOURCES
  ui/AssetLocator.cpp
  ui/AssetLocator.h
  ui/Command.h
  ui/HostDialogs.h
  ui/MessageFormDialog.cpp
  ui/MessageFormDialog.h
  ui/MessageFormSpec.cpp
  ui/MessageFormSpec.h
  ui/PictureButton.cpp
  ui/PictureButton.h
  ui/QtHostDialogs.cpp
  ui/QtHostDialogs.h
  ui/SoundPlayer.cpp
  ui/SoundPlayer.h
  ui/SystemFacts.cpp
  ui/SystemFacts.h
  ui/ToolbarArt.cpp
  ui/ToolbarArt.h
  ui/Twips.cpp
  ui/Twips.h
)
