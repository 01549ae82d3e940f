# Files of puzzle/embed: the object table and the session are core (no widgets), the windows of an
# embedded object are ui. The message frames are the embed_protocol library (puzzle/CMakeLists.txt).
list(APPEND PUZZLE_CORE_SOURCES
  embed/EmbedChannel.cpp embed/EmbedChannel.h
  embed/EmbedHost.cpp embed/EmbedHost.h
  embed/EmbedObject.cpp embed/EmbedObject.h
  embed/EmbedObjectTable.cpp embed/EmbedObjectTable.h
  embed/EmbedServer.cpp embed/EmbedServer.h
  embed/EmbedSession.cpp embed/EmbedSession.h
  embed/EmbedTypes.cpp embed/EmbedTypes.h
  embed/ItemPicture.cpp embed/ItemPicture.h
  embed/PageClipboard.cpp embed/PageClipboard.h
)
list(APPEND PUZZLE_UI_SOURCES
  embed/CPuzzleInPlaceFrame.cpp embed/CPuzzleInPlaceFrame.h
  embed/CResizeBar.cpp embed/CResizeBar.h
  embed/EmbedWindows.cpp embed/EmbedWindows.h
  embed/PageTransfer.cpp embed/PageTransfer.h
  embed/XEmbedClient.cpp embed/XEmbedClient.h
)
