# Desktop integration shared by the two window programs: menu entries and icons.

# suite_desktop_entry(TEMPLATE PROGRAM [DESTINATION DIR]): installs the entry TEMPLATE (NAME.in,
# in the desktop entry format: a desktop entry or a thumbnailer) as NAME into DIR, by default
# share/applications. The program's installed path is written in at install time, for the prefix
# given then (cmake --install --prefix DIR), so that the entry works when DIR/bin is not on PATH:
# @SUITE_EXEC@ as the start of an Exec line, @SUITE_PROGRAM_PATH@ as a plain value (TryExec).
function(suite_desktop_entry template program)
  cmake_parse_arguments(ENTRY "" "DESTINATION" "" ${ARGN})
  if(NOT ENTRY_DESTINATION)
    set(ENTRY_DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  endif()
  get_filename_component(name ${template} NAME)
  string(REGEX REPLACE "\\.in$" "" name ${name})
  install(CODE "
    set(SUITE_DESKTOP_TEMPLATE \"${template}\")
    set(SUITE_DESKTOP_NAME \"${name}\")
    set(SUITE_DESKTOP_STAGING \"${CMAKE_CURRENT_BINARY_DIR}/install\")
    set(SUITE_PROGRAM \"${program}\")
    set(SUITE_BINDIR \"${CMAKE_INSTALL_BINDIR}\")
    set(SUITE_DESKTOP_DESTINATION \"${ENTRY_DESTINATION}\")
    include(\"${PROJECT_SOURCE_DIR}/cmake/InstallDesktopEntry.cmake\")")
endfunction()

# suite_icon(SVG CONTEXT NAME): installs the scalable icon SVG as NAME under
# icons/hicolor/scalable/CONTEXT, and the PNG sizes of the icon theme, rendered from it at build
# time by render_icons (Qt's SVG renderer), under icons/hicolor/SIZExSIZE/CONTEXT.
set(SUITE_ICON_SIZES 16 32 48 64 128 256)
set(SUITE_ICON_ROOT ${PROJECT_BINARY_DIR}/share/icons/hicolor)
function(suite_icon svg context name)
  set(pngs)
  foreach(size ${SUITE_ICON_SIZES})
    list(APPEND pngs ${SUITE_ICON_ROOT}/${size}x${size}/${context}/${name}.png)
  endforeach()
  add_custom_command(OUTPUT ${pngs}
    COMMAND render_icons ${svg} ${SUITE_ICON_ROOT} ${context} ${name}
    DEPENDS render_icons ${svg}
    COMMENT "Rendering the icon ${name}")
  add_custom_target(icon_${name} ALL DEPENDS ${pngs})
  install(FILES ${svg} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/${context}
          RENAME ${name}.svg)
  foreach(size ${SUITE_ICON_SIZES})
    install(FILES ${SUITE_ICON_ROOT}/${size}x${size}/${context}/${name}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/${context})
  endforeach()
endfunction()
