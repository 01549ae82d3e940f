# Precompiled headers: parsing the Qt and GoogleTest headers is most of the build's time, so each
# target parses them once. suite_precompile(TARGET KIND) with KIND one of CORE (Qt Core and Gui),
# WIDGETS (also Qt Widgets) or TEST (widgets and GoogleTest). A source that must not see them (one
# that includes GLib headers, say) sets SKIP_PRECOMPILE_HEADERS.
set(SUITE_PCH_CORE
  <algorithm> <array> <cstdint> <functional> <memory> <optional> <string> <vector>
  <QByteArray> <QColor> <QDir> <QFile> <QFileInfo> <QFont> <QFontMetricsF> <QImage> <QList>
  <QPainter> <QString> <QStringList>)
set(SUITE_PCH_WIDGETS
  <QApplication> <QCheckBox> <QComboBox> <QDialog> <QLabel> <QLineEdit> <QListWidget>
  <QMainWindow> <QMenu> <QMessageBox> <QPushButton> <QSpinBox> <QWidget>)
set(SUITE_PCH_TEST <gtest/gtest.h> <gmock/gmock.h> <QTemporaryDir> <QTest>)

function(suite_precompile target kind)
  set(headers ${SUITE_PCH_CORE})
  if(kind STREQUAL "WIDGETS" OR kind STREQUAL "TEST")
    list(APPEND headers ${SUITE_PCH_WIDGETS})
  endif()
  if(kind STREQUAL "TEST")
    list(APPEND headers ${SUITE_PCH_TEST})
  endif()
  target_precompile_headers(${target} PRIVATE ${headers})
endfunction()
