# Files of puzzle/page: core files have no widgets, ui files may use them.
list(APPEND PUZZLE_CORE_SOURCES
  page/BoundsSurface.h
  page/CPageDocument.cpp page/CPageDocument.h
  page/CPageDrawer.cpp page/CPageDrawer.h
  page/FontConversion.cpp page/FontConversion.h
  page/DocumentText.cpp page/DocumentText.h
  page/EmfSurface.cpp page/EmfSurface.h
  page/FontRecord.cpp page/FontRecord.h
  page/LittleEndian.h
  page/MetafileSurface.cpp page/MetafileSurface.h
  page/PageExport.cpp page/PageExport.h
  page/PageGeometry.h
  page/PageSettings.cpp page/PageSettings.h
  page/PainterFont.cpp page/PainterFont.h
  page/PainterSurface.cpp page/PainterSurface.h
  page/PngRowEncoder.cpp page/PngRowEncoder.h
  page/PngWriter.cpp page/PngWriter.h
  page/RasterBatch.cpp page/RasterBatch.h
  page/RunProperties.cpp page/RunProperties.h
  page/Surface.cpp page/Surface.h
  page/WmfSurface.cpp page/WmfSurface.h
)
list(APPEND PUZZLE_UI_SOURCES
  page/CDifficultyPage.cpp page/CDifficultyPage.h
  page/CFontPage.cpp page/CFontPage.h
  page/CNextPage.cpp page/CNextPage.h
  page/CPagablePropertySheet.cpp page/CPagablePropertySheet.h
  page/CPageOutput.cpp page/CPageOutput.h
  page/ExportCommand.cpp page/ExportCommand.h
  page/CPageLayoutPage.cpp page/CPageLayoutPage.h
  page/CPropertyPage.cpp page/CPropertyPage.h
  page/CPuzzleColourDlg.cpp page/CPuzzleColourDlg.h
  page/CPuzzleFontDlg.cpp page/CPuzzleFontDlg.h
  page/CPuzzleNextDlg.cpp page/CPuzzleNextDlg.h
  page/CSizePage.cpp page/CSizePage.h
  page/CUpDownControl.cpp page/CUpDownControl.h
  page/CXWordFontDlg.cpp page/CXWordFontDlg.h
  page/CXWordNextDlg.cpp page/CXWordNextDlg.h
  page/DocumentTextValidator.cpp page/DocumentTextValidator.h
  page/PropertiesSheet.cpp page/PropertiesSheet.h
)
