# Fonts: makefonts renders tahoma.pcx, tahoma18.pcx, font18.pcx and font36.pcx from DejaVu.
find_file(SCOLO_DEJAVU_SANS DejaVuSans.ttf PATHS /usr/share/fonts/truetype/dejavu NO_DEFAULT_PATH)
find_file(SCOLO_DEJAVU_BOLD DejaVuSans-Bold.ttf PATHS /usr/share/fonts/truetype/dejavu NO_DEFAULT_PATH)
if(NOT SCOLO_DEJAVU_SANS OR NOT SCOLO_DEJAVU_BOLD)
  message(FATAL_ERROR "DejaVu Sans not found in /usr/share/fonts/truetype/dejavu: install fonts-dejavu-core")
endif()
get_filename_component(SCOLO_FONT_DIR ${SCOLO_DEJAVU_SANS} DIRECTORY)

set(makefonts_dir ${CMAKE_CURRENT_SOURCE_DIR}/makefonts)
scolo_tool(makefonts
  SOURCES ${makefonts_dir}/main.cpp ${makefonts_dir}/FontList.cpp ${makefonts_dir}/FontSheet.cpp
          ${makefonts_dir}/GlyphRenderer.cpp
  LIBS PkgConfig::ALLEGRO PkgConfig::FREETYPE)

set(font_list ${CMAKE_SOURCE_DIR}/data/fonts/fonts.txt)
scolo_asset(OUTPUTS tahoma.pcx tahoma18.pcx font18.pcx font36.pcx
  COMMAND makefonts ${font_list} ${SCOLO_FONT_DIR}
  DEPENDS makefonts ${font_list} ${SCOLO_DEJAVU_SANS} ${SCOLO_DEJAVU_BOLD})
