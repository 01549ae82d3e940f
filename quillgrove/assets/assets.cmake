# The generator's own files. A small Qt program synthesises the sounds and logos; the help pages are
# written by hand. They are installed in share/quillgrove, where the program finds them from its
# bin folder (../share/quillgrove). The build tree keeps the same layout, build/share/quillgrove
# beside build/quillgrove, so the built program finds them too, from whatever folder it starts in.
add_executable(qg_make_assets ${CMAKE_CURRENT_LIST_DIR}/make_assets.cpp)
target_link_libraries(qg_make_assets PRIVATE Qt6::Gui)

set(QG_DATA_DIR ${PROJECT_BINARY_DIR}/share/quillgrove)
set(QG_GENERATED_ASSETS
  ${QG_DATA_DIR}/click1.wav ${QG_DATA_DIR}/applause.wav
  ${QG_DATA_DIR}/qglogo1.bmp ${QG_DATA_DIR}/qglogo2.bmp
  ${QG_DATA_DIR}/mflogo3.bmp ${QG_DATA_DIR}/mflogo4.bmp)
add_custom_command(OUTPUT ${QG_GENERATED_ASSETS}
  COMMAND qg_make_assets ${QG_DATA_DIR}
  DEPENDS qg_make_assets
  COMMENT "Making the generator's sounds and logos")

file(GLOB QG_HELP_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/help/*)
set(QG_HELP_FILES)
foreach(src ${QG_HELP_SOURCES})
  get_filename_component(name ${src} NAME)
  add_custom_command(OUTPUT ${QG_DATA_DIR}/help/${name}
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${src} ${QG_DATA_DIR}/help/${name}
    DEPENDS ${src})
  list(APPEND QG_HELP_FILES ${QG_DATA_DIR}/help/${name})
endforeach()

add_custom_target(quillgrove_assets ALL DEPENDS ${QG_GENERATED_ASSETS} ${QG_HELP_FILES})
install(FILES ${QG_GENERATED_ASSETS} DESTINATION ${CMAKE_INSTALL_DATADIR}/quillgrove)
install(FILES ${QG_HELP_SOURCES} DESTINATION ${CMAKE_INSTALL_DATADIR}/quillgrove/help)

# Desktop integration: the menu entry, the .qg3 type and the icons.
suite_desktop_entry(${CMAKE_CURRENT_LIST_DIR}/quillgrove.desktop.in quillgrove)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/quillgrove-mime.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages RENAME quillgrove.xml)
suite_icon(${CMAKE_CURRENT_LIST_DIR}/icons/quillgrove.svg apps quillgrove)
suite_icon(${CMAKE_CURRENT_LIST_DIR}/icons/application-x-quillgrove.svg mimetypes application-x-quillgrove)
